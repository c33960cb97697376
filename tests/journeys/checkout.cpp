/*
 * Takes a simulated player through real-money purchases in the store and compares what the screen
 * shows with what the backend holds. A shared fixture owns the world and one client; its helpers
 * open the store, read the checkout sheet and step through the scene that shows what was bought.
 * The main journey chains three steps on one fixture, each starting from the page and the
 * purchases that the step before left behind. The other tests build a fresh fixture each, to look
 * at how prices are written, cancelling, a stopped backend and a redemption whose answer is lost.
 */
#include <gmock/gmock.h>

#include "domain/player/player_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "journeys/support/duel_player.h"
#include "local_backend/net/http_message.h"
#include "local_backend/services.h"
#include "platform/engine/translations.h"
#include "platform/services/billing/local_checkout.h"
#include "services/store/store_model.h"

namespace qd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A new player in the store, with two private offers of separate groups that the first duel starts.
struct Buyer {
    Buyer() {
        Time.SkipTutorial();
        Time.OverrideConfig("gameStartConfiguration", R"({"useNetworking": false})");
        // Both offers share the trigger and the condition of one played match, so a single duel
        // starts the two together. Rookie is the one that opens by itself after the duel, while
        // Captain stays to be bought from the store.
        Time.OverrideConfig("privateOffersConfig", R"({"privateOffers": [
            {"privateOfferId": "Captain", "catalogItemPlayFabId": "WelcomeBundle_1", "offerDurationInMinutes": 1440,
             "privatePurchaseOfferGroupId": "Captain", "eventTrigger": "PlayerReturnedToDashboardFromFinishedMatch",
             "playerStatPreconditions": [{"statName": "MatchesPlayed", "statValue": 1}]},
            {"privateOfferId": "Rookie", "catalogItemPlayFabId": "WelcomeBundle_3", "offerDurationInMinutes": 1440,
             "privatePurchaseOfferGroupId": "Rookie", "eventTrigger": "PlayerReturnedToDashboardFromFinishedMatch",
             "playerStatPreconditions": [{"statName": "MatchesPlayed", "statValue": 1}]}]})");
        Player.emplace(Time);
        Player->SignInAsGuest();
        Player->WaitForScene("Dashboard");
    }

    int Balance(Currency currency) { return Time.Backend().Parts().Wallet.Balance(Player->PlayerId(), currency); }
    bool IsLoading() { return Player->Get<OverlayLoadingModel>().Active.Value(); }

    // Needs the dashboard's tabs in reach. The cell is pressed as well as scrolled to: a product
    // opens its checkout, while a section such as sectionWelcomeBundles leaves the choice of
    // product to the caller.
    void OpenStoreAt(const std::string& cell) {
        Player->Press("tabStore");
        Player->WaitFor("storePage");
        Player->ScrollTo("storeList", cell);
        Player->Press(cell);
    }

    /// From the store, until the private offer that the first duel opens shows.
    void PlayTheDuelThatOpensTheOffers() {
        Player->PressBack();
        Player->WaitUntilGone("storePage");
        DuelPlayer duel(Time, *Player);
        duel.Start();
        duel.PlayToResult();
        duel.Leave();
        Player->WaitFor("productDetail");
    }

    /// Waits for the checkout, and tells what it offers.
    std::string Checkout(const std::string& picture = {}) {
        Player->WaitFor("checkoutSheet");
        Time.Run(0.5s);
        if (!picture.empty()) Player->Save(picture);
        EXPECT_TRUE(IsLoading()) << "the purchase waits under the overlay";
        // The sheet stays open, so the caller has to buy or cancel next. Name and price are joined
        // by one space, as in "Pouch of gems $4.99".
        return Player->TextOf("checkoutProduct") + ' ' + Player->TextOf("checkoutPrice");
    }

    /// Steps through the purchase-complete scene, and tells each thing it showed.
    std::vector<std::string> Collect(const std::string& picture = {}) {
        std::vector<std::string> items;
        // Holds when another item can be stepped past or the scene is gone, so the wait after the
        // last item ends too.
        const auto next = [&] {
            return Player->CanPress("purchaseComplete > next") || !Player->Shows("purchaseComplete");
        };
        // Not the condition above: the scene may not show yet when the purchase has just been
        // confirmed, so that one would hold at once and nothing would be collected.
        EXPECT_TRUE(Time.RunUntil([&] { return Player->CanPress("purchaseComplete > next"); }));
        while (Player->Shows("purchaseComplete") && items.size() < 10) {
            Time.Run(1.5s);
            if (items.empty() && !picture.empty()) Player->Save(picture);
            items.push_back(Player->TextOf("purchaseComplete > amount") + ' ' +
                            Player->WaitFor("purchaseComplete").property("itemType").toString().toStdString());
            Player->Press("purchaseComplete > next");
            Time.Run(0.3s);
            EXPECT_TRUE(Time.RunUntil(next));
        }
        EXPECT_TRUE(Time.RunUntil([&] { return !Player->Scenes().IsLoaded("PurchaseComplete"); }));
        EXPECT_FALSE(IsLoading());
        return items;
    }

    // Lists the player's receipts oldest first, with item_id settling equal times. A receipt not
    // yet redeemed gives redeemed 0, a redeemed one 1.
    std::vector<Json> Receipts() {
        return Time.Backend().Parts().Database.Rows("SELECT item_id, redeemed_at IS NOT NULL AS redeemed "
                                                    "FROM receipts WHERE player = ? ORDER BY issued_at, item_id",
                                                    Player->PlayerId());
    }

    /// Premium packs in the backend's inventory, open or not.
    int PremiumPacks() {
        int uses = 0;
        // An instance counts for its uses, not as one: instances with 2 and 8 uses make 10.
        for (const auto& instance : Time.Backend().Parts().Inventory.Of(Player->PlayerId()))
            if (instance.Item->Id == "T1_PremiumPack") uses += instance.Uses;
        return uses;
    }

    // A key without a value gives a null Json. Looking up a list in it yields another null of size
    // 0, so a RunUntil on the size goes on waiting instead of failing.
    Json History(const std::string& key) {
        const auto history = Time.Backend().Parts().UserData.Get(Player->PlayerId(), key);
        return history ? Json::parse(*history) : Json();
    }

    Json OffersHistory() { return History("privateOffersHistory"); }

    // Declared before the client, so it is destroyed after it. The client is optional so that a
    // test can end it and start another in the same world.
    World Time;
    std::optional<Client> Player;
};

