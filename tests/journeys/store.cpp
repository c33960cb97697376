/*
 * Plays the store as a player meets it: tests press named objects of a running client, let
 * simulated time pass, and compare the screen with the models and the backend's wallet. A Shopper
 * holds the world and one signed-in guest with the store already open. The store journey passes a
 * single Shopper through five steps, whose expected balances build on one another, while the other
 * tests each start afresh. Where pressing alone cannot bring a case about, such as an empty
 * purchase or a video not yet loaded, a test sets the client's models directly and watches the
 * screen follow.
 */
#include <gmock/gmock.h>

#include "dashboard/bars/currencies_bar_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "domain/cards/inventory_model.h"
#include "domain/containers/catalog_model.h"
#include "domain/player/player_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "journeys/support/duel_player.h"
#include "local_backend/services.h"
#include "platform/engine/translations.h"
#include "services/ads/ads_model.h"
#include "services/store/store_model.h"

namespace qd {
namespace {

using testing::HasSubstr;

/// A new player who has just opened the store.
struct Shopper {
    // The overrides go to the world before the client is created, so the game runs with them from
    // its start. Waiting for the special offers at the end means that a test may press products at
    // once.
    Shopper() {
        Time.SkipTutorial();
        Time.OverrideConfig("gameStartConfiguration", R"({"useNetworking": false})");
        // The first duel earns it.
        Time.OverrideConfig("privateOffersConfig", R"({"privateOffers": [{"privateOfferId": "Welcome",
            "catalogItemPlayFabId": "WelcomeBundle_1", "offerDurationInMinutes": 1440,
            "eventTrigger": "PlayerReturnedToDashboardFromFinishedMatch",
            "playerStatPreconditions": [{"statName": "MatchesPlayed", "statValue": 1}]}]})");
        Player.emplace(Time);
        Player->SignInAsGuest();
        Player->WaitForScene("Dashboard");
        Player->Press("tabStore");
        Player->WaitFor("sectionSpecialOffers");
    }

    // Asks the backend's wallet, not the client's models, so a check of it proves that a purchase
    // was booked and not just displayed.
    int Balance(Currency currency) { return Time.Backend().Parts().Wallet.Balance(Player->PlayerId(), currency); }
    bool IsLoading() { return Player->Get<OverlayLoadingModel>().Active.Value(); }

    // What the press leads to depends on the product: packs and coins open productDetail, gems go
    // straight to the checkout or the video, and a card opens cardDetail, or a popup while its
    // tier is locked.
    void Choose(const std::string& cell) {
        Player->ScrollTo("storeList", cell);
        Player->Press(cell);
    }

    /// Steps through a purchase of one item, and tells what it was.
    std::string Collect(const std::string& picture = {}) {
        EXPECT_TRUE(Time.RunUntil([&] { return Player->CanPress("purchaseComplete > next"); }));
        Time.Run(1.5s);
        if (!picture.empty()) Player->Save(picture);
        // Both parts are read before the press below, which takes the single item away and the
        // scene with it. One standard pack gives "×1 StandardPack"; the type is a property and not
        // a translated text, so the result is the same in any language.
        const std::string item = Player->TextOf("purchaseComplete > amount") + ' ' +
                                 Player->WaitFor("purchaseComplete").property("itemType").toString().toStdString();
        Player->Press("purchaseComplete > next");
        Player->WaitUntilGone("purchaseComplete");
        // The object can be gone while its scene is still loaded, so the unloading is awaited on
        // its own. A later purchase then starts without the last one's scene.
        EXPECT_TRUE(Time.RunUntil([&] { return !Player->Scenes().IsLoaded("PurchaseComplete"); }));
        EXPECT_FALSE(Player->Shows("productDetail"));
        return item;
    }

    // Finds the first of today's cards whose tier is locked or open, as asked. The cast is used
    // unchecked, so StoreCards must hold nothing but StoreCard products. The throw ends the test
    // when no card fits.
    StoreCardPtr DailyCard(bool locked) {
        for (const StoreProductPtr& product : Player->Get<StoreModel>().StoreCards.Value())
            if (auto card = std::dynamic_pointer_cast<StoreCard>(product); card->TierIsLocked == locked) return card;
        throw std::runtime_error("Today's cards have no such one");
    }

    // Plays one duel, which meets both conditions of the configured offer: MatchesPlayed reaches
    // 1, and the player returns to the dashboard from a finished match. It ends with the offer's
    // productDetail open by itself, so the caller has to close that before pressing what lies
    // under it.
    void EarnPrivateOffer() {
        Player->Press("tabHome");
        EXPECT_FALSE(Player->Shows("privateOffer"));
        DuelPlayer duel(Time, *Player);
        duel.Start();
        duel.PlayToResult();
        duel.Leave();
        Player->WaitFor("productDetail");
    }

    // Declared before the client, and so destroyed after it: the client keeps a reference to this
    // world until its own end.
    World Time;
    // Optional only so that the constructor can configure the world first; it is filled for the
    // whole life of a Shopper.
    std::optional<Client> Player;
};

