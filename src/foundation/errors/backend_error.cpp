/*
 * Converts backend error codes between enum and wire form, and renders an error as text from its
 * type and message.
 */
#include "foundation/errors/backend_error.h"

#include <cctype>

namespace qd {

std::string ToWireValue(BackendErrorType type) {
    std::string wireValue = "E";
    for (const char letter : ToString(type)) {
        // Each capital starts a new word: NotFound becomes "E_NOT_FOUND".
        if (std::isupper(letter)) wireValue += '_';
        wireValue += static_cast<char>(std::toupper(letter));
    }
    return wireValue;
}

std::optional<BackendErrorType> ParseBackendErrorType(std::string_view wireValue) {
    if (!wireValue.starts_with("E_")) return std::nullopt;
    std::string name(wireValue.substr(2));
    std::erase(name, '_');
    const auto type = ParseEnum<BackendErrorType>(name);
    // Dropping the underscores loses the word breaks, so the code is rebuilt and compared.
    // "E_NOTFOUND" is refused because the rebuilt text is "E_NOT_FOUND". The comparison ignores
    // case, but the "E_" prefix must be in capitals.
    return type && EqualsIgnoreCase(ToWireValue(*type), wireValue) ? type : std::nullopt;
}

std::optional<std::string> BackendError::ErrorTypeAsString() const {
    if (!ErrorType) return std::nullopt;
    return std::visit([](const auto& type) { return fmt::format("{}", type); }, *ErrorType);
}

std::optional<BackendErrorType> BackendError::ErrorTypeAsBackendErrorType() const {
    if (!ErrorType || !std::holds_alternative<BackendErrorType>(*ErrorType)) return std::nullopt;
    return std::get<BackendErrorType>(*ErrorType);
}

std::string BackendError::ToString() const {
    const auto type = ErrorTypeAsString();
    if (!type) return Message;
    return Message.empty() ? *type : *type + ": " + Message;
}

} // namespace qd