void CancelAndThenBuyGems(Buyer& buyer) {
    Client& player = *buyer.Player;
    const int gems = buyer.Balance(Currency::GlintGems);
    buyer.OpenStoreAt("productGems_2");
    EXPECT_EQ(buyer.Checkout("checkout_gems"), "Pouch of gems $4.99");
    player.Press("checkoutCancel");
    player.WaitUntilGone("checkoutSheet");
    EXPECT_TRUE(buyer.Time.RunUntil([&] { return !buyer.IsLoading(); }));
    buyer.Time.Run(1s);
    EXPECT_FALSE(player.Shows("toast"));
    EXPECT_FALSE(player.Scenes().IsLoaded("PurchaseComplete"));
    EXPECT_TRUE(player.Shows("storePage"));
    // Nothing waits to be brought up to date after a cancelled purchase.
    const int refreshes = buyer.Time.CountMessages("Player successfully refreshed");
    player.Get<StoreModel>().RequestUpdateAfterSuccessfulPurchase.Execute();
    buyer.Time.Run(1s);
    EXPECT_EQ(buyer.Time.CountMessages("Player successfully refreshed"), refreshes);

    player.Press("productGems_2");
    buyer.Checkout();
    player.Press("checkoutBuy");
    EXPECT_THAT(buyer.Collect("checkout_gems_bought"), ElementsAre("×450 Gems"));
    EXPECT_EQ(buyer.Balance(Currency::GlintGems), gems + 450);
    EXPECT_TRUE(buyer.Time.RunUntil([&] { return player.Get<PlayerModel>().Gems.Value() == gems + 450; }));
}

