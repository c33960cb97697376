#pragma once

#include "domain/teams/team.h"
#include "foundation/records/enums.h"
#include "platform/runtime/property.h"

namespace qd {

struct PlayerModel;

struct TeamsModel {
    Property<std::vector<TeamPtr>> AllTeams;
    Property<TeamPtr> CurrentTeam;
    Property<std::string> CurrentTeamKey;
    /// Asks to fill the current team with the player's strongest cards.
    Command<> RequestHighestOverall;
    Command<> HighestOverallApplied;
    /// Asks to publish the teams again, after their cards have changed.
    Command<> RequestCurrentTeamPublish;
};

/// Which cards a kind of match requires, allows or bans in its team; all empty is no restriction.
struct TeamRestrictions {
    int FixedKeeperId = 0;
    std::vector<int> FixedStrikerIds;
    std::vector<int> AllowedKeeperIds;
    std::vector<int> AllowedStrikerIds;
    std::vector<int> BannedKeeperIds;
    std::vector<int> BannedStrikerIds;
};

struct TeamMatchConfig {
    std::string TeamKey;
    qd::TeamRestrictions TeamRestrictions;
};

/// Which team plays which kind of match.
struct TeamMatchConfigsModel {
    TeamMatchConfig Tutorial{"Tutorial"};
    TeamMatchConfig Career{"Career"};
};

class TeamPositionAssignmentComputer {
public:
    TeamPositionAssignmentComputer(const TeamsModel& teams, const PlayerModel& player)
        : _teams(teams), _player(player) {}

    /// The card's place in the first team that holds it.
    std::optional<TeamPositionAssignment> ComputeFor(int cardId) const;
    League CurrentPlayerLeague() const;

private:
    const TeamsModel& _teams;
    const PlayerModel& _player;
};

} // namespace qd
