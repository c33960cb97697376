/*
 * Reads and writes one sample record through its MapJson, checking what the reader forgives, what
 * it refuses and the exact text written.
 */
#include <gtest/gtest.h>
#include <map>

#include "platform/runtime/json.h"

namespace qd {
namespace {

enum class Foot { Left, Right };

struct Footballer {
    std::int64_t Id = 0;
    Foot Strong = Foot::Left;
    float Accuracy = 0.1f;
    std::optional<std::string> Nickname;
    std::map<int, std::vector<int>> Goals;
    DateTime Signed;

    // Serves both directions, so the order of these calls is the order of the written keys. Fields
    // a text leaves out keep their defaults, except the id and the stored date, without which
    // reading fails.
    void MapJson(JsonMap& map) {
        map.Required("id", Id);
        map("strong", Strong);
        map("accuracy", Accuracy);
        map("nickname", Nickname);
        map("goals", Goals);
        map.StoredDate("signed", Signed);
    }
};

TEST(Json, ReadsLenientlyAndWritesInDeclaredOrder) {
    // Key case, an unknown key, a number in quotes and text after the closing brace are all
    // forgiven. The id is 2^53 + 1, which a double cannot hold. Noon at +02:00 is stored as 10:00
    // UTC.
    const auto player = FromJsonText<Footballer>(
        R"({"SIGNED":"2026-03-01T12:00:00+02:00","extra":1,"Strong":"right","goals":{"7":[1,"2"]},"ID":9007199254740993} rest)");
    EXPECT_EQ(
        ToJsonText(player),
        R"({"id":9007199254740993,"strong":"Right","accuracy":0.1,"nickname":null,"goals":{"7":[1,2]},"signed":"2026-03-01 10:00:00"})");
    EXPECT_EQ(FromJsonText<Footballer>(ToJsonText(player)).Signed, player.Signed);
    EXPECT_FALSE(ToJsonText(player, JsonNulls::Omit).contains("nickname"));
}

// Fractions, numbers beyond 64 signed bits, unknown enum names and wrong shapes throw; none is
// rounded or replaced by a default.
TEST(Json, RefusesWhatDoesNotFitTheRecord) {
    for (const char* text :
         {"", "{", "[]", "{}", R"({"id":null,"signed":"2026-03-01 10:00:00"})",
          R"({"id":1.5,"signed":"2026-03-01 10:00:00"})",
          R"({"id":18446744073709551615,"signed":"2026-03-01 10:00:00"})",
          R"({"id":1,"strong":"head","signed":"2026-03-01 10:00:00"})", R"({"id":1,"signed":"soon"})",
          R"({"id":1,"goals":[],"signed":"2026-03-01 10:00:00"})", R"({"id":1})"})
        EXPECT_THROW(FromJsonText<Footballer>(text), JsonError) << text;
}

} // namespace
} // namespace qd
