#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qd {

/// The error body of the game's backend.
struct ErrorDto {
    /// Present in every body, though it may be null.
    std::optional<std::string> Message;
    /// A wire value of `BackendErrorType`, or any other code; present in every body, though it may be null.
    std::optional<std::string> Type;
    /// Any JSON value, as its text.
    std::optional<std::string> Data;

    /// Absent for a text that is no such body. A number or a truth value stands for its text, as the reader takes it.
    static std::optional<ErrorDto> Read(const std::string& text);

    std::string ToString() const;
    std::string ToJson() const;
    /// Of the present members, so that equal records hash alike.
    std::int32_t Hash() const;
    bool operator==(const ErrorDto&) const = default;
};

} // namespace qd
