/*
 * Turns cards into the tiles that different screens show. Each function starts from `CreatePlain`
 * and then overwrites the fields in which its tile differs, so those assignments must come after
 * that call. A tile copies the card's values and does not follow later changes to the card.
 * `CardDetailRequested` is not bound here.
 */
#include "domain/cards/game_card_model.h"

namespace qd::GameCardModelCreator {
namespace {

/// An owned tile with no progress bar, no call to upgrade and, whatever the card's level, no sign of the highest one.
GameCardModelPtr CreatePlain(const GameCard& card, std::string nameText, bool isPlayer = true) {
    auto model = std::make_shared<GameCardModel>();
    model->CardId = card.CardId();
    model->PlayFabId = card.PlayFabId();
    model->Level = card.Level();
    model->Tier = card.Tier();
    model->Owned = true;
    model->NamePanelText = std::move(nameText);
    model->CardImageAssetAddress = isPlayer ? card.PlayerImageAddress() : card.OpponentImageAddress();
    model->BackgroundAssetAddress = card.BackgroundAssetAddress();
    model->CardType = card.CardType();
    model->CardRarity = card.Rarity();
    model->CurrentCardQuantity = card.Quantity();
    model->RequiredCardsForNextUpgrade = card.RequiredCardsForUpgrade();
    model->CountryCode = card.CountryCode();
    return model;
}

} // namespace

// A card on loan is not owned, so it is displayed as unowned here. The overlay marks an owned card
// that has not had its first upgrade.
GameCardModelPtr CreateForCardsInMyCardsScroller(const GameCard& card) {
    auto model = CreateFromGameCard(card, card.LastName(), !card.Owned(), true, true);
    model->DisplayBlackOverlayOverCardImage = card.Owned() && card.Level() == 0;
    return model;
}

GameCardModelPtr CreateFromGameCard(const GameCard& card, std::string nameText, bool displayAsUnowned,
                                    bool showProgress, bool isPlayer) {
    auto model = CreatePlain(card, std::move(nameText), isPlayer);
    // This replaces the `true` that `CreatePlain` sets for every tile.
    model->Owned = card.Owned();
    model->CallingForUpgrade = card.HasCardsForUpgrade();
    model->IsOnMaxLevel = card.IsOnMaxLevel();
    model->ShowProgressBar = showProgress;
    model->DisplayAsUnowned = displayAsUnowned;
    return model;
}

GameCardModelPtr CreateRewardCard(const GameCard& card, std::string nameText) {
    return CreatePlain(card, std::move(nameText));
}

// The tile starts at the old count, while readiness is judged by the count after the animation.
// With 3 copies, 4 more and 6 required, it shows 3 and will be ready, as 7 covers 6. The given
// counts are used in place of the card's own quantity, and the tile counts as owned whatever the
// card's ownership.
GameCardModelPtr CreateGameCardReadyForProgressAnimation(const GameCard& card, int quantityBefore, int quantityIncrease,
                                                         std::string nameText) {
    auto model = CreatePlain(card, std::move(nameText));
    model->ShowProgressBar = true;
    model->CurrentCardQuantity = quantityBefore;
    // A card at the highest level needs no copies, and would be ready for an upgrade that it cannot have.
    const bool ready = GameCard::CallsForUpgrade(model->Owned, card.Level(), quantityBefore + quantityIncrease,
                                                 card.RequiredCardsForUpgrade());
    model->ProgressAnimation = {.UpgradeReadyAfterAnimation = ready, .IncreaseInQuantity = quantityIncrease};
    return model;
}

// The tile has a progress bar but no call to upgrade, even when the card has enough copies. A card
// on loan also appears as owned.
GameCardModelPtr CreateMatchCardModel(const GameCard& card, bool isPlayer) {
    auto model = CreatePlain(card, card.LastName(), isPlayer);
    model->ShowProgressBar = true;
    model->IsOnMaxLevel = card.IsOnMaxLevel();
    return model;
}

GameCardModelPtr CreatePurchasedItemGameCardModel(const GameCard& card) {
    return CreatePlain(card, card.LastName());
}

} // namespace qd::GameCardModelCreator
