/*
 * Follows the first-time guides as a player would, pressing where the hand points and checking
 * that it points at the expected item. PressWherePointed is the basic step; the three longer walks
 * chain it in a fixed order, each step relying on the screen that the one before has opened.
 */
#include "journeys/support/guide_steps.h"

#include <QLineF>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace qd {

void PressWherePointed(Client& client, const std::string& expected) {
    const QQuickItem& hand = client.WaitFor("guideHand");
    // The hand follows its target, which may still be on its way in, as a popup is.
    client.Save("guide_" + expected, 0.8s);
    const QPointF tip = hand.parentItem()->position();
    // Several items can share the name, so one whose centre lies within 8 units of the tip is
    // enough: 6 across and 5 down is about 7.8 away and passes.
    EXPECT_TRUE(
        std::ranges::any_of(client.FindAll(expected),
                            [&](const QQuickItem* item) { return QLineF(client.CentreOf(*item), tip).length() < 8; }))
        << "The hand does not point at " << expected;
    // While the guide is up, the rest of the screen must not take presses; the store tab stands
    // for it.
    EXPECT_FALSE(client.CanPress("tabStore"));
    // Found before the press, so that the wait below is for this very guide and not for its
    // successor.
    const QQuickItem& guide = client.WaitFor("guide");
    client.PressAt(tip);
    // The guide's next request may bring a fresh guide in the same turn as this one ends.
    client.WaitUntilEnded(guide);
}

void ListenToNarrator(Client& client) {
    const QQuickItem& guide = client.WaitFor("guide");
    for (int text = 0; text < 3; ++text) client.Press("narrator");
    client.WaitUntilEnded(guide);
}

void FollowFirstPackGuide(Client& client) {
    client.WaitFor("guideHand");
    EXPECT_TRUE(client.Shows("focusHole")) << "The pack's guide darkens all around its slot";
    PressWherePointed(client, "slotLocked");
    PressWherePointed(client, "startUnlocking");
    PressWherePointed(client, "slotUnlocked");
    client.Press("revealTap");
    client.Press("skipReveal");
    client.Press("dismissReveal");
}

void FollowCardUpgradeGuide(Client& client) {
    client.WaitFor("narrator");
    client.Save("guide_narrator", 2s);
    ListenToNarrator(client);
    client.WaitFor("guideHand");
    EXPECT_FALSE(client.Shows("focusHole")) << "A card's guide only points";
    for (const char* target : {"tabMyCards", "card105", "upgradeTab", "upgrade"}) PressWherePointed(client, target);
    client.Press("closeUpgrade");
}

void FollowCardAssignmentGuide(Client& client) {
    ListenToNarrator(client);
    for (const char* target : {"yourTeamTab", "assignFirstStriker"}) PressWherePointed(client, target);
}

} // namespace qd
