#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/json.h"

namespace qd::server {

/// Reads JSON that came from outside; a text that is no JSON gives a discarded value. Very deep or
/// very wide documents are refused.
Json ParseUntrusted(std::string_view text);

/// The object's members that a request asked for; all of them when it named none.
Json OnlyKeys(const Json& object, const std::optional<std::vector<std::string>>& keys);

/// The members of a JSON object that came from outside. Each getter refuses the request unless the
/// member has the type and the bounds asked for. A null member counts as absent.
class Fields {
public:
    static constexpr std::size_t MaxTextBytes = 256;
    static constexpr int MaxInt = std::numeric_limits<int>::max();

    explicit Fields(Json object = Json::object());
    /// An empty text is an empty object.
    static Fields Parse(std::string_view text);

    bool Has(const std::string& name) const;
    /// Never empty.
    std::string Text(const std::string& name, std::size_t maxBytes = MaxTextBytes) const;
    /// An empty text counts as absent.
    std::optional<std::string> OptionalText(const std::string& name) const;
    std::optional<std::vector<std::string>> OptionalTexts(const std::string& name) const;
    int Int(const std::string& name, int min = 0, int max = MaxInt) const;
    std::optional<int> OptionalInt(const std::string& name) const;
    /// False when absent.
    bool Flag(const std::string& name) const;
    Fields Object(const std::string& name) const;
    const Json& Raw() const { return _object; }

private:
    const Json& Member(const std::string& name) const;

    Json _object;
};

} // namespace qd::server
