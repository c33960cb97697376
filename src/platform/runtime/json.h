#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/enum_names.h"

/// A record declares its JSON once, for reading and writing, in member order:
///
///     void MapJson(JsonMap& map) { map.Required("id", Id); map("level", Level); }
///
/// Members may be bools, numbers, strings, enumerations, dates, `Json`, records, and optionals, shared pointers,
/// vectors and maps of those. Any other type gets `ReadJson` and `WriteJson` overloads next to it.
/// Include <nlohmann/json.hpp> only where a `Json` value is handled.
namespace qd {

using Json = nlohmann::ordered_json;

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class JsonNulls { Write, Omit };

class JsonMap;

namespace detail {
bool IsNull(const Json& json);
const std::string* AsString(const Json& json);
void ForEachElement(const Json& array, const std::function<void(const Json&)>& read);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& read);
void MakeArray(Json& json);
void MakeObject(Json& json);
Json& AddElement(Json& array);
Json& AddMember(Json& object, std::string_view name);
void Parse(std::string_view text, const std::function<void(const Json&)>& read);
std::string Dump(JsonNulls nulls, int indent, const std::function<void(Json&)>& write);

template <class T>
concept JsonRecord = requires(T& record, JsonMap& map) { record.MapJson(map); };
template <class T>
concept JsonDictionary = requires { typename T::mapped_type; };
} // namespace detail

/// A number or bool may arrive as a text, and a text as a number.
void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, std::int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, DateTime& value);
void ReadJson(const Json& json, Json& value);

void WriteJson(Json& json, bool value);
void WriteJson(Json& json, int value);
void WriteJson(Json& json, std::int64_t value);
void WriteJson(Json& json, float value);
void WriteJson(Json& json, double value);
void WriteJson(Json& json, const std::string& value);
void WriteJson(Json& json, DateTime value);

template <std::same_as<Json> J>
void WriteJson(J& json, const J& value) {
    json = value;
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value);
template <class T>
void ReadJson(const Json& json, std::shared_ptr<T>& value);
template <class T>
void ReadJson(const Json& json, std::vector<T>& value);
template <detail::JsonDictionary T>
void ReadJson(const Json& json, T& value);
template <detail::JsonRecord T>
void ReadJson(const Json& json, T& value);

template <class T>
void WriteJson(Json& json, const std::optional<T>& value);
template <class T>
void WriteJson(Json& json, const std::shared_ptr<T>& value);
template <class T>
void WriteJson(Json& json, const std::vector<T>& value);
template <detail::JsonDictionary T>
void WriteJson(Json& json, const T& value);
template <detail::JsonRecord T>
void WriteJson(Json& json, const T& value);

/// By name without regard to case, or by number.
template <ScopedEnum E>
void ReadJson(const Json& json, E& value) {
    const std::string* const name = detail::AsString(json);
    if (const auto named = name ? ParseEnum<E>(*name) : std::nullopt) {
        value = *named;
        return;
    }
    int number = 0;
    ReadJson(json, number);
    value = static_cast<E>(number);
}

template <ScopedEnum E>
void WriteJson(Json& json, E value) {
    WriteJson(json, ToString(value));
}

/// Reads or writes the members of one record. Names are read without regard to case; unknown members are
/// ignored, and a missing or null one leaves its field as it is.
class JsonMap {
public:
    static JsonMap Reading(const Json& object);
    static JsonMap Writing(Json& object);

    bool IsReading() const { return _source != nullptr; }

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!IsReading()) WriteJson(detail::AddMember(*_target, name), field);
        else ReadMember(name, [&](const Json& json) { ReadJson(json, field); });
    }

    /// Reading fails unless the member is there and not null.
    template <class T>
    void Required(std::string_view name, T& field) {
        if (IsReading() && !Find(name)) throw JsonError("Required member '" + std::string(name) + "' is missing");
        (*this)(name, field);
    }

    /// A date written as "yyyy-MM-dd HH:mm:ss" in place of ISO 8601.
    void StoredDate(std::string_view name, DateTime& field);

private:
    const Json* Find(std::string_view name) const;
    void ReadMember(std::string_view name, const std::function<void(const Json&)>& read) const;

    const Json* _source = nullptr;
    Json* _target = nullptr;
};

/// The four entry points. Reading throws `JsonError`; text after the first complete value is ignored.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
T FromJsonText(std::string_view text) {
    T value{};
    detail::Parse(text, [&](const Json& json) { ReadJson(json, value); });
    return value;
}

template <class T, class J = Json>
J ToJson(const T& value) {
    J json;
    WriteJson(json, value);
    return json;
}

/// On one line, unless `indent` is given.
template <class T>
std::string ToJsonText(const T& value, JsonNulls nulls = JsonNulls::Write, int indent = -1) {
    return detail::Dump(nulls, indent, [&](Json& json) { WriteJson(json, value); });
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value) {
    if (detail::IsNull(json)) value.reset();
    else value = FromJson<T>(json);
}

template <class T>
void ReadJson(const Json& json, std::shared_ptr<T>& value) {
    value = detail::IsNull(json) ? nullptr : std::make_shared<T>(FromJson<std::remove_const_t<T>>(json));
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& value) {
    value.clear();
    detail::ForEachElement(json, [&](const Json& element) { value.push_back(FromJson<T>(element)); });
}

template <detail::JsonDictionary T>
void ReadJson(const Json& json, T& value) {
    value.clear();
    detail::ForEachMember(json, [&](const std::string& name, const Json& member) {
        using Key = typename T::key_type;
        if constexpr (std::same_as<Key, std::string>) ReadJson(member, value[name]);
        else ReadJson(member, value[FromJsonText<Key>(ToJsonText(name))]);
    });
}

template <detail::JsonRecord T>
void ReadJson(const Json& json, T& value) {
    JsonMap map = JsonMap::Reading(json);
    value.MapJson(map);
}

template <class T>
void WriteJson(Json& json, const std::optional<T>& value) {
    if (value) WriteJson(json, *value);
}

template <class T>
void WriteJson(Json& json, const std::shared_ptr<T>& value) {
    if (value) WriteJson(json, *value);
}

template <class T>
void WriteJson(Json& json, const std::vector<T>& value) {
    detail::MakeArray(json);
    for (const T& element : value) WriteJson(detail::AddElement(json), element);
}

template <detail::JsonDictionary T>
void WriteJson(Json& json, const T& value) {
    detail::MakeObject(json);
    for (const auto& [key, member] : value) WriteJson(detail::AddMember(json, fmt::format("{}", key)), member);
}

template <detail::JsonRecord T>
void WriteJson(Json& json, const T& value) {
    // One mapping serves both directions; a writing map only reads the fields.
    JsonMap map = JsonMap::Writing(json);
    const_cast<T&>(value).MapJson(map);
}

} // namespace qd
