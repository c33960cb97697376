/*
 * Loads, edits and stores the player's line-ups. LoadLineUp takes the teams from the backend or
 * the device, checks the career team's cards and has the gaps filled with cards on loan. Edits go
 * through Assign, which changes the shared Team in place, makes it current and notifies observers.
 * Whoever assigns several cards in a row passes false for the upload and calls Upload once at the
 * end.
 */
#include "services/teams/teams_service.h"

#include "domain/cards/cards_sorter.h"
#include "domain/cards/game_card_getter_service.h"
#include "domain/preconditions/preconditions.h"
#include "foundation/logging/logger.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "services/inventory/inventory_service.h"
#include "services/player/player_service.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("TeamsService");

/// In the order of `OnLoanCardsModel::OnBoardingTeam`.
constexpr std::array Positions{TeamPosition::Keeper, TeamPosition::FirstStriker, TeamPosition::SecondStriker,
                               TeamPosition::ThirdStriker};

TeamPtr FindTeam(const std::vector<TeamPtr>& teams, const std::string& teamKey) {
    const auto found = std::ranges::find(teams, teamKey, &Team::TeamKey);
    return found == teams.end() ? nullptr : *found;
}

} // namespace

TeamsService::TeamsService(TeamsModel& teams, const TeamMatchConfigsModel& matchConfigs, const PlayerModel& player,
                           const InventoryModel& inventoryModel, const OnLoanCardsModel& onLoan,
                           const TeamServicePreconditions& preconditions, const GameCardGetterService& cards,
                           const InventoryService& inventory, PlayerService& players,
                           const GamePreferencesRepository& preferences)
    : _teams(teams), _matchConfigs(matchConfigs), _player(player), _inventoryModel(inventoryModel), _onLoan(onLoan),
      _preconditions(preconditions), _cards(cards), _inventory(inventory), _players(players),
      _preferences(preferences) {}

Task<> TeamsService::Initialize() {
    // The subscriptions follow this wait, so a request made earlier is not handled.
    co_await _preconditions.AllSatisfy().Wait(*this);
    _teams.RequestHighestOverall.Subscribe(*this, &TeamsService::ApplyHighestOverall);
    _teams.RequestCurrentTeamPublish.Subscribe(*this, &TeamsService::PublishTeams);
    // Another account signed in during the run: its own line-up, not the last one's, is its team.
    _inventory.PlayerChanged().Subscribe(*this, &TeamsService::LoadLineUp);
    // Must precede LoadLineUp, which finds the career team by this key and gives the key to a new
    // team.
    _teams.CurrentTeamKey.Set(_matchConfigs.Career.TeamKey);
    LoadLineUp();
    // A line-up taken from the device, already complete, reaches the backend here.
    if (_player.TeamPreferences.Value().Teams.empty()) Upload();
}

TeamPtr TeamsService::GetTeam(const std::string& teamKey) {
    if (TeamPtr team = FindTeam(_teams.AllTeams.Value(), teamKey)) return team;
    const auto team = std::make_shared<Team>();
    team->TeamKey = teamKey;
    // Added without a notification; Assign publishes the list once the card is in place.
    _teams.AllTeams.EditSilently().push_back(team);
    return team;
}

std::optional<TeamPositionAssignment> TeamsService::CurrentTeamAssignmentForCard(int cardId) const {
    const TeamPtr team = GetCurrentTeam();
    const auto position = team ? team->PositionFor(cardId) : std::nullopt;
    if (!position) return std::nullopt;
    return TeamPositionAssignment{GetCurrentTeamKey(), *position, cardId};
}

void TeamsService::Assign(const TeamPositionAssignment& assignment, bool uploadTeamPreferences) {
    const TeamPtr team = GetTeam(assignment.TeamKey);
    _teams.CurrentTeam.Set(team);
    // If card 7 is FirstStriker and card 9 is Keeper, assigning 7 to Keeper first moves 9 to
    // FirstStriker. Were Keeper empty, FirstStriker would be emptied instead, so a card never
    // holds two positions. A card new to the team simply replaces the one in the position.
    if (const auto formerPosition = team->PositionFor(assignment.CardId)) {
        if (const auto displaced = team->CardFor(assignment.Position)) team->Assign(*formerPosition, *displaced);
        else team->Remove(*formerPosition);
    }
    team->Assign(assignment.Position, assignment.CardId);
    PublishTeams();
    if (uploadTeamPreferences) Upload();
}

