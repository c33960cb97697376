/*
 * Converts between JSON and C++ values, and keeps the full JSON library out of the templates in
 * the header, which work through the `detail` functions. Text goes through `Parse` to the
 * `ReadJson` overloads, and records pass their members through a `JsonMap`; writing builds a tree
 * the same way and ends in `Dump`. Scalars are read leniently, but a value that does not fit
 * throws `JsonError` instead of being cut or wrapped.
 */
#include "platform/runtime/json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace qd {
namespace {

/// Values are left out of the message: they may be credentials.
[[noreturn]] void ThrowUnexpected(const Json& json, std::string_view expected) {
    throw JsonError(fmt::format("Expected {}, found an unfit {}", expected, json.type_name()));
}

// The whole text must be the number: "12" is read, while "12px", " 12", an empty text and a value
// out of range are refused.
template <class Number>
Number ParseNumber(const Json& json) {
    if (const std::string* const text = detail::AsString(json)) {
        Number number{};
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc() && end == text->data() + text->size()) return number;
    }
    ThrowUnexpected(json, "a number");
}

// Only object members go; a null in an array stays, because removing it would shift the others.
// `{"a":null,"b":[null]}` becomes `{"b":[null]}`.
void RemoveNullMembers(Json& json) {
    if (!json.is_structured()) return;
    for (auto child = json.begin(); child != json.end();) {
        RemoveNullMembers(*child);
        // `erase` returns the next child, so the iterator advances just once either way.
        child = json.is_object() && child->is_null() ? json.erase(child) : std::next(child);
    }
}

} // namespace

bool detail::IsNull(const Json& json) {
    return json.is_null();
}

const std::string* detail::AsString(const Json& json) {
    return json.get_ptr<const std::string*>();
}

void detail::ForEachElement(const Json& array, const std::function<void(const Json&)>& read) {
    if (!array.is_array()) ThrowUnexpected(array, "an array");
    for (const Json& element : array) read(element);
}

void detail::ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& read) {
    if (!object.is_object()) ThrowUnexpected(object, "an object");
    for (const auto& [name, member] : object.get_ref<const Json::object_t&>()) read(name, member);
}

void detail::MakeArray(Json& json) {
    json = Json::array();
}

void detail::MakeObject(Json& json) {
    json = Json::object();
}

// The reference holds until the next element is added, which may move the storage, so each element
// is filled before another is made.
Json& detail::AddElement(Json& array) {
    return array.emplace_back();
}

// A name already present gives back the existing member, so writing it twice keeps the last value.
Json& detail::AddMember(Json& object, std::string_view name) {
    return object[std::string(name)];
}

void detail::Parse(std::string_view text, const std::function<void(const Json&)>& read) {
    Json json;
    try {
        // Extraction from a stream stops after one value, where `Json::parse` would reject any
        // text that follows.
        std::istringstream{std::string(text)} >> json;
    } catch (const Json::exception& error) {
        // Only the error's number is passed on, since the library's own message can quote the
        // input.
        throw JsonError(fmt::format("Malformed JSON (error {})", error.id));
    }
    // Outside the `try`, so that a library error raised while reading values is not reported as
    // malformed text.
    read(json);
}

std::string detail::Dump(JsonNulls nulls, int indent, const std::function<void(Json&)>& write) {
    Json json;
    write(json);
    if (nulls == JsonNulls::Omit) RemoveNullMembers(json);
    // Invalid UTF-8 is written as the replacement character; by default `dump` would throw.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// A number is true unless it is zero. As texts only "true" and "false" count, so "1" in quotes is
// refused, and so is null.
void ReadJson(const Json& json, bool& value) {
    const std::string* const text = detail::AsString(json);
    if (json.is_boolean()) value = json.get<bool>();
    else if (json.is_number()) value = json.get<double>() != 0;
    else if (text && EqualsIgnoreCase(*text, "true")) value = true;
    else if (text && EqualsIgnoreCase(*text, "false")) value = false;
    else ThrowUnexpected(json, "a bool");
}

// Read wide first, so that 3000000000 is refused rather than wrapped to a negative number.
void ReadJson(const Json& json, int& value) {
    const auto wide = FromJson<std::int64_t>(json);
    if (!std::in_range<int>(wide)) ThrowUnexpected(json, "a 32-bit integer");
    value = static_cast<int>(wide);
}

void ReadJson(const Json& json, std::int64_t& value) {
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // 5.0 is read as 5 and 5.5 is refused. The bound comes before the cast, which is undefined
        // for a double outside the range; NaN fails the first test and infinity the second.
        if (number != std::trunc(number) || std::abs(number) >= 0x1p63) ThrowUnexpected(json, "an integer");
        value = static_cast<std::int64_t>(number);
    } else if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) {
        // Positive integers are held unsigned, and one above the signed maximum would turn
        // negative in the conversion below.
        ThrowUnexpected(json, "a 64-bit integer");
    } else {
        value = json.is_number() ? json.get<std::int64_t>() : ParseNumber<std::int64_t>(json);
    }
}

