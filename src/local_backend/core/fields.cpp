/*
 * Parses JSON from outside under size limits and reads typed members from it, refusing the request
 * when one does not fit. Parsing reports bad syntax as a discarded value, which the constructor
 * refuses because it is no object. Each getter goes through one lookup that treats a missing
 * member and a null one alike; they differ in whether that is refused or gives an empty result.
 */
#include "local_backend/core/fields.h"

#include <algorithm>

#include "local_backend/core/refusal.h"

namespace qd::server {
namespace {

// Copying a document recurses into it, and adding a member searches the members before it.
constexpr int MaxDepth = 16;
// Counts brackets, keys and values: `[{"a":1}]` takes 6, two for the array, two for the object,
// one for the key and one for the number.
constexpr int MaxParserEvents = 4096;

void Expect(bool condition, const std::string& name, const std::string& what) {
    Require(condition, Reason::InvalidRequest, '"' + name + "\" must be " + what);
}

} // namespace

Fields::Fields(Json object) : _object(std::move(object)) {
    // Checks the member, since the parameter has already been moved from.
    Require(_object.is_object(), Reason::InvalidRequest, "A JSON object is expected");
}

Fields Fields::Parse(std::string_view text) {
    // Only a text of no bytes skips the parser; one of mere spaces is malformed and refused.
    return text.empty() ? Fields() : Fields(ParseUntrusted(text));
}

Json ParseUntrusted(std::string_view text) {
    int events = 0;
    // Runs during parsing, so a refusal stops an oversized document before the rest of it is
    // built. It still throws with `allow_exceptions` off, which silences only the parser's own
    // errors.
    const auto withinLimits = [&events](int depth, Json::parse_event_t, Json&) {
        Require(depth <= MaxDepth && ++events <= MaxParserEvents, Reason::InvalidRequest,
                "The JSON document is too large");
        return true;
    };
    return Json::parse(text, withinLimits, /*allow_exceptions=*/false);
}

Json OnlyKeys(const Json& object, const std::optional<std::vector<std::string>>& keys) {
    Json chosen = Json::object();
    for (const auto& [key, value] : object.items()) {
        // No list keeps every member, while an empty list keeps none. Listed keys that the object
        // lacks are not added.
        if (!keys || std::ranges::count(*keys, key) > 0) chosen[key] = value;
    }
    return chosen;
}

const Json& Fields::Member(const std::string& name) const {
    // Static, so that the reference outlives the call. A reference to a found member lasts only as
    // long as this object.
    static const Json absent;
    const auto member = _object.find(name);
    return member == _object.end() ? absent : *member;
}

bool Fields::Has(const std::string& name) const {
    return !Member(name).is_null();
}

std::string Fields::Text(const std::string& name, std::size_t maxBytes) const {
    // Null for a missing member or one of another type, so the pointer must be tested first below.
    const auto* text = Member(name).get_ptr<const std::string*>();
    Expect(text && !text->empty() && text->size() <= maxBytes && !text->contains('\0'), name,
           "a text of 1 to " + std::to_string(maxBytes) + " bytes");
    return *text;
}

std::optional<std::string> Fields::OptionalText(const std::string& name) const {
    // An empty text counts as absent, but a number goes on to `Text` and is refused.
    return Has(name) && Member(name) != "" ? std::optional(Text(name)) : std::nullopt;
}

std::optional<std::vector<std::string>> Fields::OptionalTexts(const std::string& name) const {
    // Absent gives no list, and `[]` gives an empty one; `OnlyKeys` treats the two differently.
    if (!Has(name)) return std::nullopt;
    const Json& list = Member(name);
    Expect(list.is_array() && std::ranges::all_of(list, &Json::is_string), name, "a list of texts");
    return list.get<std::vector<std::string>>();
}

// Both bounds are allowed. 5.0 is refused as a fraction type, and 18446744073709551615 as too
// large, where a cast to int would give -1.
int Fields::Int(const std::string& name, int min, int max) const {
    const Json& number = Member(name);
    // Compared as a double, since a huge unsigned number would wrap around as an integer.
    Expect(number.is_number_integer() && number.get<double>() >= min && number.get<double>() <= max, name,
           "an integer from " + std::to_string(min) + " to " + std::to_string(max));
    return number.get<int>();
}

std::optional<int> Fields::OptionalInt(const std::string& name) const {
    // A member that is present but wrong is refused, not taken as absent.
    return Has(name) ? std::optional(Int(name)) : std::nullopt;
}

bool Fields::Flag(const std::string& name) const {
    if (!Has(name)) return false;
    // Numbers and texts such as 1 or "true" do not count as flags.
    Expect(Member(name).is_boolean(), name, "true or false");
    return Member(name).get<bool>();
}

Fields Fields::Object(const std::string& name) const {
    // A missing object is refused, unlike a missing flag. The result holds its own copy, and its
    // refusals name the inner member without this one.
    Expect(Member(name).is_object(), name, "an object");
    return Fields(Member(name));
}

} // namespace qd::server
