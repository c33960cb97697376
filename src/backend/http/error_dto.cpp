/*
 * Reads the backend's error body and writes it back as text or JSON. Read accepts an object that
 * has both a message and a type, and BackendErrorFactory treats anything else as plain text.
 */
#include "backend/http/error_dto.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/json.h"

namespace qd {
namespace {

/// Null for a member that holds no text, and absent for one that cannot be read as one.
std::optional<std::optional<std::string>> TextOf(const Json& body, const char* name) {
    if (!body.contains(name)) return std::nullopt;
    const Json& value = body[name];
    if (value.is_null()) return std::optional<std::string>();
    if (value.is_string()) return value.get<std::string>();
    // Numbers and truth values become their JSON text, so 42 reads as "42". Objects and arrays
    // fall through to absent, which makes Read reject the whole body.
    if (value.is_primitive()) return value.dump();
    return std::nullopt;
}

} // namespace

std::optional<ErrorDto> ErrorDto::Read(const std::string& text) {
    // With exceptions off, malformed text yields a discarded value, which is no object.
    const Json body = Json::parse(text, nullptr, false);
    if (!body.is_object()) return std::nullopt;
    const auto message = TextOf(body, "message");
    const auto type = TextOf(body, "type");
    if (!message || !type) return std::nullopt;
    return ErrorDto{*message, *type, body.contains("data") ? std::optional(body["data"].dump()) : std::nullopt};
}

std::string ErrorDto::ToString() const {
    return fmt::format("class ErrorDto {{\n  Message: {}\n  Type: {}\n  Data: {}\n}}\n", Message.value_or(""),
                       Type.value_or(""), Data.value_or(""));
}

std::string ErrorDto::ToJson() const {
    const auto orNull = [](const auto& member) { return member ? Json(*member) : Json(); };
    // Data must hold valid JSON text, as Read leaves it, since parse throws on anything else.
    return Json{{"message", orNull(Message)}, {"type", orNull(Type)}, {"data", Data ? Json::parse(*Data) : Json()}}
        .dump();
}

std::int32_t ErrorDto::Hash() const {
    // Kept unsigned because the products soon overflow: unsigned arithmetic wraps, while signed
    // overflow is undefined.
    std::uint32_t hash = 41;
    const auto add = [&hash](std::size_t member) { hash = hash * 59 + static_cast<std::uint32_t>(member); };
    if (Message) add(std::hash<std::string>()(*Message));
    if (Type) add(std::hash<std::string>()(*Type));
    if (Data) add(std::hash<std::string>()(*Data));
    return static_cast<std::int32_t>(hash);
}

} // namespace qd
