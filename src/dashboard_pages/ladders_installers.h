#pragma once

namespace qd {

class Container;

/// The leaderboards' configuration and service; their standings live for the whole run.
void InstallLeaderboards(Container& dashboard);
void InstallLeaderboardPage(Container& scene);
void InstallCampaignPage(Container& scene);

} // namespace qd
