#pragma once

#include "domain/cards/game_card.h"
#include "platform/runtime/command.h"

namespace qd {

/// What one card tile shows.
struct GameCardModel {
    /// The count-up of the copies that a drop or a purchase brought.
    struct ProgressAnimationData {
        bool UpgradeReadyAfterAnimation = false;
        int IncreaseInQuantity = 0;
        /// May be empty.
        Action AnimationFinished;
    };

    int CardId = 0;
    std::string PlayFabId;
    int Level = 0;
    int Tier = 0;
    bool Owned = false;
    std::string NamePanelText;
    std::string CardImageAssetAddress;
    /// Empty for the rarity's default background.
    std::string BackgroundAssetAddress;
    qd::CardType CardType = CardType::Striker;
    bool CallingForUpgrade = false;
    qd::CardRarity CardRarity = CardRarity::Brown;
    int CurrentCardQuantity = 0;
    /// 0 at the highest level.
    int RequiredCardsForNextUpgrade = 0;
    bool IsOnMaxLevel = false;
    std::string CountryCode;
    bool ShowProgressBar = false;
    bool DisplayAsUnowned = false;
    bool DisplayBlackOverlayOverCardImage = false;
    /// Carries the card id.
    Command<int> CardDetailRequested;
    std::optional<ProgressAnimationData> ProgressAnimation;
};

using GameCardModelPtr = std::shared_ptr<GameCardModel>;

/// One function for each place that shows a tile.
namespace GameCardModelCreator {

GameCardModelPtr CreateForCardsInMyCardsScroller(const GameCard& card);
GameCardModelPtr CreateFromGameCard(const GameCard& card, std::string nameText, bool displayAsUnowned,
                                    bool showProgress, bool isPlayer);
GameCardModelPtr CreateRewardCard(const GameCard& card, std::string nameText);
GameCardModelPtr CreateGameCardReadyForProgressAnimation(const GameCard& card, int quantityBefore, int quantityIncrease,
                                                         std::string nameText);
GameCardModelPtr CreateMatchCardModel(const GameCard& card, bool isPlayer);
GameCardModelPtr CreatePurchasedItemGameCardModel(const GameCard& card);

} // namespace GameCardModelCreator
} // namespace qd
