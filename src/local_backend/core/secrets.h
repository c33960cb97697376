#pragma once

#include <string>

namespace qd::server {

/// Hexadecimal digits from the system's secure generator, for tokens and for ids that never repeat.
std::string RandomHex(int bytes);

/// The form in which a credential is stored.
std::string HashOf(const std::string& secret);

} // namespace qd::server
