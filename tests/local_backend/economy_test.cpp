/*
 * Checks what players earn, unlock, open, upgrade and buy, and that the backend refuses terms,
 * prices and times that do not match its own. The helpers send what a client would claim,
 * including a price or an upgrade cost, so a test can send a wrong one and compare the error.
 * Tests grant cards or currency directly through Parts where earning them is beside the point, and
 * Skip moves time on for unlocks, recharging and daily limits. Many steps build on the balance and
 * inventory left by the step before, so their order matters.
 */
#include "local_backend/wire_client.h"
#include "platform/services/ads/rewarded_placements.h"

namespace qd::server {
namespace {

// The tests start these packs with unlocking times of five seconds, one hour and three hours, in
// this order.
constexpr auto FirstPack = "Onboarding_Pack_A";
constexpr auto StandardPack = "Talent_T1_Match_R1_DropContainer";
constexpr auto PremiumPack = "Talent_T1_Match_R2_DropContainer";

// Without a price it suits packs that need no gems, either because their time is up or because
// they were bought ready to open.
Reply Open(const WireClient& player, const Json& container, std::optional<int> price = {}) {
    return player.Post("/v1/inventory/open", {{"containerId", container["ItemId"]},
                                              {"containerInstanceId", container["ItemInstanceId"]},
                                              {"unlockPrice", ToJson(price)}});
}

// Serves both StartUnlockingChest and UpdateUnlockTime, which take the same body. The time is sent
// as a moment, not a duration, so a negative fromNow gives one in the past.
std::string SetUnlock(const WireClient& player, const std::string& function, const Json& container, TimeSpan fromNow) {
    return player
        .Function(function, {{"ItemInstanceId", container["ItemInstanceId"]},
                             {"UnlockDateTime", FormatDateTime(Time::UtcNow() + fromNow)}})
        .Error();
}

// The client states the whole cost and the backend compares it with its own, which is why altered
// terms are answered with a conflict.
Reply Upgrade(const WireClient& player, const Json& card, const UpgradeTerms& terms) {
    return player.Post("/v1/inventory/cards/upgrade", {{"cardInstanceId", card["ItemInstanceId"]},
                                                       {"cardNextLevel", terms.Level},
                                                       {"upgradePrice", terms.Coins},
                                                       {"consumeCards", terms.Copies},
                                                       {"xpGain", terms.Xp}});
}

// The level is the one to be reached. The comparison counts as 1 for level 1 and as 0 above it, so
// the first upgrade consumes one copy fewer than listed, the card itself being that copy.
UpgradeTerms TermsOfBrown(const Catalog& catalog, int level) {
    const auto cost = catalog.LevelRequirements().GetNextLevelRequirements(CardRarity::Brown, level);
    return {level, cost.RequiredGlintCoins, cost.RequiredCards - (level == 1), cost.XpGainedForUpgrade};
}

// Walks through a newcomer's first steps with nothing granted on the side: the pack of the first
// duel has to hold enough copies of Striker_105, and the coins have to last, for two upgrades in a
// row.
TEST_F(Backend, ANewPlayerCanOpenUpgradeAndBuyAfterOneDuel) {
    EXPECT_EQ(_player.FinishDuel(true)["containerItem"], FirstPack);
    const Json pack = _player.Item(FirstPack);
    EXPECT_EQ(SetUnlock(_player, "StartUnlockingChest", pack, 5s), "");
    Skip(5s);
    EXPECT_EQ(Open(_player, pack).Error(), "");
    for (const int level : {1, 2})
        EXPECT_EQ(Upgrade(_player, _player.Item("Striker_105"), TermsOfBrown(Parts().Catalog, level)).Error(), "");
    EXPECT_EQ(_player.Buy("T1Store", "T1_Packs_2", 120).Error(), "");
}

TEST_F(Backend, AReceiptOfTheStoreBuysItsBundleOnceAlsoAfterARestart) {
    const Reply issued =
        _player.Post("/billing/purchase", {{"productId", "WelcomeBundle_3"}, {"accountId", _player.Id}});
    ASSERT_EQ(issued.Error(), "");
    const Json redeem{{"Receipt", issued.Body()["receipt"]}, {"ItemId", "WelcomeBundle_3"}};
    const int coins = _player.Balance("GC");
    // The receipt is issued before the restart and redeemed after it, so it has to have been
    // stored.
    Restart();
    const Reply bought = _player.Hosted("RedeemReceipt", redeem);
    ASSERT_EQ(bought.Error(), "");
    // The bundle itself, then what it held.
    EXPECT_EQ(bought.Body()["Items"][0]["ItemId"], "WelcomeBundle_3");
    EXPECT_EQ(bought.Body()["Items"][1]["ItemId"], "T1_PremiumPack");
    EXPECT_EQ(_player.Balance("GC"), coins + 1000);
    EXPECT_EQ(_player.Hosted("RedeemReceipt", redeem).Error(), "Conflict");
    EXPECT_EQ(_player.Balance("GC"), coins + 1000);
    // Goods priced in real money cannot be bought directly, even at the right price; the receipt
    // is the way to them.
    EXPECT_EQ(_player.Buy("AndroidRealMoneyStore", "WelcomeBundle_3", 299, "RM").Error(), "Forbidden");
}

TEST_F(Backend, ReceiptsWaitingToBeRedeemedAreBoundedAndExpire) {
    // This client has no account of its own, yet it can have receipts issued for the player by
    // naming the player's id.
    const WireClient stranger{_player.Port};
    const auto issue = [&] {
        return stranger.Post("/billing/purchase", {{"productId", "Gems_1"}, {"accountId", _player.Id}});
    };
    const auto redeem = [&](const Reply& issued) {
        return _player.Hosted("RedeemReceipt", {{"Receipt", issued.Body()["receipt"]}, {"ItemId", "Gems_1"}}).Error();
    };
    std::vector<Reply> issued;
    // Twelve are issued and ten kept, so receipts 0 and 1 are the ones that gave way. They are
    // then refused as unknown, while 11, redeemed twice, is a conflict.
    for (int receipt = 0; receipt < 12; ++receipt) issued.push_back(issue());
    EXPECT_EQ(Parts().Database.Scalar<int>("SELECT count(*) FROM receipts"), 10) << "ten wait at most";
    // A stranger's receipts bar none of the player's own purchases: the oldest give way to new ones.
    const struct {
        int Receipt;
        const char* Error;
    } redemptions[]{{0, "Forbidden"}, {1, "Forbidden"}, {2, ""}, {11, ""}, {11, "Conflict"}};
    for (const auto& [receipt, error] : redemptions) EXPECT_EQ(redeem(issued[receipt]), error) << receipt;

    Skip(7 * 24h);
    EXPECT_EQ(redeem(issued[3]), "Forbidden") << "expired";
    const Reply fresh = issue();
    EXPECT_EQ(redeem(fresh), "");
    // The three rows are receipts 2 and 11 and the fresh one: a redeemed receipt keeps its row,
    // while 3 to 10, never redeemed, are removed after their week.
    EXPECT_EQ(Parts().Database.Scalar<int>("SELECT count(*) FROM receipts"), 3) << "the expired ones are gone";
}

TEST_F(Backend, EnergyRechargesUpToFullAlsoWhileTheBackendIsDown) {
    // Eight fees of 12 take 96 of the 100 points, and the 4 left do not pay for a ninth.
    for (int duel = 0; duel < 8; ++duel) EXPECT_EQ(_player.Function("PayStartGameEnergyFee").Error(), "");
    EXPECT_EQ(_player.Function("PayStartGameEnergyFee").Error(), "InsufficientFunds");
    EXPECT_EQ(_player.Balance("EG"), 4);

    // The backend is taken down before time moves on, so the recharge has to be worked out from
    // stored times after the restart.
    _backend.reset();
    _simulation.Skip(2 * 360s + 100s);
    Restart();
    // A change of the balance keeps the part of a point that has recharged.
    _player.Function("GrantPlayerEnergy", {{"EnergyAmount", 12}});
    Json wallet = _player.Hosted("GetUserInventory").Body();
    // One point takes 360 s, so 820 s bring two points and 100 s of the next: 4 + 2 + 12 = 18,
    // with 360 - 100 = 260 s to go. Had the grant restarted the recharge, it would be 360.
    EXPECT_EQ(wallet["VirtualCurrency"]["EG"], 18);
    EXPECT_EQ(wallet["VirtualCurrencyRechargeTimes"]["EG"]["SecondsToRecharge"], 260);

    // A day would bring 240 points, but recharging stops at 100.
    Skip(24h);
    EXPECT_EQ(_player.Balance("EG"), 100);
    // Just the first amount is granted, which takes the balance above full to 112; 0, -12 and 13
    // change nothing. The hour after it neither adds to the surplus nor trims it.
    for (const int amount : {12, 0, -12, 13}) _player.Function("GrantPlayerEnergy", {{"EnergyAmount", amount}});
    Skip(1h);
    EXPECT_EQ(_player.Balance("EG"), 112);
}

TEST_F(Backend, ContainersUnlockOneAtATimeAndOpenOnce) {
    for (const char* pack : {StandardPack, PremiumPack})
        _player.Function("GrantPlayerDropContainer", {{"DropContainerPlayFabId", pack}});
    const Json standard = _player.Item(StandardPack);
    const Json premium = _player.Item(PremiumPack);

    EXPECT_EQ(Open(_player, standard).Error(), "E_CONFLICT");
    EXPECT_EQ(SetUnlock(_player, "UpdateUnlockTime", standard, 0s), "Conflict");
    // The starting time has to be the pack's own, an hour here, so ten minutes are refused.
    EXPECT_EQ(SetUnlock(_player, "StartUnlockingChest", standard, 10min), "InvalidRequest");
    EXPECT_EQ(SetUnlock(_player, "StartUnlockingChest", standard, 1h), "");
    EXPECT_EQ(_player.Item(StandardPack)["CustomData"]["unlockDateTime"], FormatDateTime(Time::UtcNow() + 1h));
    EXPECT_EQ(SetUnlock(_player, "StartUnlockingChest", premium, 3h), "Conflict");
    // From 60 minutes to 14 would be 46 minutes forward, one more than an update may take off; 15
    // is exactly 45.
    EXPECT_EQ(SetUnlock(_player, "UpdateUnlockTime", standard, 14min), "InvalidRequest");
    EXPECT_EQ(SetUnlock(_player, "UpdateUnlockTime", standard, 15min), "");
    EXPECT_EQ(Open(_player, standard).Error(), "E_CONFLICT");

    Skip(15min);
    // An instance is looked up among the caller's own items, so another player's pack is not found
    // rather than forbidden.
    EXPECT_EQ(Open(NewPlayer("thief"), standard).Error(), "E_NOT_FOUND");
    const int coins = _player.Balance("GC");
    Json drop = Open(_player, standard).Body();
    ASSERT_FALSE(drop["items"].empty());
    // The player had none of these cards before, so the copies held equal the copies dropped.
    for (const Json& card : drop["items"]) EXPECT_EQ(_player.Item(card["itemId"])["RemainingUses"], card["count"]);
    EXPECT_EQ(_player.Balance("GC"), coins + drop["currency"][0]["amount"].get<int>());
    EXPECT_EQ(Open(_player, standard).Error(), "E_NOT_FOUND");
}

TEST_F(Backend, WhatAVideoGrantsKeepsToItsPlacementsLimitsAndToTheGames) {
    const auto grantEnergy = [&] { return _player.Function("GrantPlayerEnergy", {{"EnergyAmount", 12}}).Error(); };
    const int energy = _player.Balance("EG");
    for (int video = 0; video < RewardsPerPlacement; ++video) EXPECT_EQ(grantEnergy(), "") << video;
    EXPECT_EQ(grantEnergy(), "Conflict") << "more videos than the placement pays out for";
    EXPECT_EQ(_player.Balance("EG"), energy + 12 * RewardsPerPlacement);
    Skip(RewardPeriod);
    EXPECT_EQ(grantEnergy(), "") << "a new period";

    // Each video brings the unlock 45 minutes forward, only while the pack is unlocking.
    _player.Function("GrantPlayerDropContainer", {{"DropContainerPlayFabId", StandardPack}});
    const Json pack = _player.Item(StandardPack);
    // The steps are 45 minutes each: 60, 15, -30, -75. The third may land in the past, which
    // unlocks the pack, and so the fourth is refused and the stored time stays at -30.
    EXPECT_EQ(SetUnlock(_player, "StartUnlockingChest", pack, 1h), "");
    EXPECT_EQ(SetUnlock(_player, "UpdateUnlockTime", pack, 15min), "");
    EXPECT_EQ(SetUnlock(_player, "UpdateUnlockTime", pack, -30min), "");
    EXPECT_EQ(SetUnlock(_player, "UpdateUnlockTime", pack, -75min), "Conflict") << "unlocked already";
    EXPECT_EQ(_player.Item(StandardPack)["CustomData"]["unlockDateTime"], FormatDateTime(Time::UtcNow() - 30min));
}

TEST_F(Backend, OpeningEarlyCostsThePriceOfTheTimeLeft) {
    // Containers do not stack like cards: three of them are three instances, each with its own
    // unlocking time.
    Parts().Inventory.Grant(_player.Id, PremiumPack, 3);
    const Json packs = _player.Items(PremiumPack);
    // A pack whose unlocking has not begun costs the full 75 gems, and one less is refused.
    EXPECT_EQ(Open(_player, packs[0], 74).Error(), "E_CONFLICT");
    EXPECT_EQ(Open(_player, packs[0], 75).Error(), "");

    SetUnlock(_player, "StartUnlockingChest", packs[1], 3h);
    // With 80 of the 180 minutes left, 25 gems are too few and 35 are accepted and charged.
    Skip(100min);
    EXPECT_EQ(Open(_player, packs[1], 25).Error(), "E_CONFLICT");
    EXPECT_EQ(Open(_player, packs[1], 35).Error(), "");
    EXPECT_EQ(_player.Balance("GG"), 150 - 75 - 35);

    // The 40 gems left cannot pay 75, and the refused pack stays in the inventory.
    EXPECT_EQ(Open(_player, packs[2], 75).Error(), "E_NOT_ENOUGH_GEMS");
    EXPECT_EQ(_player.Items(PremiumPack).size(), 1);
}

// Rolls are random, so each container with drops is rolled 20 times and each result held against
// the minimums in its contentItems.
TEST_F(Backend, EveryContainerYieldsWhatItShows) {
    for (const CatalogItem& container : Parts().Catalog.Items()) {
        if (!container.Drops) continue;
        for (int roll = 0; roll < 20; ++roll) {
            const RolledDrop drop = Parts().Roller.Roll(*container.Drops, container.Tier);
            ASSERT_LE(drop.Cards.size(), 12);
            Amounts got{{"GC", drop.Coins}};
            for (const auto& [id, copies] : drop.Cards) {
                const CatalogItem& card = Parts().Catalog.Get(id);
                EXPECT_LE(card.Tier, container.Tier);
                // The keys are built to match the names in contentItems: GC for coins, TotalCards,
                // and the rarity followed by Cards.
                got["TotalCards"] += copies;
                got[ToString(card.Card->Rarity) + "Cards"] += copies;
            }
            for (const Json& line : container.CustomData["contentItems"])
                EXPECT_GE(got[line["contentItem"]], line["min"]) << container.Id << line;
        }
    }
}

TEST_F(Backend, ACardGoesUpOneLevelAtATimeForItsCost) {
    // std::cref binds the catalog by reference, so no copy of it is made.
    const auto terms = std::bind_front(TermsOfBrown, std::cref(Parts().Catalog));
    // These copies would pay for level 2 if the card itself could be spent, so that upgrade is one
    // copy short and answered with 402.
    Parts().Inventory.Grant(_player.Id, "Striker_101", terms(2).Copies);
    const Json card = _player.Item("Striker_101");
    UpgradeTerms cheap = terms(1);
    cheap.Coins = 0;
    EXPECT_EQ(Upgrade(_player, card, cheap).Error(), "E_CONFLICT");
    // The card is still at level 0, so even the right terms for level 2 are refused.
    EXPECT_EQ(Upgrade(_player, card, terms(2)).Error(), "E_CONFLICT");
    EXPECT_EQ(Upgrade(_player, card, terms(1)).Error(), "");
    EXPECT_EQ(Upgrade(_player, card, terms(1)).Error(), "E_CONFLICT");
    // One copy is the card itself.
    EXPECT_EQ(Upgrade(_player, card, terms(2)).Status, 402);

    // The added copies cover levels 3 to 5, and the extra one makes up the shortage for level 2.
    // One copy, the card itself, is left at the end.
    Parts().Inventory.Grant(_player.Id, "Striker_101", 1 + terms(3).Copies + terms(4).Copies + terms(5).Copies);
    EXPECT_EQ(Upgrade(_player, card, terms(2)).Error(), "");
    EXPECT_EQ(Upgrade(_player, card, terms(3)).Error(), "E_NOT_ENOUGH_COINS");
    // The upgrade refused for want of coins has taken nothing, so just the first two are paid out
    // of the initial 100.
    EXPECT_EQ(_player.Balance("GC"), 100 - terms(1).Coins - terms(2).Coins);
    EXPECT_EQ(_player.Level()["xp"], terms(1).Xp + terms(2).Xp);

    Parts().Wallet.Add(_player.Id, Currency::GlintCoins, 100'000);
    for (const int level : {3, 4, 5}) EXPECT_EQ(Upgrade(_player, card, terms(level)).Error(), "");
    // Level 5 is the highest for this card, so there are no valid terms for a sixth.
    EXPECT_EQ(Upgrade(_player, card, {.Level = 6}).Error(), "E_CONFLICT");
    EXPECT_EQ(_player.Item("Striker_101")["RemainingUses"], 1);
    EXPECT_EQ(_player.Item("Striker_101")["CustomData"]["level"], "5");
}

TEST_F(Backend, DuelsMoveFansAndFillFourSlots) {
    // A loss costs 5 fans but cannot take the balance below zero, so a newcomer loses none. After
    // the win the next loss counts in full: 30 - 5 = 25.
    EXPECT_EQ(_player.FinishDuel(false)["fansGain"], 0);
    Json win = _player.FinishDuel(true);
    EXPECT_EQ(win["fansGain"], 30);
    EXPECT_FALSE(_player.Items(win["cardItem"]).empty());
    EXPECT_EQ(_player.FinishDuel(false)["fansGain"], -5);
    EXPECT_EQ(_player.Balance("FA"), 25);

    Parts().Wallet.Add(_player.Id, Currency::Fans, 1'000'000);
    // This is the fourth duel, and its container fills the last slot, so the fifth brings none
    // although it is won. A lost duel gives a container too, and its tier follows the fans.
    EXPECT_EQ(_player.FinishDuel(false)["containerItem"], "Legend_T10_Match_R1_DropContainer");
    EXPECT_EQ(_player.FinishDuel(true)["containerItem"], "");
    EXPECT_EQ(_player.Balance("EG"), 100 - 5 * 12) << "each duel paid its fee";
}

TEST_F(Backend, ALevelUpCarriesExperienceOverAndHappensOnce) {
    const auto levelUp = [&](int level) {
        return _player.Post("/v1/player/level-up", {{"level", level}, {"fans", 0}});
    };
    EXPECT_EQ(levelUp(2).Error(), "E_CONFLICT");
    // Level 2 costs 100 experience, so 30 of the 130 are carried over.
    Parts().Progression.AddXp(_player.Id, 130);
    EXPECT_EQ(levelUp(3).Error(), "E_CONFLICT");

    Json reward = levelUp(2).Body();
    EXPECT_EQ(_player.Level(), Json({{"xp", 30}, {"level", 2}}));
    EXPECT_EQ(_player.Balance("EG"), 100 + reward["energyRefill"].get<int>());
    Json bundle = _player.Item(ItemId::LevelUpBundle);
    EXPECT_EQ(bundle["ItemInstanceId"], reward["itemRewardInstanceId"]);
    EXPECT_EQ(bundle["BundleContents"][0], reward["itemReward"]);
    // The bundle lists the item once for each copy, so the length of its contents is the number of
    // copies granted.
    EXPECT_EQ(_player.Item(reward["itemReward"])["RemainingUses"], bundle["BundleContents"].size());
    EXPECT_EQ(levelUp(2).Error(), "E_CONFLICT");
}

TEST_F(Backend, APurchaseAnswersWithWhatItGranted) {
    // With the 150 gems of a newcomer this makes 465, which the three purchases spend to the last
    // one: 120 + 325 + 20.
    Parts().Wallet.Add(_player.Id, Currency::GlintGems, 315);
    _player.Buy("T1Store", "T1_Packs_2", 120);
    Json items = _player.Buy("T1Store", "T1_Packs_3", 325).Body()["Items"];
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]["ItemClass"], "Bundle");
    EXPECT_EQ(items[1]["UsesIncrementedBy"], 3);
    EXPECT_EQ(Open(_player, items[1]).Error(), "");
    // The earlier purchase brought one pack and this one three; one of the four has been opened.
    // The bundle is named in the answer but is not kept in the inventory.
    EXPECT_EQ(_player.Item("T1_PremiumPack")["RemainingUses"], 3);
    EXPECT_TRUE(_player.Items("T1_Packs_3").empty());

