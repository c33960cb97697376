/*
 * Takes the player from the dashboard into a tutorial, online, local or event match. A duel
 * request first passes the energy and team checks, then ProceedToGame picks the kind of match; an
 * event request skips both. The two paths meet in StartMatch, which fills in the line-up's card
 * attributes, publishes the arguments and navigates. MatchStartInProgress is raised at the start
 * of either request and stays set once a match is entered, until Initialize clears it. Apart from
 * that, the service holds the event list connection open between Initialize and Dispose.
 */
#include "dashboard/entry/game_entry_service.h"

#include "app/navigation/core_navigation_model.h"
#include "domain/backend/backend_clients.h"
#include "domain/backend/connections.h"
#include "domain/cards/card_configurations.h"
#include "domain/cards/inventory_model.h"
#include "domain/config/game_start_configuration.h"
#include "domain/config/tutorial_config.h"
#include "domain/containers/drop_containers_model.h"
#include "domain/player/player_model.h"
#include "domain/teams/teams_model.h"
#include "foundation/widgets/general_popup_model.h"
#include "services/teams/teams_service.h"

namespace qd {
namespace {

// The level at which a card on loan plays, whatever level the inventory may give for the same
// card.
constexpr int LentCardLevel = 5;

// The number of fans selects one difficulty step, and the bot strength and the matchmaking time
// both come from that step.
std::shared_ptr<OnlineDuel> MakeOnlineDuel(const GameStartConfiguration& configuration, int fans) {
    const MatchDifficultyStep step = configuration.DifficultyFor(fans);
    auto duel = std::make_shared<OnlineDuel>();
    duel->BotsEnabled = configuration.BotsEnabled;
    duel->BotDifficulty = step.Difficulty;
    duel->MinBotPower = step.MinBotPower;
    duel->MaxBotPower = step.MaxBotPower;
    duel->MaximumMatchmakingTime = step.MaxMatchmakingSeconds;
    return duel;
}

// Shared by keeper and striker configurations. A card id looked up in the table of the other
// position gives null, which ends the match start with an exception.
template <class Configuration>
auto AttributesOf(const Configuration* card, int level) {
    if (!card) throw std::runtime_error("The line-up holds a card that does not fit its position");
    return card->GetCardAttributes(level).value();
}

} // namespace

GameEntryService::GameEntryService(PlayerModel& player, CoreNavigationModel& navigation, GeneralPopupModel& popups,
                                   MatchStartModel& matchStart, TeamsService& teams, TeamMatchConfigsModel& teamConfigs,
                                   DropContainersModel& containers, InventoryModel& inventory,
                                   CardConfigurations& cards, GameStartConfiguration& configuration,
                                   GameConnectionModel& connections, OnLoanCardsModel& onLoan, TutorialConfig& tutorial,
                                   IEventBackendClient& eventClient)
    : _player(player), _navigation(navigation), _popups(popups), _matchStart(matchStart), _teams(teams),
      _teamConfigs(teamConfigs), _containers(containers), _inventory(inventory), _cards(cards),
      _configuration(configuration), _connections(connections), _onLoan(onLoan), _tutorial(tutorial),
      _eventClient(eventClient) {}

void GameEntryService::Initialize() {
    // Left set by the match entered last, it would keep the play page from closing and block every entry.
    _matchStart.MatchStartInProgress.Set(false);
    // The task is not awaited, so the connection may still be missing when Initialize returns.
    // Readers of EventListConnection have to cope with null.
    CreateEventListConnection();
}

void GameEntryService::Dispose() {
    if (const EventListConnectionPtr connection = _connections.EventListConnection.Value()) connection->Stop();
    _connections.EventListConnection.Set(nullptr);
}

Task<> GameEntryService::CreateEventListConnection() {
    const auto connection = co_await _eventClient.CreateEventListConnection();
    // A failure is only logged: the property is not set and nothing here tries again.
    if (!connection) co_return Log.Error("Failed to create event list connection: {}", connection.error());
    // Published before it starts, so that whoever follows the property can subscribe ahead of the
    // first list.
    _connections.EventListConnection.Set(*connection);
    (*connection)->Start();
}

void GameEntryService::RequestGameEntrance() {
    // Raised before the checks and lowered only when one fails. After a successful entry it stays
    // up while the match takes over.
    _matchStart.MatchStartInProgress.Set(true);
    const std::optional<GameEntryRequirement> unmet = CheckAllRequirements();
    if (!unmet) return ProceedToGame();
    DisplayPopupFor(*unmet);
    _matchStart.MatchStartInProgress.Set(false);
}

// Neither energy nor the team is checked here. An incomplete line-up is filled in later by
// AssignTeam.
void GameEntryService::RequestEventEntrance(const std::string& eventId, const std::string& eventType) {
    _matchStart.MatchStartInProgress.Set(true);
    const auto event = std::make_shared<MultiplayerEventMatchStartArgs>();
    event->EventId = eventId;
    event->EventType = eventType;
    _connections.EventId.Set(eventId);
    StartMatch(event, CoreNavigationTrigger::StartEventMatch);
}

std::optional<GameEntryService::GameEntryRequirement> GameEntryService::CheckAllRequirements() const {
    using enum GameEntryRequirement;
    // The first unmet requirement wins: a player with too little energy and an incomplete team
    // sees only the energy popup.
    for (const GameEntryRequirement requirement : {SufficientEnergy, ProperlyConfiguredTeam})
        if (!CheckRequirement(requirement)) return requirement;
    return std::nullopt;
}

bool GameEntryService::CheckRequirement(GameEntryRequirement requirement) const {
    // Whatever is not SufficientEnergy is treated as the team check, here and in DisplayPopupFor.
    // A third requirement needs its own branch in both.
    return requirement == GameEntryRequirement::SufficientEnergy ? HasSufficientEnergy() : HasProperlyConfiguredTeam();
}

void GameEntryService::DisplayPopupFor(GameEntryRequirement requirement) {
    _popups.RequestPopup.Execute(requirement == GameEntryRequirement::SufficientEnergy
                                     ? GeneralPopupType::LowOnEnergy
                                     : GeneralPopupType::ChooseYourTeam);
}

bool GameEntryService::HasSufficientEnergy() const {
    // A duel that the player goes back to has been paid for.
    const GameStateConnectionPtr& connection = _connections.GameConnection.Value();
    const GameStateModelPtr state = connection ? connection->GameState().Value() : nullptr;
    // Without a connection or a state no duel counts as running, and neither does one that is
    // still starting or already finished.
    const bool isRunning = state && state->State != RoundState::Starting && state->State != RoundState::Finished;
    // With a cost of 12, a player with 11 energy is turned away and one with 12 gets in. While a
    // duel is running, even 0 is enough.
    return isRunning || _player.Energy.Value() >= DuelEnergyCost;
}

bool GameEntryService::HasProperlyConfiguredTeam() const {
    const TeamPtr team = _teams.GetCurrentTeam();
    // Having no current team counts the same as having an incomplete one.
    return team && team->FullyAssigned();
}

void GameEntryService::ProceedToGame() {
    const int fans = _player.Fans.Value();
    // A tutorial match that is due comes before the other kinds. It returns early, so neither the
    // networking settings nor the container slots play a part in it.
    if (const TutorialMatchConfig* const match = _tutorial.NextMatch(_player.TutorialData.Value(), fans)) {
        const auto duel = std::make_shared<TutorialDuel>();
        duel->TutorialMatchId = match->MatchId;
        return StartMatch(duel, CoreNavigationTrigger::StartTutorialMatch);
    }

    // The threshold is inclusive: if it were 100, a player with 99 fans would play locally and one
    // with 100 online, provided networking is switched on.
    const bool isOnline = _configuration.UseNetworking && fans >= _configuration.NetworkedMatchThreshold;
    std::shared_ptr<DuelMatch> duel = std::make_shared<LocalDuel>();
    if (isOnline) duel = MakeOnlineDuel(_configuration, fans);
    // Set on the common base, so local and online duels alike learn whether there is room for
    // another container.
    duel->CanDropContainer = _containers.CanGetAnyMoreDropContainers();
    StartMatch(duel, isOnline ? CoreNavigationTrigger::StartOnlineMatch : CoreNavigationTrigger::StartOfflineMatch);
}

// The order matters: the arguments must be complete and published before navigation, since the
// trigger itself carries none of them.
void GameEntryService::StartMatch(const MatchStartArgsPtr& arguments, CoreNavigationTrigger trigger) {
    AssignTeam(*arguments);
    _matchStart.Args.Set(arguments);
    _navigation.Navigate.Execute(trigger);
}

void GameEntryService::AssignTeam(MatchStartArgs& arguments) {
    const TeamPtr team = _teams.GetTeam(_teamConfigs.Career.TeamKey);
    // Event entries arrive without a team check, so gaps are filled before the ids below are read
    // with value().
    if (!team->FullyAssigned()) _teams.AutoCompleteTeam(team);
    const int keeperId = team->KeeperId.value();
    // The loop below appends, so arguments passed in a second time would otherwise end up with six
    // strikers instead of three.
    arguments.StrikerCardAttributes.clear();
    arguments.KeeperCardAttributes = AttributesOf(_cards.KeeperCardConfigurationByCardId(keeperId), LevelOf(keeperId));
    // The attributes keep the order of the line-up: first, second, third striker.
    for (const int id : {team->FirstStrikerId.value(), team->SecondStrikerId.value(), team->ThirdStrikerId.value()})
        arguments.StrikerCardAttributes.push_back(
            AttributesOf(_cards.StrikerCardConfigurationByCardId(id), LevelOf(id)));
}

// A loan takes precedence, so the inventory is asked only about cards that are not on loan.
int GameEntryService::LevelOf(int cardId) const {
    return _onLoan.GetCard(cardId) ? LentCardLevel : _inventory.GetCardLevel(cardId);
}

} // namespace qd