// Names a cell by the card's id and not by its place in the list, so card 12 is "storeCard12"
// wherever it stands.
std::string CellOf(const StoreCardPtr& card) {
    return "storeCard" + std::to_string(card->GameCard->CardId());
}

// Leaves 90 gems, on which the next two steps of the journey rely. The coins cost 20 gems, from
// 110 to 90, and the 400 bought bring the bar to 500, so 100 coins were there before.
void BuyAPackAndCoins(Shopper& shopper) {
    Client& player = *shopper.Player;
    shopper.Choose("productT1_Packs_1");
    player.Save("store_pack_detail");
    player.Press("productDetail > buy");
    EXPECT_EQ(shopper.Collect("purchase_pack"), "×1 StandardPack");
    EXPECT_EQ(shopper.Balance(Currency::GlintGems), 110);

    player.Press("currenciesBar > coins");
    player.Save("store_coins_and_energy");
    // Remembered to show that a purchase and the refresh after it leave the list where the player
    // had scrolled it.
    const QPointF place = player.CentreOf(player.WaitFor("productCoins_1"));
    player.Press("productCoins_1");
    player.Save("store_coins_detail");
    player.Press("productDetail > buy");
    EXPECT_EQ(shopper.Collect("purchase_coins"), "×400 GlintCoins");
    EXPECT_EQ(player.TextOf("currenciesBar > coins"), "500");
    EXPECT_EQ(player.TextOf("currenciesBar > gems"), "90");
    EXPECT_EQ(player.CentreOf(player.WaitFor("productCoins_1")), place);
}

// Tries two purchases that must not go through: one for which 90 gems are too few, and one for
// real money that the player cancels. The same 90 gems at the end show that neither was booked.
void BeRefused(Shopper& shopper) {
    Client& player = *shopper.Player;
    shopper.Choose("productCoins_3");
    player.Press("productDetail > buy");
    player.WaitFor("StoreRedirectPopup");
    player.Save("store_low_on_gems");
    player.Press("StoreRedirectPopup > close");
    EXPECT_FALSE(player.Shows("productDetail"));

    shopper.Choose("productGems_2");
    player.WaitFor("checkoutSheet");
    player.Save("store_real_money");
    player.Press("checkoutCancel");
    player.WaitUntilGone("checkoutSheet");
    // The cancelled checkout has to release the loading overlay without an error toast, since
    // changing one's mind is no failure.
    EXPECT_TRUE(shopper.Time.RunUntil([&] { return !shopper.IsLoading(); }));
    EXPECT_FALSE(player.Shows("toast"));
    EXPECT_EQ(shopper.Balance(Currency::GlintGems), 90);
}

void WatchAVideo(Shopper& shopper) {
    // For the daily card; the refresh after this purchase brings them in.
    shopper.Time.Backend().Parts().Wallet.Add(shopper.Player->PlayerId(), Currency::GlintGems, 2000);
    shopper.Choose("productGems_Video");
    shopper.Player->WaitFor("rewardedVideo");
    EXPECT_EQ(shopper.Collect("purchase_gems"), "×10 Gems");
    // The 90 gems left by the earlier steps, the 2000 added above and the video's 10.
    EXPECT_EQ(shopper.Balance(Currency::GlintGems), 2100);
    EXPECT_TRUE(shopper.Player->Shows("productGems_Video > cooldown"));
    EXPECT_FALSE(shopper.Player->CanPress("productGems_Video"));
}

