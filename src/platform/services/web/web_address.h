#pragma once

#include <optional>
#include <string>

namespace qd {

/// `address` made absolute against `base`; nothing unless the result is an http or https address.
std::optional<std::string> ResolveWebAddress(const std::string& address, const std::string& base);

} // namespace qd
