/*
 * Declares the service that checks whether a duel may start, chooses its kind and hands its
 * arguments to navigation. Call Initialize each time the dashboard is entered, because it clears
 * the flag left by the last match, and Dispose to stop the event list connection. The two request
 * methods are the ways in; the private methods are the steps they go through.
 */
#pragma once

#include "domain/match/match_start_model.h"
#include "foundation/logging/logger.h"

namespace qd {

class IEventBackendClient;
class TeamsService;
// A scoped enum can be declared ahead like this because its underlying type is int by default. Its
// definition must keep that type.
enum class CoreNavigationTrigger;
struct CardConfigurations;
struct CoreNavigationModel;
struct DropContainersModel;
struct GameConnectionModel;
struct GameStartConfiguration;
struct GeneralPopupModel;
struct InventoryModel;
struct OnLoanCardsModel;
struct PlayerModel;
struct TeamMatchConfigsModel;
struct TutorialConfig;

/// The one way from the dashboard into a match. It also keeps the list of live events connected.
class GameEntryService : public Owner {
public:
    /// Tested in this order.
    enum class GameEntryRequirement { SufficientEnergy, ProperlyConfiguredTeam };

    // The least energy a new duel needs. This service only compares against it and deducts nothing
    // itself.
    static constexpr int DuelEnergyCost = 12;

    GameEntryService(PlayerModel& player, CoreNavigationModel& navigation, GeneralPopupModel& popups,
                     MatchStartModel& matchStart, TeamsService& teams, TeamMatchConfigsModel& teamConfigs,
                     DropContainersModel& containers, InventoryModel& inventory, CardConfigurations& cards,
                     GameStartConfiguration& configuration, GameConnectionModel& connections, OnLoanCardsModel& onLoan,
                     TutorialConfig& tutorial, IEventBackendClient& eventClient);

    void Initialize();
    void Dispose();

    /// Starts a duel, or shows the popup that says what is missing.
    void RequestGameEntrance();
    // Goes straight to the match: no requirement is tested and no popup is shown.
    void RequestEventEntrance(const std::string& eventId, const std::string& eventType);

private:
    // Gives the first requirement that is not met, or nothing if the duel may start.
    std::optional<GameEntryRequirement> CheckAllRequirements() const;
    bool CheckRequirement(GameEntryRequirement requirement) const;
    void DisplayPopupFor(GameEntryRequirement requirement);
    Task<> CreateEventListConnection();
    bool HasSufficientEnergy() const;
    bool HasProperlyConfiguredTeam() const;
    void ProceedToGame();
    void StartMatch(const MatchStartArgsPtr& arguments, CoreNavigationTrigger trigger);
    // Fills the arguments in place, and may have the teams service complete the career team on the
    // way.
    void AssignTeam(MatchStartArgs& arguments);
    int LevelOf(int cardId) const;

    const Logger Log = Logging::GetLog("GameEntryService");
    // References only: the models and services belong to others and must outlive this service.
    PlayerModel& _player;
    CoreNavigationModel& _navigation;
    GeneralPopupModel& _popups;
    MatchStartModel& _matchStart;
    TeamsService& _teams;
    TeamMatchConfigsModel& _teamConfigs;
    DropContainersModel& _containers;
    InventoryModel& _inventory;
    CardConfigurations& _cards;
    GameStartConfiguration& _configuration;
    GameConnectionModel& _connections;
    OnLoanCardsModel& _onLoan;
    TutorialConfig& _tutorial;
    IEventBackendClient& _eventClient;
};

} // namespace qd