// A locked card only tells which tier to reach, so nothing has to be undone before the open one is
// chosen.
void BuyADailyCard(Shopper& shopper) {
    Client& player = *shopper.Player;
    shopper.Choose(CellOf(shopper.DailyCard(true)));
    EXPECT_THAT(player.TextOf("popupText"), HasSubstr("Reach tier"));
    player.Save("store_locked_card");

    const StoreCardPtr card = shopper.DailyCard(false);
    shopper.Choose(CellOf(card));
    player.Press("cardDetail > buyCopies");
    EXPECT_EQ(shopper.Collect("purchase_card"), "×1 GameCard");
    // A quantity of exactly 1 holds only because this player has never owned the card.
    EXPECT_EQ(player.Get<InventoryModel>().GetGameCard(card->GameCard->CardId())->Quantity(), 1);
    // The card was fetched before the purchase and still has the old quantity, so the cell must
    // show one less: with 5 available, "×4 left".
    EXPECT_EQ(player.TextOf(CellOf(card) + " > copiesLeft"), fmt::format("×{} left", card->AvailableQuantity - 1));
}

// Follows the offer from the detail page that opens by itself, through the widget on the home page
// and its section in the store, to its end. The offer lasts 1440 minutes, which is 24 hours, so
// the countdown reads 23h 59m soon after it starts.
void SeeAPrivateOfferComeAndGo(Shopper& shopper) {
    Client& player = *shopper.Player;
    shopper.EarnPrivateOffer();
    player.Save("store_offer_detail");
    EXPECT_THAT(player.TextOf("productDetail > countdown"), HasSubstr("ENDS IN 23h 59m"));
    player.Press("productDetail > close");
    EXPECT_THAT(player.TextOf("privateOffer"), HasSubstr("8 PACKS"));
    player.Save("store_offer_widget");
    {
        // The same bundle listed again without its end: the widget counts on to the end it knows.
        auto& store = player.Get<StoreModel>();
        const StoreProducts listed = store.RealMoneyStoreProducts.Value();
        StoreProducts endless;
        for (const StoreProductPtr& product : listed) {
            const auto bundle = std::dynamic_pointer_cast<const WelcomeBundle>(product);
            if (!bundle) {
                endless.push_back(product);
                continue;
            }
            // Copied because the listed products are shared: clearing the end on the original
            // would change the list that is put back below.
            auto copy = std::make_shared<WelcomeBundle>(*bundle);
            copy->ExpirationDateTime.reset();
            endless.push_back(copy);
        }
        store.RealMoneyStoreProducts.Set(endless);
        shopper.Time.Run(0.2s);
        EXPECT_TRUE(player.Shows("privateOffer > countdown"));
        EXPECT_THAT(player.TextOf("privateOffer > countdown"), HasSubstr("23h 59m"));
        // Brings the real end back, so that the steps after this one see the offer as the backend
        // listed it.
        store.RealMoneyStoreProducts.Set(listed);
    }
    player.Press("privateOffer");
    EXPECT_EQ(player.TextOf("productDetail > multiplier"), "5x");
    EXPECT_EQ(player.TextOf("productDetail > priceBeforeDiscount"), "$49.95");
    player.PressBack();
    {
        // Sold for gems, a bundle has no price before its discount, and strikes through none of the last one's.
        StoreProductPtr listed;
        for (const StoreProductPtr& product : player.Get<StoreModel>().RealMoneyStoreProducts.Value())
            if (std::dynamic_pointer_cast<const WelcomeBundle>(product)) listed = product;
        // A failed ASSERT leaves this function only and not the whole test. Nothing in the journey
        // comes after this step, so no later step runs on a half-finished state.
        ASSERT_TRUE(listed);
        auto forGems = std::make_shared<WelcomeBundle>(*std::dynamic_pointer_cast<const WelcomeBundle>(listed));
        forGems->PurchasePrice = VirtualCurrencyPrice{.Price = 50, .Currency = Currency::GlintGems};
        // Opens the detail page directly, as the store itself lists this bundle for real money.
        // The page last showed $49.95 as the price before discount, which would still be visible
        // if the text were not cleared.
        player.Get<GenericStoreProductDetailModel>("Dashboard").RequestDetail.Execute(forGems);
        player.WaitFor("productDetail > multiplier");
        EXPECT_FALSE(player.Shows("productDetail > priceBeforeDiscount"));
        player.PressBack();
    }

    player.Press("tabStore");
    player.ScrollTo("storeList", "sectionWelcomeBundles");
    player.Save("store_offer");
    // The full length of the offer, so it has certainly run out. It must then leave the open store
    // and, after the back key, the home page too.
    shopper.Time.Skip(24h);
    player.WaitUntilGone("productWelcomeBundle_1");
    player.PressBack();
    player.WaitUntilGone("storePage");
    player.WaitUntilGone("privateOffer");
}

