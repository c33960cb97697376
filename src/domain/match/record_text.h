#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/cards/card_attributes.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/enum_names.h"

namespace qd {

/// The printed form of a value record, for logs: "Type { A = 1, B = text }". A nested record prints in its own form,
/// an absent value as nothing, a collection by its kind only, and a card's attributes by their type's name.
class RecordText {
public:
    explicit RecordText(std::string_view type) : _text(type) { _text += " {"; }

    template <class T>
    RecordText& operator()(std::string_view name, const T& value) {
        _text += _fields++ == 0 ? " " : ", ";
        _text += name;
        _text += " = ";
        _text += Print(value);
        return *this;
    }

    std::string Text() const { return _text + " }"; }

private:
    static std::string Print(bool value) { return value ? "True" : "False"; }
    static std::string Print(const std::string& value) { return value; }
    static std::string Print(DateTime value) { return FormatDateTime(value); }
    static std::string Print(const StrikerCardAttributes&) { return "StrikerCardAttributes"; }
    static std::string Print(const KeeperCardAttributes&) { return "KeeperCardAttributes"; }
    template <class T>
    static std::string Print(const std::optional<T>& value) {
        return value ? Print(*value) : "";
    }
    template <class T>
    static std::string Print(const std::vector<T>&) {
        return "List";
    }
    template <class K, class V>
    static std::string Print(const std::map<K, V>&) {
        return "Dictionary";
    }
    template <class T>
    static std::string Print(const T& value) {
        if constexpr (ScopedEnum<T>) return ToString(value);
        else if constexpr (std::is_arithmetic_v<T>) return fmt::format("{}", value);
        else return value.ToString();
    }

    std::string _text;
    int _fields = 0;
};

} // namespace qd