void BuyThePrivateOfferThatOpens(Buyer& buyer) {
    Client& player = *buyer.Player;
    buyer.PlayTheDuelThatOpensTheOffers();
    EXPECT_THAT(player.TextOf("productDetail > buy"), HasSubstr("2.99"));
    const int coins = buyer.Balance(Currency::GlintCoins);
    player.Press("productDetail > buy");
    EXPECT_EQ(buyer.Checkout("checkout_private_offer"), "Rookie's welcome $2.99");
    player.Press("checkoutBuy");
    EXPECT_THAT(buyer.Collect("checkout_private_offer_bought"),
                ElementsAre("×2 PremiumPack", "×160 Gems", "×1000 GlintCoins", "×60 Energy"));
    EXPECT_FALSE(player.Shows("productDetail"));
    EXPECT_EQ(buyer.Balance(Currency::GlintCoins), coins + 1000);
    EXPECT_TRUE(buyer.Time.RunUntil([&] { return buyer.OffersHistory()["PurchasedPrivateOffers"].size() == 1; }));
}

// Rests on the step before: the duel there has started the Captain offer, and Rookie has been
// bought, so its bundle must be gone from the section while Captain's is still for sale.
void BuyTheWelcomeBundleOnSale(Buyer& buyer) {
    Client& player = *buyer.Player;
    buyer.OpenStoreAt("sectionWelcomeBundles");
    player.Save("checkout_welcome_bundles");
    EXPECT_FALSE(player.Shows("productWelcomeBundle_3")) << "the offer has been bought";
    const int gems = buyer.Balance(Currency::GlintGems);
    const int packs = buyer.PremiumPacks();
    player.Press("productWelcomeBundle_1");
    EXPECT_EQ(buyer.Checkout(), "Captain's welcome $9.99");
    player.Press("checkoutBuy");
    EXPECT_THAT(buyer.Collect(), ElementsAre("×8 PremiumPack", "×800 Gems", "×5000 GlintCoins", "×200 Energy"));
    EXPECT_EQ(buyer.Balance(Currency::GlintGems), gems + 800);
    EXPECT_EQ(buyer.PremiumPacks(), packs + 8);
    EXPECT_TRUE(buyer.Time.RunUntil([&] { return !player.Shows("productWelcomeBundle_1"); }));
}

TEST(Journey, Checkout) {
    Buyer buyer;
    CancelAndThenBuyGems(buyer);
    BuyThePrivateOfferThatOpens(buyer);
    BuyTheWelcomeBundleOnSale(buyer);

    // The cancelled checkout left no receipt, so Gems_2 is here once although its sheet was opened
    // twice.
    EXPECT_THAT(buyer.Receipts(), ElementsAre(Json{{"item_id", "Gems_2"}, {"redeemed", 1}},
                                              Json{{"item_id", "WelcomeBundle_3"}, {"redeemed", 1}},
                                              Json{{"item_id", "WelcomeBundle_1"}, {"redeemed", 1}}));
    EXPECT_TRUE(buyer.Time.RunUntil([&] { return buyer.OffersHistory()["PurchasedPrivateOffers"].size() == 2; }));
    EXPECT_EQ(buyer.OffersHistory()["PurchasedPrivateOffers"], Json::parse(R"(["Rookie", "Captain"])"));
    // The device's store accounts for what it sold: the game records and reports none of it.
    EXPECT_THAT(buyer.History("purchaseHistory").dump(), Not(HasSubstr("RealMoneyStore")));
    EXPECT_THAT(buyer.Player->AnalyticsEvents("transaction"), IsEmpty());
}

