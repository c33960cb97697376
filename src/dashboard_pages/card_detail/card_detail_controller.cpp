/*
 * Fills the card detail model whenever a card is requested, and puts the shown card into the
 * current team. A request by id goes through Display, which looks the card up, condenses it into
 * plain data with Describe and publishes that with the team and the levels ahead. The source of
 * the request decides the opening tab and whether the upgrade tab offers an upgrade or a purchase.
 * Assign works on the card that Display last published.
 */
#include "dashboard_pages/card_detail/card_detail_controller.h"

#include "domain/cards/card_stats_creator_service.h"
#include "domain/cards/game_card_getter_service.h"
#include "services/teams/teams_service.h"

namespace qd {

void CardDetailController::Initialize() {
    _model.CardDetailRequested.Subscribe(
        *this, [this](int cardId) { Display(cardId, CardDetailTab::YourTeam, UpgradeTabContext::Upgrade); });
    _model.CardDetailFromStoreRequested.Subscribe(
        *this, [this](int cardId) { Display(cardId, CardDetailTab::Upgrade, UpgradeTabContext::Purchase); });
    _model.CardAssignmentRequested.Subscribe(*this, &CardDetailController::Assign);
}

void CardDetailController::Display(int cardId, CardDetailTab tab, UpgradeTabContext context) {
    const GameCardPtr card = _cards.GetGameCard(cardId);
    // An unknown id leaves the page as it was, neither refilled nor opened.
    if (!card) return;
    const DetailedCardData data = Describe(*card);
    _model.CurrentTab.Set(tab);
    _model.UpgradeTabContext.Set(context);
    // The card has to be set before the team: the presenter picks the positions to draw by the
    // type of the card in the model, and draws none without one.
    _model.DetailedCard.Set(data);
    _model.Team.Set(CreateTeamMembers(_teams.GetCurrentTeam(), _cards, _stats, LevelZeroMember::AsItIs));
    _model.Active.Set(true);
    _model.CardUpgradeStats.Set(LevelsToCome(data));
}

// A card at level 0 gets a dark overlay on its tile and borrows the stats of level 1. It calls for
// an upgrade only below the maximum level and with enough copies: 12 of 10 does, 9 of 10 does not.
DetailedCardData CardDetailController::Describe(const GameCard& card) const {
    const bool unowned = card.CardOwnership() == CardOwnership::Unowned;
    const auto tile = GameCardModelCreator::CreateFromGameCard(card, card.LastName(), unowned, true, true);
    tile->DisplayBlackOverlayOverCardImage = card.Level() == 0;
    const auto assignment = _teams.CurrentTeamAssignmentForCard(card.CardId());
    return {.CardId = card.CardId(),
            .CardLevel = card.Level(),
            .CardType = card.CardType(),
            .NamePanelText = card.FullName(),
            .CardRarity = card.Rarity(),
            .CallingForUpgrade = !card.IsOnMaxLevel() && card.Quantity() >= card.RequiredCardsForUpgrade(),
            .CardProgress = {card.Quantity(), card.RequiredCardsForUpgrade()},
            .CardStats = _stats.GetAbsoluteStatsForLevel(card.CardId(), std::max(1, card.Level())),
            .RequiredCoinsForNextUpgrade = card.RequiredCoinsForUpgrade(),
            .CurrentTeamPosition = assignment ? std::optional(assignment->Position) : std::nullopt,
            .CardOwnership = card.CardOwnership(),
            .AvatarAssetAddress = card.PlayerImageAddress(),
            .BackgroundAssetAddress = card.BackgroundAssetAddress(),
            .IsOnMaxLevel = card.IsOnMaxLevel(),
            .CountryCode = card.CountryCode(),
            .Tile = tile};
}

std::vector<LevelCardStatsCellModel> CardDetailController::LevelsToCome(const DetailedCardData& card) const {
    std::vector<LevelCardStatsCellModel> levels;
    // The stats carry no level here, so it is counted along, which needs the service to list them
    // from level 1 upwards. A card at level 3 of 5 yields 4 and 5. Only the first entry can be
    // highlighted, because `levels` is empty just for that one.
    for (int level = 0; const CardStats& stats : _stats.GetStatsForAllLevels(card.CardId))
        if (++level > card.CardLevel) levels.push_back({stats, card.CallingForUpgrade && levels.empty(), level});
    return levels;
}

void CardDetailController::Assign(TeamPosition position) {
    // Needs a displayed card: value() throws on an empty optional.
    _teams.Assign({_teams.GetCurrentTeamKey(), position, _model.DetailedCard.Value().value().CardId}, true);
    _model.Active.Set(false);
}

} // namespace qd