void ReadJson(const Json& json, float& value) {
    value = static_cast<float>(FromJson<double>(json));
}

void ReadJson(const Json& json, double& value) {
    value = json.is_number() ? json.get<double>() : ParseNumber<double>(json);
}

// Other scalars become their JSON text, such as 5 to "5" and true to "true". Null gives an empty
// text, which matters for array elements, since `JsonMap` skips null members.
void ReadJson(const Json& json, std::string& value) {
    if (json.is_structured()) ThrowUnexpected(json, "a text");
    value = json.is_string() ? json.get<std::string>() : json.is_null() ? std::string() : json.dump();
}

// Only a text will do; a number is not taken as a timestamp.
void ReadJson(const Json& json, DateTime& value) {
    const std::string* const text = detail::AsString(json);
    const auto date = text ? ParseDateTime(*text) : std::nullopt;
    if (!date) ThrowUnexpected(json, "a date");
    value = *date;
}

void ReadJson(const Json& json, Json& value) {
    value = json;
}

void WriteJson(Json& json, bool value) {
    json = value;
}

void WriteJson(Json& json, int value) {
    json = value;
}

void WriteJson(Json& json, std::int64_t value) {
    json = value;
}

// Widened directly, 0.1f would come out as 0.10000000149011612.
void WriteJson(Json& json, float value) {
    // Through its shortest text, so that 0.1f is written as 0.1.
    json = ParseNumber<double>(fmt::format("{}", value));
}

void WriteJson(Json& json, double value) {
    json = value;
}

void WriteJson(Json& json, const std::string& value) {
    json = value;
}

void WriteJson(Json& json, DateTime value) {
    json = FormatIsoDateTime(value);
}

// The map keeps a pointer to the object, which must outlive it.
JsonMap JsonMap::Reading(const Json& object) {
    if (!object.is_object()) ThrowUnexpected(object, "an object");
    JsonMap map;
    map._source = &object;
    return map;
}

JsonMap JsonMap::Writing(Json& object) {
    // Whatever the value held before is discarded, and a record without members still becomes
    // `{}`.
    object = Json::object();
    JsonMap map;
    map._target = &object;
    return map;
}

// Reading goes through `Required`, so a missing date fails, and both date forms are accepted.
void JsonMap::StoredDate(std::string_view name, DateTime& field) {
    if (IsReading()) Required(name, field);
    else detail::AddMember(*_target, name) = FormatDateTime(field);
}

// An exact match wins wherever it stands; otherwise the first match without regard to case does.
// With `{"ID":5,"id":null}`, asking for "id" finds the null and so counts as missing.
const Json* JsonMap::Find(std::string_view name) const {
    const Json* found = nullptr;
    for (const auto& [key, member] : _source->get_ref<const Json::object_t&>())
        if (key == name || (!found && EqualsIgnoreCase(key, name))) found = &member;
    return found && !found->is_null() ? found : nullptr;
}

// Each level puts its name in front as the error passes, so a bad level inside a player reads
// "player: level: Expected a number, found an unfit string".
void JsonMap::ReadMember(std::string_view name, const std::function<void(const Json&)>& read) const {
    try {
        if (const Json* const member = Find(name)) read(*member);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", name, error.what()));
    }
}

} // namespace qd