// The order is fixed: BeRefused expects the 90 gems that the first step leaves, and WatchAVideo
// adds the gems that pay for the daily card. The offer comes last, as it skips a whole day and
// needs the player's first match.
TEST(Journey, Store) {
    Shopper shopper;
    shopper.Player->Save("store");
    BuyAPackAndCoins(shopper);
    BeRefused(shopper);
    WatchAVideo(shopper);
    BuyADailyCard(shopper);
    SeeAPrivateOfferComeAndGo(shopper);
}

TEST(Store, TheDailyGiftComesBackAndAOneTimeOfferDoesNot) {
    Shopper shopper;
    Client& player = *shopper.Player;
    // Empties the gems. The balance is still 0 after both products, so neither of them costs or
    // gives any.
    shopper.Time.Backend().Parts().Wallet.Spend(player.PlayerId(), Currency::GlintGems, 100);
    // The store's tab calls while something free is there to take.
    const auto storeCalls = [&] { return player.WaitFor("tabStore").property("callToAction").toBool(); };
    EXPECT_TRUE(storeCalls());
    for (const std::string product : {"productCoins_Starter", "productCoins_Daily"}) {
        shopper.Choose(product);
        player.Press("productDetail > buy");
        shopper.Collect();
    }
    EXPECT_EQ(shopper.Balance(Currency::GlintGems), 0);
    // The starter gives 1500 of these, as the test of a failing purchase shows, which leaves 200
    // for the opening balance and the daily gift together.
    EXPECT_EQ(shopper.Balance(Currency::GlintCoins), 1700);
    EXPECT_FALSE(player.CanPress("productCoins_Daily"));
    EXPECT_FALSE(storeCalls());
    player.Save("store_cooldown");

    // One day later the daily gift can be pressed and the tab calls again, while the starter,
    // which was sold once, is no longer listed at all.
    shopper.Time.Skip(24h);
    EXPECT_TRUE(shopper.Time.RunUntil([&] { return player.CanPress("productCoins_Daily"); }));
    EXPECT_TRUE(storeCalls());
    EXPECT_FALSE(player.Shows("productCoins_Starter"));
}

TEST(Store, TheDailyCardsChangeAtMidnightWhileTheStoreShowsThem) {
    Shopper shopper;
    Client& player = *shopper.Player;
    // Reads the model and not the screen, as cells outside the visible part of the list may not be
    // shown. The order counts too when two days are compared.
    const auto todaysCards = [&] {
        std::vector<std::string> cells;
        for (const StoreProductPtr& product : player.Get<StoreModel>().StoreCards.Value())
            cells.push_back(CellOf(std::dynamic_pointer_cast<StoreCard>(product)));
        return cells;
    };
    const std::vector<std::string> yesterdays = todaysCards();
    player.ScrollTo("storeList", "newCardsIn");
    // Nothing else on this store's shelves ends at midnight.
    const DateTime midnight = std::chrono::ceil<std::chrono::days>(Time::UtcNow());
    // Skips to two seconds before midnight and then runs three, so midnight passes while the store
    // is open and running. One second into the new day the countdown reads 23h 59m again.
    shopper.Time.Skip(midnight - Time::UtcNow() - 2s);
    shopper.Time.Run(3s);
    player.Save("store_new_cards");
    const std::vector<std::string> todays = todaysCards();
    ASSERT_NE(todays, yesterdays);
    EXPECT_THAT(player.TextOf("newCardsIn"), HasSubstr("23h 59m"));
    // The model having changed is not enough; each new card must also have its cell in the list.
    for (const std::string& cell : todays) {
        player.ScrollTo("storeList", cell);
        EXPECT_TRUE(player.Shows(cell)) << cell;
    }
}

