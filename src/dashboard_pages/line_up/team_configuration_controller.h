/*
 * Declares the line-up model and the controller that serves it. The properties carry state from
 * the controller to the view, while the commands carry requests, mostly the other way. The
 * controller reads team, inventory and player data through const references and writes to the
 * three models it holds without const.
 */
#pragma once

#include "dashboard_pages/line_up/game_card_with_stats_model.h"
#include "domain/teams/team_overall_state.h"
#include "platform/runtime/property.h"

namespace qd {

struct CardDetailModel;
struct GeneralPopupModel;
struct InventoryModel;
struct PlayerModel;
struct TeamsModel;

struct TeamConfigurationModel {
    Property<TeamGameCardWithStatsModel> Members;
    // The state and the rounded-up average travel as one pair, so a subscriber never sees one
    // without the other. With the state Empty the number is 0.
    Property<std::pair<TeamOverallState, int>> TeamOverall;
    Command<TeamPosition> RequestDetail;
    Command<> PlayerAttributesRequested;
    Command<> HighestOverallRequested;
    // Runs from controller to view, passing on the teams model's command of the same name.
    Command<> HighestOverallApplied;
};

/// The line-up at the top of the my-cards page.
class TeamConfigurationController : public Owner {
public:
    TeamConfigurationController(TeamConfigurationModel& model, CardDetailModel& detail, GeneralPopupModel& popup,
                                const TeamsModel& teams, const InventoryModel& inventory, const PlayerModel& player,
                                const GameCardGetterService& cards, const CardStatsCreatorService& stats)
        : _model(model), _detail(detail), _popup(popup), _teams(teams), _inventory(inventory), _player(player),
          _cards(cards), _stats(stats) {}

    void Initialize();

private:
    void ProcessTeam(const TeamPtr& team, bool inventoryLoaded);
    void ComputeOverall(const TeamPtr& team);
    void OpenDetail(TeamPosition position);

    TeamConfigurationModel& _model;
    CardDetailModel& _detail;
    GeneralPopupModel& _popup;
    const TeamsModel& _teams;
    const InventoryModel& _inventory;
    const PlayerModel& _player;
    const GameCardGetterService& _cards;
    const CardStatsCreatorService& _stats;
};

} // namespace qd