TEST(Checkout, APriceIsWrittenOneWayInThePlayersLanguage) {
    Buyer buyer;
    Client& player = *buyer.Player;
    // The store wrote its prices in English at sign-in.
    Translations::SetLanguage("es");
    // Reads the price where it is offered and again on the sheet, which must end with the same
    // text, then cancels so that the next price can be tried.
    const auto expectOnePrice = [&](const std::string& shown, const std::string& price) {
        EXPECT_THAT(player.TextOf(shown), HasSubstr(price)) << shown;
        player.Press(shown);
        EXPECT_THAT(buyer.Checkout(), testing::EndsWith(" " + price));
        player.Press("checkoutCancel");
        player.WaitUntilGone("checkoutSheet");
        EXPECT_TRUE(buyer.Time.RunUntil([&] { return !buyer.IsLoading(); }));
    };
    // Opened step by step instead of with OpenStoreAt, which would press the product before its
    // price could be read.
    player.Press("tabStore");
    player.WaitFor("storePage");
    player.ScrollTo("storeList", "productGems_1");
    player.Save("checkout_es_store");
    expectOnePrice("productGems_1", "0,99 $");

    buyer.PlayTheDuelThatOpensTheOffers();
    player.Save("checkout_es_private_offer");
    expectOnePrice("productDetail > buy", "2,99 $");
    Translations::SetLanguage("en");
}

TEST(Checkout, TheBackKeyCancelsAndABackendThatIsGoneFailsWithAToast) {
    Buyer buyer;
    Client& player = *buyer.Player;
    player.Resize(375, 667);
    Translations::SetLanguage("es");
    buyer.OpenStoreAt("productGems_1");
    EXPECT_EQ(buyer.Checkout("checkout_es_small"), "Puñado de gemas 0,99 $") << "as Spanish writes a price";
    player.PressBack();
    player.WaitUntilGone("checkoutSheet");
    EXPECT_TRUE(buyer.Time.RunUntil([&] { return !buyer.IsLoading(); }));
    EXPECT_TRUE(player.Shows("storePage")) << "the back key closed the checkout alone";

    buyer.Time.AllowError("Failed to purchase product");
    player.Press("productGems_1");
    buyer.Checkout();
    // Stopped only when the sheet is open, so that it is the purchase itself that fails and not
    // the way to it.
    buyer.Time.StopBackend();
    player.Press("checkoutBuy");
    player.WaitFor("toast");
    EXPECT_FALSE(buyer.IsLoading());
    buyer.Time.StartBackend();
    EXPECT_TRUE(buyer.Receipts().empty());
}

} // namespace
} // namespace qd

namespace qd {
namespace {

TEST(Checkout, APurchaseWhoseAnswerIsLostIsCompletedAtTheNextStart) {
    Buyer buyer;
    int redemptions = 0;
    // Counts the redemptions and loses the answer to the first alone: the backend carries it out,
    // but the client takes it as failed. Other requests pass untouched.
    buyer.Time.Backend().InjectFaults([&](const server::HttpRequest& request) {
        if (request.Path != "/hosted/RedeemReceipt") return server::Fault::None;
        return ++redemptions == 1 ? server::Fault::LoseAnswer : server::Fault::None;
    });
    buyer.Time.AllowError("Failed to purchase product");
    const int gems = buyer.Balance(Currency::GlintGems);
    buyer.OpenStoreAt("productGems_2");
    buyer.Checkout();
    buyer.Player->Press("checkoutBuy");
    buyer.Player->WaitFor("toast");
    EXPECT_EQ(buyer.Balance(Currency::GlintGems), gems + 450) << "granted, though the answer was lost";
    EXPECT_EQ(buyer.Player->Get<LocalCheckout>().UnfinishedPurchases().size(), 1u) << "kept for the next start";

    // Restarts the game: the world and its backend stay, and the unfinished purchase is still
    // there for the new client, which reaches the dashboard without signing in again.
    buyer.Player.reset();
    buyer.Player.emplace(buyer.Time);
    buyer.Player->WaitForScene("Dashboard");
    EXPECT_THAT(buyer.Collect("checkout_completed_at_next_start"), ElementsAre("×450 Gems"));
    // One redemption before the restart and one after it. The second still shows the gems to the
    // player, yet grants nothing more: had there been 100 at first, both checks of the balance
    // would see 550.
    EXPECT_EQ(redemptions, 2);
    EXPECT_EQ(buyer.Balance(Currency::GlintGems), gems + 450) << "once";
    EXPECT_TRUE(buyer.Time.RunUntil([&] { return buyer.Player->Get<PlayerModel>().Gems.Value() == gems + 450; }));
    EXPECT_THAT(buyer.Player->Get<LocalCheckout>().UnfinishedPurchases(), IsEmpty());
}

} // namespace
} // namespace qd
