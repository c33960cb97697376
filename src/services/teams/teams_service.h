#pragma once

#include "domain/teams/teams_model.h"

namespace qd {

class GameCardGetterService;
class InventoryService;
class PlayerService;
class TeamServicePreconditions;
struct GamePreferencesRepository;
struct InventoryModel;
struct OnLoanCardsModel;

/// Keeps the line-up in `TeamsModel`, and stores it with the player's data.
class TeamsService : public Owner {
public:
    TeamsService(TeamsModel& teams, const TeamMatchConfigsModel& matchConfigs, const PlayerModel& player,
                 const InventoryModel& inventoryModel, const OnLoanCardsModel& onLoan,
                 const TeamServicePreconditions& preconditions, const GameCardGetterService& cards,
                 const InventoryService& inventory, PlayerService& players,
                 const GamePreferencesRepository& preferences);

    Task<> Initialize();

    /// Null until the line-up has loaded.
    TeamPtr GetCurrentTeam() const { return _teams.CurrentTeam.Value(); }
    std::string GetCurrentTeamKey() const { return _teams.CurrentTeamKey.Value(); }
    /// An unknown key gets a new, empty team.
    TeamPtr GetTeam(const std::string& teamKey);
    std::optional<TeamPositionAssignment> CurrentTeamAssignmentForCard(int cardId) const;

    /// Makes that team the current one. A card that is already in it trades places with the position's card.
    /// Whether the card suits the position is the caller's concern.
    void Assign(const TeamPositionAssignment& assignment, bool uploadTeamPreferences);
    /// Fills the empty positions with the cards on loan.
    void AutoCompleteTeam(TeamPtr team);
    void PublishTeams();

private:
    void LoadLineUp();
    std::vector<TeamPtr> StoredTeams() const;
    bool HoldsAllCardsOf(const Team& team) const;
    void ApplyHighestOverall();
    void Upload();

    TeamsModel& _teams;
    const TeamMatchConfigsModel& _matchConfigs;
    const PlayerModel& _player;
    const InventoryModel& _inventoryModel;
    const OnLoanCardsModel& _onLoan;
    const TeamServicePreconditions& _preconditions;
    const GameCardGetterService& _cards;
    const InventoryService& _inventory;
    PlayerService& _players;
    const GamePreferencesRepository& _preferences;
};

} // namespace qd
