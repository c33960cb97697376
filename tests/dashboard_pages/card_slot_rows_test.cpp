/*
 * Checks the rows made for line-up slots: a card at level zero, a card with stats, and a slot
 * without a card.
 */
#include <gtest/gtest.h>

#include "dashboard_pages/line_up/card_slot_rows.h"

namespace qd {
namespace {

TEST(CardSlotRows, GiveACardAtLevelZeroAnEmptyStatsBlockOfItsKind) {
    TeamGameCardWithStatsModel members;
    for (const auto& [position, level] : {std::pair{TeamPosition::Keeper, 0}, {TeamPosition::FirstStriker, 2}}) {
        auto tile = std::make_shared<GameCardModel>();
        tile->CardId = level + 1;
        tile->Level = level;
        // Both cards carry the same stats, so the keeper's row lacks them because of its level and
        // not for want of data.
        members.At(position) = GameCardWithStatsModel{tile, CardStats{.Skill = 40}};
    }
    using enum TeamPosition;
    const std::vector<Row> rows = CardSlotRows(members, {Keeper, FirstStriker, SecondStriker});

    const QVariantMap keeper = rows[0].Item.toMap();
    EXPECT_EQ(keeper["cardId"], 1);
    EXPECT_EQ(keeper["cardType"], "Keeper");
    EXPECT_FALSE(keeper.contains("stats"));
    EXPECT_EQ(rows[1].Item.toMap()["stats"].value<CardStats>().Skill, 40);
    // No card was set for this position, so the row tells only the kind of card that belongs
    // there.
    const QVariantMap empty = rows[2].Item.toMap();
    EXPECT_FALSE(empty.contains("cardId"));
    EXPECT_EQ(empty["cardType"], "Striker");
}

} // namespace
} // namespace qd