TEST(Store, APurchaseThatFailsLeavesTheGamePlayable) {
    Shopper shopper;
    shopper.Time.AllowError("Failed to purchase product");
    shopper.Choose("productCoins_Starter");
    // Stopped only once the detail page is open, so that it is the purchase itself that fails.
    shopper.Time.StopBackend();
    shopper.Player->Press("productDetail > buy");
    shopper.Player->WaitFor("toast");
    EXPECT_FALSE(shopper.IsLoading());

    shopper.Time.StartBackend();
    // Pressed again without choosing the product anew: the failure must leave the detail page open
    // and its button working.
    shopper.Player->Press("productDetail > buy");
    EXPECT_EQ(shopper.Collect(), "×1500 GlintCoins");
}

TEST(Store, NoFailedWayOfBuyingLeavesTheOverlayUp) {
    Shopper shopper;
    Client& player = *shopper.Player;
    shopper.Time.AllowLoggedErrors();
    // Expects a toast with the overlay already down, and then starts the backend again. Each use
    // therefore needs its own StopBackend before it.
    const auto expectRefusal = [&] {
        player.WaitFor("toast");
        EXPECT_FALSE(shopper.IsLoading());
        player.WaitUntilGone("toast");
        shopper.Time.StartBackend();
    };
    shopper.Choose("productGems_Video");
    // The video has been started by now, so the failure strikes on the way to its reward.
    shopper.Time.StopBackend();
    expectRefusal();

    const StoreCardPtr card = shopper.DailyCard(false);
    // Hands the ads model a reward that it cannot grant, a card in place of gems. No toast is
    // awaited here, only that the overlay does not stay.
    player.Get<AdsModel>().GrantPlayerReward.Execute(PurchaseProductAdReward{card});
    EXPECT_FALSE(shopper.IsLoading()) << "a video buys no card";

    // Raises the client's own count and leaves the wallet alone, so that too few gems do not stop
    // the purchase before it reaches the stopped backend.
    player.Get<PlayerModel>().Gems.Set(9999);
    shopper.Choose(CellOf(card));
    shopper.Time.StopBackend();
    player.Press("cardDetail > buyCopies");
    expectRefusal();
}

