/*
 * Keeps the line-up model in step with the current team and opens the popups and card details that
 * the view asks for. A team or inventory change passes through ProcessTeam, which sets the overall
 * first and the members second. A league change recomputes the overall alone, because the members
 * do not depend on it.
 */
#include "dashboard_pages/line_up/team_configuration_controller.h"

#include "dashboard_pages/card_detail/card_detail_model.h"
#include "domain/cards/game_card_getter_service.h"
#include "domain/cards/inventory_model.h"
#include "domain/player/player_model.h"
#include "domain/teams/teams_model.h"
#include "foundation/widgets/general_popup_model.h"

namespace qd {

void TeamConfigurationController::Initialize() {
    // The debounce folds a burst of team and inventory changes into one rebuild.
    CombineLatest(_teams.CurrentTeam, _inventory.InventoryLoadedAfterAppStart)
        .Debounce(150ms)
        .Subscribe(*this, &TeamConfigurationController::ProcessTeam);
    _model.RequestDetail.Subscribe(*this, &TeamConfigurationController::OpenDetail);
    _model.PlayerAttributesRequested.Subscribe(
        *this, [this] { _popup.RequestPopup.Execute(GeneralPopupType::PlayerAttributes); });
    _model.HighestOverallRequested.Subscribe(*this,
                                             [this] { _popup.RequestPopup.Execute(GeneralPopupType::HighestOvr); });
    _teams.HighestOverallApplied.Subscribe(*this, [this] { _model.HighestOverallApplied.Execute(); });
    _player.League.Skip(1).Subscribe(*this, [this] { ComputeOverall(_teams.CurrentTeam.Value()); });
}

void TeamConfigurationController::ProcessTeam(const TeamPtr& team, bool inventoryLoaded) {
    // Until the inventory has loaded, the cards of a team cannot be looked up reliably, so nothing
    // is shown yet.
    if (!inventoryLoaded) return;
    ComputeOverall(team);
    _model.Members.Set(CreateTeamMembers(team, _cards, _stats, LevelZeroMember::AtLevelOne));
}

void TeamConfigurationController::ComputeOverall(const TeamPtr& team) {
    if (!team) return;
    const std::vector<int> cardIds = team->AllPlayers();
    int sum = 0;
    for (const int cardId : cardIds)
        if (const GameCardPtr card = _cards.GetGameCard(cardId)) sum += card->Skill();
    // This also covers a team without players, so the count divided by below is at least 1.
    if (sum == 0) return _model.TeamOverall.Set({TeamOverallState::Empty, 0});

    const int count = static_cast<int>(cardIds.size());
    // Adding count - 1 makes the integer division round up: a sum of 250 over 4 cards gives 253 /
    // 4 = 63, where the exact average is 62.5.
    const int averageRoundedUp = (sum + count - 1) / count;
    _model.TeamOverall.Set({TeamOverallStateOf(_player.League.Value()), averageRoundedUp});
}

void TeamConfigurationController::OpenDetail(TeamPosition position) {
    if (const auto& member = _model.Members.Value().At(position))
        _detail.CardDetailRequested.Execute(member->GameCardModel->CardId);
}

} // namespace qd
