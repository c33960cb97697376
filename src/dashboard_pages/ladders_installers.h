#pragma once

namespace qd {

class Container;

/// The leaderboards' data, and the reward tickets with their dialogs.
void InstallLadders(Container& dashboard);
void InstallLeaderboardPage(Container& scene);
void InstallCampaignPage(Container& scene);

} // namespace qd
