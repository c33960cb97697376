#pragma once

#include <exception>
#include <variant>

#include "foundation/errors/backend_error_type.h"

namespace qd {

/// The failure of a call to the game's own backend.
struct BackendError {
    /// A known code, or the text that the backend sent in its place.
    using Type = std::variant<BackendErrorType, std::string>;

    explicit BackendError(std::string message = {}) : Message(std::move(message)) {}
    BackendError(std::optional<Type> errorType, std::string message, bool isIOError = false)
        : ErrorType(std::move(errorType)), Message(std::move(message)), IsIOError(isIOError) {}

    std::optional<std::string> ErrorTypeAsString() const;
    std::optional<BackendErrorType> ErrorTypeAsBackendErrorType() const;
    /// "NotFound: message", or whichever of the two there is.
    std::string ToString() const;

    std::optional<Type> ErrorType;
    std::string Message;
    /// The exception that caused the error, kept for diagnosis; null for the errors that come as values.
    std::exception_ptr SourceException;
    /// The request got no answer at all.
    bool IsIOError = false;
};

} // namespace qd

template <>
struct fmt::formatter<qd::BackendError> : fmt::formatter<std::string> {
    auto format(const qd::BackendError& error, format_context& context) const {
        return formatter<std::string>::format(error.ToString(), context);
    }
};
