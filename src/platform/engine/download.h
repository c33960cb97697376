#pragma once

#include <expected>
#include <string>

#include "platform/runtime/task.h"

namespace qd {

/// `address` made absolute against `base`; nothing unless the result is an http or https address.
std::optional<std::string> ResolveWebAddress(const std::string& address, const std::string& base = {});

/// The body of a plain GET, or why there is none. Only http and https are followed. It is aborted when `owner` ends.
Task<std::expected<std::string, std::string>> Download(Owner& owner, std::string address);

} // namespace qd
