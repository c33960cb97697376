#pragma once

#include "journeys/support/client.h"

/// The first-time guides, gone through by pressing only where the hand points. Each starts on the dashboard of a world
/// with `EnableGuides`, and saves its pictures.
namespace qd {

/// Waits for the hand, checks that it points at the named thing, and presses there.
void PressWherePointed(Client& client, const std::string& expected);
/// Reads the narrator's three texts.
void ListenToNarrator(Client& client);

/// From the locked first pack in its slot to the end of its reveal.
void FollowFirstPackGuide(Client& client);
/// From the home page to the closed upgrade screen, which leaves the card's detail page open.
void FollowCardUpgradeGuide(Client& client);
/// From the card's detail page to the new line-up.
void FollowCardAssignmentGuide(Client& client);

} // namespace qd