TEST(Store, ThePurchaseSceneRefusesNothingAndGoesWhenNewerContentComes) {
    using enum PurchasedItem::Type;
    Shopper shopper;
    Client& player = *shopper.Player;
    auto& trigger = player.Get<PurchaseCompleteTriggerModel>("Dashboard");
    // Puts the overlay up first, as a real purchase does, because taking it down is the purchase
    // scene's duty for every content, even an empty one that it does not show.
    const auto publish = [&](const std::vector<PurchasedItem>& items) {
        player.Get<OverlayLoadingModel>().Active.Set(true);
        trigger.PurchaseCompleted.Set(std::make_shared<PurchaseContent>(items));
        shopper.Time.Run(1.5s);
        EXPECT_FALSE(shopper.IsLoading());
    };
    shopper.Time.AllowError("invalid PurchaseContent");
    publish({});
    EXPECT_FALSE(trigger.PurchaseCompleteSceneVisible.Value());
    EXPECT_FALSE(player.Scenes().IsLoaded("PurchaseComplete"));

    // A content that comes while another is shown takes that one away and is not shown itself.
    publish({{Gems, 1}});
    EXPECT_TRUE(trigger.PurchaseCompleteSceneVisible.Value());
    // Set directly and not through publish, which would put the overlay up again while the first
    // content is still on screen.
    trigger.PurchaseCompleted.Set(std::make_shared<PurchaseContent>(std::vector<PurchasedItem>{{GlintCoins, 5}}));
    shopper.Time.Run(1.5s);
    EXPECT_FALSE(trigger.PurchaseCompleteSceneVisible.Value());
    EXPECT_FALSE(player.Scenes().IsLoaded("PurchaseComplete"));

    publish({{Energy, 12}, {GlintCoins, 30}, {PremiumPack, 2}});
    EXPECT_TRUE(trigger.PurchaseCompleteSceneVisible.Value());
    // The packs are shown first although they are listed last, and the coins follow. The back key
    // then closes the scene with the energy still unseen.
    EXPECT_EQ(player.TextOf("purchaseComplete > amount"), "×2");
    EXPECT_FALSE(player.CanPress("purchaseComplete > next"));
    player.Press("purchaseComplete > next");
    EXPECT_EQ(player.TextOf("purchaseComplete > amount"), "×30");
    player.PressBack();
    player.WaitUntilGone("purchaseComplete");
    EXPECT_FALSE(trigger.PurchaseCompleteSceneVisible.Value());
    EXPECT_TRUE(player.Shows("storePage"));

    // The same content bought again is another purchase.
    for (int purchase = 0; purchase < 2; ++purchase) {
        // Each round makes a new content with equal items, so the scene must not take equal items
        // for something already shown.
        publish({{GlintCoins, 30}});
        EXPECT_TRUE(trigger.PurchaseCompleteSceneVisible.Value()) << purchase;
        player.PressBack();
        player.WaitUntilGone("purchaseComplete");
    }
}

TEST(Store, APurchaseShowsWhatCanBeShownOfItsGrantOrElseOfItsProduct) {
    using enum ContentItemType;
    Shopper shopper;
    Client& player = *shopper.Player;
    auto& store = player.Get<StoreModel>();
    auto& trigger = player.Get<PurchaseCompleteTriggerModel>("Dashboard");
    // Reports a finished purchase to the store without buying anything, steps through the scene,
    // and returns the amounts shown, parted by spaces. The check after each press matters for the
    // last item, whose press closes the scene and leaves no text to read.
    const auto shown = [&](const PurchaseResult& result) {
        store.PurchaseCompleted.Execute(result);
        EXPECT_TRUE(shopper.Time.RunUntil([&] { return trigger.PurchaseCompleteSceneVisible.Value(); }));
        shopper.Time.Run(1.5s);
        std::string items = player.TextOf("purchaseComplete > amount");
        while (player.CanPress("purchaseComplete > next")) {
            player.Press("purchaseComplete > next");
            shopper.Time.Run(0.5s);
            if (player.Shows("purchaseComplete")) items += ' ' + player.TextOf("purchaseComplete > amount");
        }
        player.WaitUntilGone("purchaseComplete");
        return items;
    };
    // A copy, so that the content given to it below does not change the product on the store's
    // shelf. The first main product must be a GenericStoreProduct, as the cast is not checked.
    const auto product = std::make_shared<GenericStoreProduct>(
        *std::dynamic_pointer_cast<GenericStoreProduct>(store.MainStoreProducts.Value().front()));

    // Without the list of what was granted, the product's own content stands for it.
    const std::string range = "PurchaseContent.Item does not support Range amount.";
    const std::string cards = "Unable to create PurchaseContent.Item from ContentItem with type BrownCards";
    shopper.Time.AllowError(range);
    shopper.Time.AllowError(cards);
    // Only the energy can be shown, having one fixed amount, 10 to 10. The cards have a type that
    // the scene does not know and the packs a range, 1 to 3, so each logs its error once and is
    // left out.
    product->Content = {{Energy, {10, 10}}, {BrownCards, {5, 5}}, {PremiumPack, {1, 3}}};
    EXPECT_EQ(shown(SuccessfulGenericStoreProductPurchase{product, std::nullopt}), "×10");
    EXPECT_EQ(shopper.Time.CountMessages(range), 1);
    EXPECT_EQ(shopper.Time.CountMessages(cards), 1);

    // A currency that the game does not know is left out, and the rest is shown.
    const std::string unknown = "invalid currency code XX";
    shopper.Time.AllowError(unknown);
    player.Get<CatalogModel>().CatalogItems.push_back(
        {.ItemId = "OddBundle", .Bundle = CatalogItemBundle{.BundledVirtualCurrencies = {{"GC", 100}, {"XX", 5}}}});
    // The grant now takes precedence over the product's content, which would have given "×10"
    // again. Of the bundle's two currencies only the 100 GC are shown.
    EXPECT_EQ(shown(SuccessfulGenericStoreProductPurchase{product, std::vector{ItemInstance{.ItemId = "OddBundle"}}}),
              "×100");
    EXPECT_EQ(shopper.Time.CountMessages(unknown), 1);
}