void TeamsService::AutoCompleteTeam(TeamPtr team) {
    if (team->FullyAssigned()) return;
    // Assign finds the team by its key, not by this pointer. For the unlisted team from LoadLineUp
    // the cards land in a newly listed team, while `team` itself stays empty, so all four
    // positions get filled.
    for (std::size_t index = 0; index < Positions.size(); ++index)
        if (!team->CardFor(Positions[index]))
            Assign({team->TeamKey, Positions[index], OnLoanCardsModel::OnBoardingTeam[index]}, false);
    Upload();
}

// Teams are edited behind unchanged pointers, so observers have to be notified explicitly.
void TeamsService::PublishTeams() {
    _teams.AllTeams.Notify();
    _teams.CurrentTeam.Notify();
}

void TeamsService::LoadLineUp() {
    std::vector<TeamPtr> stored = StoredTeams();
    const TeamPtr career = FindTeam(stored, GetCurrentTeamKey());
    const bool isValid = career && HoldsAllCardsOf(*career);
    // A career team that is missing or holds a card the player lacks discards the stored teams of
    // other keys as well.
    if (!isValid) stored.clear();
    _teams.AllTeams.Set(std::move(stored));
    // An unlisted team: the first assignment lists one of the key, which then becomes the current team.
    _teams.CurrentTeam.Set(isValid ? career : std::make_shared<Team>(Team{.TeamKey = GetCurrentTeamKey()}));
    AutoCompleteTeam(GetCurrentTeam());
}

std::vector<TeamPtr> TeamsService::StoredTeams() const {
    const std::vector<TeamPtr>& stored = _player.TeamPreferences.Value().Teams;
    // The preference's own rule holds here: without a line-up in the backend, the one cached on the device is taken.
    const std::string& cached = _preferences.CachedTeams.Value();
    if (!stored.empty() || cached.empty()) return stored;
    try {
        return FromJsonText<TeamPreferences>(cached).Teams;
    } catch (const JsonError& error) {
        // A damaged value on the device must not keep the line-up from loading.
        Log.Error("The cached line-up cannot be read: {}", error.what());
        return {};
    }
}

// A card counts when it is on loan or in the inventory. A team without cards passes, and is then
// filled by AutoCompleteTeam.
bool TeamsService::HoldsAllCardsOf(const Team& team) const {
    return std::ranges::all_of(team.AllPlayers(),
                               [this](int id) { return _onLoan.GetCard(id) || _inventoryModel.GetGameCard(id); });
}

void TeamsService::ApplyHighestOverall() {
    std::vector<GameCardPtr> candidates = _inventoryModel.GameCards.Value();
    // Cards of the team that are not in the inventory, such as those on loan, compete too;
    // otherwise a weaker owned card could replace them.
    for (const int cardId : GetCurrentTeam()->AllPlayers())
        if (!_inventoryModel.GetGameCard(cardId)) candidates.push_back(_cards.GetGameCard(cardId));
    // Nulls must go before the sort, which dereferences each candidate.
    std::erase(candidates, nullptr);
    // The loop below takes the first card of a type as the strongest, so it relies on this order.
    std::ranges::sort(candidates, [](const GameCardPtr& first, const GameCardPtr& second) {
        return CardsSorter::CompareByStrength(*first, *second) < 0;
    });

    for (const TeamPosition position : Positions) {
        const CardType type = position == TeamPosition::Keeper ? CardType::Keeper : CardType::Striker;
        const auto strongest = std::ranges::find(candidates, type, &GameCard::CardType);
        // Without a candidate of the type, the position is left as it is.
        if (strongest == candidates.end()) continue;
        Assign({GetCurrentTeamKey(), position, (*strongest)->CardId()}, false);
        // Taken out so that the next striker position gets the next strongest card: sorted
        // strikers 5, 8 and 3 become first, second and third. The iterator is invalid from here
        // on.
        candidates.erase(strongest);
    }
    _teams.HighestOverallApplied.Execute();
    Upload();
}

// Sends all listed teams, not just the current one.
void TeamsService::Upload() {
    _players.UploadTeamPreferences({_teams.AllTeams.Value()});
}

} // namespace qd