    const int coins = _player.Balance("GC");
    _player.Buy("MainStore", "Coins_1", 20);
    EXPECT_EQ(_player.Balance("GC"), coins + 400);
    EXPECT_EQ(_player.Balance("GG"), 0);
}

TEST_F(Backend, StoresKeepTheirLimits) {
    struct Case {
        const char* Store;
        const char* Item;
        int Price;
        const char* Error;
        const char* CurrencyCode = "GG";
    };
    // The attempts share one player and run in this order: an item limited to one purchase
    // succeeds first and is a conflict the second time. Price and currency both have to match the
    // store's.
    for (const Case& attempt : std::vector<Case>{{"MainStore", "Coins_1", 19, "Conflict"},
                                                 {"MainStore", "Coins_1", 20, "Conflict", "GC"},
                                                 {"MainStore", "Coins_3", 360, "InsufficientFunds"},
                                                 {"MainStore", "T1_Packs_1", 40, "NotFound"},
                                                 {"T2Store", "T2_Packs_1", 40, "Forbidden"},
                                                 {"IOSRealMoneyStore3", "Gems_1", 99, "Forbidden", "RM"},
                                                 {"LoginRewards", "SocialLoginBundle", 0, "Forbidden"},
                                                 {"MainStore", "Coins_Starter", 50, ""},
                                                 {"MainStore", "Coins_Starter", 50, "Conflict"},
                                                 {"MainStore", "Coins_Daily", 0, ""},
                                                 {"MainStore", "Coins_Daily", 0, "Conflict"}})
        EXPECT_EQ(_player.Buy(attempt.Store, attempt.Item, attempt.Price, attempt.CurrencyCode).Error(), attempt.Error)
            << attempt.Item;
    // Of the 150 gems just the 50 for Coins_Starter are gone, so the refused attempts cost
    // nothing.
    EXPECT_EQ(_player.Balance("GG"), 100);

    Skip(24h);
    EXPECT_EQ(_player.Buy("MainStore", "Coins_Daily", 0).Error(), "");
    // The login bundle was forbidden above; linking an account opens it, for a single purchase.
    _player.Hosted("LinkFacebook", {{"AccessToken", ProviderCredential("Ada")}});
    EXPECT_EQ(_player.Buy("LoginRewards", "SocialLoginBundle", 0).Error(), "");
    EXPECT_EQ(_player.Buy("LoginRewards", "SocialLoginBundle", 0).Error(), "Conflict");
}

TEST_F(Backend, DailyCardsHaveAPriceATierAndADailyQuantity) {
    const auto buy = [&](const char* card, int quantity, int price) {
        return _player
            .Function("PurchaseStoreCard",
                      {{"CatalogItemPlayFabId", card}, {"Quantity", quantity}, {"TotalPriceInGems", price}})
            .Error();
    };
    // A copy costs 5 gems: 400 make 2000, more than a newcomer has, and 7 make 35, so 34 is
    // refused.
    EXPECT_EQ(buy("Striker_101", 400, 2000), "InsufficientFunds");
    Parts().Wallet.Add(_player.Id, Currency::GlintGems, 2000);
    EXPECT_EQ(buy("Striker_101", 7, 34), "Conflict");
    EXPECT_EQ(buy("Striker_101", -1, -5), "InvalidRequest");
    EXPECT_EQ(buy("Striker_109", 1, 5), "Forbidden");
    EXPECT_EQ(buy("T1_PremiumPack", 1, 5), "NotFound");
    EXPECT_EQ(buy("Striker_101", 400, 2000), "");
    // The player can still pay 5 gems, so this refusal comes from the daily quantity of 400.
    EXPECT_EQ(buy("Striker_101", 1, 5), "Conflict");
    // Half a day is enough here, so the quantity is not held for 24 hours from the purchase.
    Skip(12h);
    EXPECT_EQ(buy("Striker_101", 1, 5), "");
    EXPECT_EQ(_player.Item("Striker_101")["RemainingUses"], 401);
}

TEST_F(Backend, ACampaignRewardIsGrantedOnceAndAsConfigured) {
    const auto isGranted = [&](int amount) {
        const Json answer =
            _player
                .Function("ClaimCampaignReward",
                          {{"RewardId", "T1Reward1"}, {"CurrencyReward", "GC"}, {"CurrencyAmount", amount}})
                .Body();
        EXPECT_FALSE(answer.contains("Error"));
        // A refusal is told by the presence of FunctionResult, as the answer has no Error in
        // either case.
        return !answer.contains("FunctionResult");
    };
    EXPECT_FALSE(isGranted(150));
    // The reward needs fans first, which is why the same claim fails above and succeeds below. The
    // amount has to be the configured 150, and the coins go from 100 to 250 once.
    Parts().Wallet.Add(_player.Id, Currency::Fans, 30);
    EXPECT_FALSE(isGranted(1500));
    EXPECT_TRUE(isGranted(150));
    EXPECT_FALSE(isGranted(150));
    EXPECT_EQ(_player.Balance("GC"), 250);
    EXPECT_TRUE(Parts().UserData.Get(_player.Id, "rewardsHistory").value().contains("T1Reward1"));
}

TEST_F(Backend, ProductionHasNoDebugOperations) {
    Restart(/*production=*/true);
    // The grant that other tests use freely does not exist in production, so the answer is 404 and
    // not a refusal.
    EXPECT_EQ(_player.Function("GrantPlayerDropContainer", {{"DropContainerPlayFabId", FirstPack}}).Status, 404);
    EXPECT_EQ(_player.Post("/test/refresh-weekly-groups").Status, 404);
}

} // namespace
} // namespace qd::server