TEST(Store, TheBackKeyAsTheGiftsLeaveClosesWhatLiesUnder) {
    Shopper shopper;
    Client& player = *shopper.Player;
    player.Press("tabHome");
    player.Press("settings");
    player.WaitFor("settingsDialog");
    player.Get<PurchaseCompleteTriggerModel>("Dashboard")
        .PurchaseCompleted.Set(
            std::make_shared<PurchaseContent>(std::vector<PurchasedItem>{{PurchasedItem::Type::Gems, 50}}));
    // The only item, so this press starts the scene's leaving, and the back key comes while it is
    // still on its way out. The key must reach the settings under it, which then have one second
    // to close.
    player.Press("purchaseComplete > next");
    player.PressBack();
    player.WaitUntilGone("purchaseComplete");
    player.WaitUntilGone("settingsDialog", 1s);
}

TEST(Store, AFirstVideoThatLoadsAfterTheProductsIsOfferedAtOnce) {
    // Built without a Shopper, which would have opened the store before the video could be marked
    // as not loaded.
    World time;
    time.SkipTutorial();
    Client player(time);
    player.SignInAsGuest();
    player.WaitForScene("Dashboard");
    // As on a phone whose first video is still loading when the store gets its products.
    AdsModel& ads = player.Get<AdsModel>();
    ads.AdLoaded.Set(false);
    player.Press("tabStore");
    player.ScrollTo("storeList", "productGems_Video");
    const auto adState = [&] {
        return player.WaitFor("productGems_Video > watchAd").property("adState").toString().toStdString();
    };
    EXPECT_EQ(adState(), "NoAdAvailable");

    // Only the ads model changes here, so the button must follow it without the store fetching its
    // products again.
    ads.AdLoaded.Set(true);
    time.Run(0.1s);
    EXPECT_EQ(adState(), "AdAvailable") << "with the same products";
    player.Save("store_video_loaded");
}

TEST(Store, ShowsAllItsSectionsInSpanishOnASmallScreen) {
    using enum StoreCategory;
    Shopper shopper;
    Client& player = *shopper.Player;
    player.Resize(375, 667);
    Translations::SetLanguage("es");
    // Without an offer there would be no welcome bundle to fill the first of the sections checked
    // below.
    shopper.EarnPrivateOffer();
    player.Save("store_es_offer_detail");
    player.Press("productDetail > close");
    player.Press("tabStore");
    player.WaitFor("sectionWelcomeBundles");
    for (const StoreCategory category : {WelcomeBundles, SpecialOffers, Packs, Cards, Gems, GlintCoins, Energy}) {
        // Asks for the scroll as the currencies bar does, by category, so this also checks that
        // each category leads to its own section.
        player.Get<PlayerCurrenciesBarModel>("Dashboard").QueuedStoreCategoryScroll.Set(category);
        player.Save("store_es_" + ToString(category));
        EXPECT_TRUE(player.Shows("section" + ToString(category))) << ToString(category);
    }
    player.ScrollTo("storeList", "productT1_Packs_4");
    player.Save("store_es_ten_packs");
    shopper.Choose("productT1_Packs_2");
    player.Save("store_es_pack_detail");
    player.Press("productDetail > buy");
    EXPECT_EQ(shopper.Collect("purchase_es_pack"), "×1 PremiumPack");
}

} // namespace
} // namespace qd
