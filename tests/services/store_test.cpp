/*
 * Tests the store from raw items to the offers a player sees. Small JSON fragments are joined into
 * store and catalog items, which the creator turns into products and the unit helper then filters
 * and orders by purchases and time. Further tests check currency codes, log texts and default
 * prices, load tier stores through backends that answer at once or late, and draw the daily cards.
 * The daily cards depend on the date, so those tests move the fixed clock and refresh the offer
 * again.
 */
#include <set>

#include "platform/runtime/random.h"
#include "services/inventory/on_loan_cards_service.h"
#include "services/store/cards_store_unit.h"
#include "services/store/purchases.h"
#include "services/store/store_card_price_computer.h"
#include "services/store/store_exception.h"
#include "services/store/store_extensions.h"
#include "services/store/store_product_creator_service.h"
#include "services/store/store_unit_helper.h"
#include "services/store/store_units.h"
#include "services_fixture.h"
#include "support/mock_hosted_backend.h"
#include "support/player_cards.h"

namespace qd {
namespace {

// The fragments have no outer braces, so that several can be joined with commas before Item wraps
// them into one object.
constexpr const char* Coins = R"("contentItems":[{"contentItem":"GC","min":5,"max":5}])";
constexpr const char* Cell = R"("storeCategory":"Gems","storeProductWidth":"Wide")";

struct StoreProductsTest : ServicesTest {
    /// The texts are the members of the two custom-data objects.
    StoreItem Item(const std::string& id, const std::string& offer, const std::string& catalog = Coins,
                   CurrencyAmounts prices = {{"GG", 0}}) {
        // Making an item also adds its catalog entry, since a product needs both. A store item
        // meant to be unknown to the catalog has to be written out by hand.
        Catalog.CatalogItems.push_back({.ItemId = id, .CustomData = "{" + catalog + "}"});
        return {id, std::move(prices), "{" + offer + "}"};
    }

    // The members are appended directly to the common fragment, so they begin with a comma or are
    // empty. If the item is refused, at(0) throws and the test fails here.
    GenericStoreProductPtr Offer(const std::string& members) {
        const auto products = Helper.CreateStoreProducts({Item("coins", Cell + members)}, "MainStore");
        return std::dynamic_pointer_cast<GenericStoreProduct>(products.at(0));
    }

    // The helper below is constructed from the creator, so their order counts.
    const StoreProductCreatorService Creator{Catalog, ContentItems};
    const StoreUnitHelper Helper{Creator, Player, Clock};
};

// Ten items go in and two come out. Eight are broken, each in a different way, and each costs one
// line in the log but never the items after it.
TEST_F(StoreProductsTest, ABrokenItemCostsOnlyItself) {
    Sim.AllowError("Unable to");
    Sim.AllowError("Failed to load CatalogItem");
    const std::string coins = Coins;
    const std::vector<StoreItem> items{
        Item("lower case", R"("storeCategory":"gems","storeProductWidth":"Wide")"),
        Item("no width", R"("storeCategory":"Gems")"),
        Item("malformed", "oops"),
        Item("no content", Cell, ""),
        Item("no price", Cell, coins, {{"XX", 1}}),
        Item("no tier", Cell, coins + R"(,"isPackBundle":true)"),
        Item("no reveal", Cell, coins + R"(,"isDropContainer":true,"dropRevealType":"Crate")"),
        {"not in the catalog", {{"GG", 1}}, std::string("{") + Cell + "}"},
        Item("two prices", Cell, coins + R"(,"isPackBundle":true,"tier":3)", {{"GG", 10}, {"GC", 100}}),
        Item("video", std::string(Cell) + R"(,"watchAdToPurchase":true)", coins, {}),
    };
    const StoreProducts products = Helper.CreateStoreProducts(items, "MainStore");

    // Asserted, because the products are taken by index below.
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(Sim.CountMessages("Unable to create VirtualCurrency StoreProduct"), 8);
    // Each reader names what it could not read, before the item is given up.
    const std::pair<std::string, int> readers[]{
        {"Unable to create StoreItemData for item lower case. There is invalid or no value at all set for StoreItems's "
         "CustomData. Required property \"storeCategory\" is invalid or missing. Make sure everything is properly set "
         "on PlayFab",
         1},
        {"Unable to create StoreItemData for item no width. There is invalid or no value at all set for StoreItems's "
         "CustomData. Required property \"storeProductWidth\" is invalid or missing.",
         1},
        {"Unable to create StoreItemData for product malformed. Malformed JSON", 1},
        {"Unable to create CatalogItemData for item no content. There is invalid or no value at all set for "
         "CatalogItem's CustomData.. Make sure everything is properly set on PlayFab",
         1},
        {"Unable to create CatalogItemData for item no reveal. There is invalid or no value at all set for "
         "CatalogItem's CustomData.  Required property \"dropRevealType\" is invalid or missing.",
         1},
        {"Unable to create CatalogItemData for item not in the catalog", 0},
        {"Unable to create VirtualCurrency StoreProduct from PlayFab StoreItem no tier from store MainStore. There is "
         "invalid or no value at all set for CatalogItem's CustomData.  Required property \"tier\"",
         1},
        // Both readers are asked, also when the first has failed.
        {"Unable to create CatalogItemData for item", 2},
        {"Unable to create StoreItemData for", 3},
    };
    // Counts are of messages that contain the text, so the two shortest entries total what the
    // longer ones list singly: two unreadable catalog items and three unreadable store items. The
    // item missing from the catalog counts in neither, since there was nothing to read.
    for (const auto& [text, count] : readers) EXPECT_EQ(Sim.CountMessages(text), count) << text;
    EXPECT_EQ(std::dynamic_pointer_cast<PackBundle>(products[0])->Tier, 3);
    // The item costs 10 gems or 100 coins; coins come first in the order of currencies and win.
    EXPECT_TRUE(products[0]->PurchasePrice == PurchasePrice(VirtualCurrencyPrice{100, Currency::GlintCoins, {}}));
    EXPECT_TRUE(std::holds_alternative<WatchAdPrice>(products[1]->PurchasePrice));
    // A video instead of a price does not make a product free.
    EXPECT_FALSE(products[1]->IsFreeAndCurrentlyAvailable());
}

// Only purchases of the same item in the same store count, and of those the latest: bought 24
// hours ago with a period of 24 hours, it recharges exactly now. The purchase made now in another
// store would push that to tomorrow if it counted.
TEST_F(StoreProductsTest, RechargesAfterTheLatestPurchaseInTheSameStore) {
    const auto product = Offer(R"(,"RechargePeriodInHours":24)");
    Player.PurchaseHistory.Set({{{}, Clock.Now - 24h, "coins_MainStore"},
                                {{}, Clock.Now - 72h, "coins_MainStore"},
                                {{}, Clock.Now, "coins_T1Store"}});
    Helper.RefreshProducts({product});
    EXPECT_EQ(std::get<OnCooldown>(*product->RechargeState).RechargedAt, Clock.Now);

    // At the very moment of the recharge the product is still on cooldown; one second later it is
    // free.
    Clock.Now += 1s;
    Helper.RefreshProducts({product});
    EXPECT_TRUE(product->IsFreeAndCurrentlyAvailable());
}

TEST_F(StoreProductsTest, OffersGoWhenTheyExpireOrTheirGroupIsBought) {
    const StoreProducts products{Offer(R"(,"expirationDateTime":"2026-12-20T10:00:00Z")"),
                                 Offer(R"(,"purchaseGroupId":"g")"), Offer("")};
    // A purchase without a group closes none. The first offer expires exactly now and is still
    // shown, so nothing is removed yet.
    Player.PurchaseHistory.Set({{std::nullopt, Clock.Now, "other"}});
    EXPECT_EQ(Helper.RefreshProducts(products), products);

    Clock.Now += 1s;
    // Added without telling anyone: the refresh has to read the history itself. The group counts
    // although the purchase was of another product.
    Player.PurchaseHistory.EditSilently().push_back({"g", Clock.Now, "other"});
    EXPECT_THAT(Helper.RefreshProducts(products), testing::ElementsAre(products[2]));
}

// The currency to pay in is chosen by a fixed order and not by the lowest price, so 100 coins win
// over 10 gems. A price asked for in a currency the item lacks is logged and comes back empty,
// while an item with no known currency at all raises.
TEST_F(StoreProductsTest, APriceIsTakenInTheFirstCurrencyItHasAndNoOther) {
    using Creator = StoreProductCreatorService;
    const StoreItem item{"coins", {{"GG", 10}, {"GC", 100}}, "{}"};
    EXPECT_EQ(Creator::RequestedVirtualCurrencyForPurchase(item), Currency::GlintCoins);
    EXPECT_EQ(Creator::PriceInVirtualCurrency(item, Currency::GlintGems), 10);
    EXPECT_THROW(Creator::RequestedVirtualCurrencyForPurchase({"free", {{"XX", 1}}, "{}"}),
                 StoreException::NoCurrencySetForProduct);

    Sim.AllowError("Unable to create StoreProduct.");
    EXPECT_EQ(Creator::PriceInVirtualCurrency(item, Currency::Energy), std::nullopt);
    EXPECT_EQ(Sim.CountMessages("Unable to create StoreProduct. No value found in VirtualCurrency dictionary under key "
                                "EG for StoreItem coins.. Make sure StoreItem  in Store on PlayFab has properly set "
                                "price for currency: EG"),
              1);
}

TEST(StoreTexts, NameRequestsAndBrokenData) {
    const auto product = std::make_shared<GenericStoreProduct>(
        "Gems_2", RealMoneyPrice{"$4.99", 4.99, "USD"}, StoreItemData{}, CatalogItemData{}, "AndroidRealMoneyStore");
    const std::pair<PurchaseRequest, std::string> requests[]{
        {GenericProductRequest{product}, "Gems_2"},
        {GenericProductRequest{nullptr}, ""},
        {RealMoneyProductRequest{PurchaseOrigin::ProductDetail, product}, "Gems_2 from ProductDetail"},
    };
    for (const auto& [request, text] : requests) EXPECT_EQ(LogInfo(request), text);

    const StoreException::UnavailableStoreCategoryConfiguration category("Gems");
    EXPECT_EQ(
        category.Description(),
        "Failed to load StoreCategoryConfiguration under id Gems from scriptable object StoreCategoryConfigurations");
    EXPECT_THAT(category.Suggestion(), testing::StartsWith("Make sure the StoreCategoryConfiguration Gems has "));
    EXPECT_THAT(category.Suggestion(), testing::HasSubstr("object.Make sure that string id"));
}

TEST(StoreTexts, CurrencyCodesGoBothWaysAndAnyOtherRaises) {
    using namespace CurrencyExtensions;
    const std::vector<Currency> all = AllCurrencies();
    EXPECT_EQ(all, (std::vector{Currency::RealMoney, Currency::GlintCoins, Currency::GlintGems, Currency::Energy,
                                Currency::Fans}));
    const std::vector<std::string> codes{"RM", "GC", "GG", "EG", "FA"};
    // Both directions are checked with one table, so a code changed on one side only is noticed.
    for (std::size_t index = 0; index < all.size(); ++index) {
        EXPECT_EQ(ToPlayFabCurrencyCode(all[index]), codes[index]);
        EXPECT_EQ(CreateCurrencyFromPlayFabCode(codes[index]), all[index]);
    }
    // Codes are matched exactly: wrong case, an empty text and a leading blank are all refused,
    // and the error repeats the code as it was given.
    for (const std::string code : {"Gc", "", "XX", "gg", " GG"}) {
        try {
            CreateCurrencyFromPlayFabCode(code);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << code;
        } catch (const StoreException::InvalidCurrencyCode& error) {
            EXPECT_EQ(error.Description(), "Trying to create Currency from invalid currency code " + code + ".");
        }
    }
    // Five currencies are numbered from 0, so 5 is the first value outside the enumeration.
    EXPECT_THAT([] { ToPlayFabCurrencyCode(static_cast<Currency>(5)); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("currency")));
}

TEST(StoreCardPrices, PricesAndDailyCapsStartFromTheDefaultsOfTheirRarity) {
    const std::tuple<CardRarity, int, int> cases[]{{CardRarity::Brown, 5, 400},
                                                   {CardRarity::Green, 15, 200},
                                                   {CardRarity::Silver, 50, 100},
                                                   {CardRarity::Gold, 150, 50},
                                                   {CardRarity::Diamond, 500, 20}};
    for (const auto& [rarity, price, cap] : cases) {
        EXPECT_EQ(StoreCardsConfig::DefaultPriceForCardRarity(rarity), price);
        EXPECT_EQ(StoreCardsConfig::DefaultQuantityForCardRarity(rarity), cap);
    }
    EXPECT_THROW(StoreCardsConfig::DefaultPriceForCardRarity(static_cast<CardRarity>(5)), std::out_of_range);
    // The last argument is a quantity: 7 brown cards at the default of 5 each cost 35.
    EXPECT_EQ(StoreCardsConfig{}.Price(1, CardRarity::Brown, 7), 35);
}

TEST(StoreTexts, CategoriesAndWidthsAreTheirExactNames) {
    EXPECT_EQ(StoreCategoryExtensions::FromString("GlintCoins"), StoreCategory::GlintCoins);
    EXPECT_EQ(StoreProductWidthExtensions::FromString("Wide"), StoreProductWidth::Wide);
    // Names are neither trimmed nor matched without case, and an unknown one gives an empty result
    // instead of an exception.
    for (const std::string text : {"gems", " Gems", "", "Gems "})
        EXPECT_FALSE(StoreCategoryExtensions::FromString(text));
    for (const std::string text : {"wide", "Wide2", ""}) EXPECT_FALSE(StoreProductWidthExtensions::FromString(text));
}

// The refresh moves offers ahead of cards but keeps the order within the cards. The offer whose
// group was bought disappears.
TEST_F(StoreProductsTest, OffersStillOnSaleComeBeforeTheCards) {
    const CardConfigurations cards = CardConfigurations::Load();
    const LevelRequirementsConfiguration requirements = LevelRequirementsConfiguration::Load();
    const GameCardCreatorService creator{requirements, cards};
    // Each call makes a new store card around the same striker. The expectation compares pointers,
    // so the two can still be told apart.
    const auto card = [&] {
        const GameCardPtr striker = creator.CreateUnownedCardByCardId(cards.Strikers.at(0).CardId, 0, 0);
        return std::make_shared<StoreCard>(striker->PlayFabId(),
                                           VirtualCurrencyPrice{10, Currency::GlintGems, std::nullopt},
                                           StoreCategory::Cards, StoreProductWidth::Compact, striker, false, 1);
    };
    const StoreProductPtr first = card();
    const StoreProductPtr second = card();
    const GenericStoreProductPtr offer = Offer("");
    const GenericStoreProductPtr bought = Offer(R"(,"purchaseGroupId":"g")");
    Player.PurchaseHistory.Set({{"g", Clock.Now, "other"}});

    EXPECT_THAT(Helper.RefreshProducts({first, bought, offer, second}),
                testing::ElementsAre(StoreProductPtr(offer), first, second));
}

/// A backend whose stores are all empty, and that tells which ones were asked for.
struct StoresBackend final : MockHostedBackend {
    HostedTask<std::vector<StoreItem>> GetStoreItems(std::string storeId) override {
        Asked.push_back(std::move(storeId));
        // Completed before it is returned, so the caller receives a task that is already done.
        Completion<HostedResult<std::vector<StoreItem>>> done;
        done.Complete(std::vector<StoreItem>{});
        return done.GetTask();
    }

    std::vector<std::string> Asked;
};

// Nothing is requested before the unit is initialized. Afterwards each change of tier asks for its
// store, setting tier 2 again asks no second time, and tier 0 falls back to the store of tier 1.
TEST_F(StoreProductsTest, TheTierStoreLoadsTheStoreOfEachNewTierOnceTheStoreHasLoaded) {
    StoresBackend backend;
    StoreModel store;
    TierStore tiers{store, Player, Helper, backend};
    Player.Tier.Set(2);
    EXPECT_THAT(backend.Asked, testing::IsEmpty()) << "without the catalog, none of its products could be made";

    tiers.InitializeStoreUnit();
    Player.Tier.Set(2);
    Player.Tier.Set(4);
    Player.Tier.Set(0);
    Sim.Step(2);
    EXPECT_THAT(backend.Asked, testing::ElementsAre("T2Store", "T4Store", "T1Store"));
}

/// Answers each store when the test says.
struct LateStoresBackend final : MockHostedBackend {
    HostedTask<std::vector<StoreItem>> GetStoreItems(std::string storeId) override {
        // The first request for a store creates its open completion; the test finishes it later
        // through the same key, in the order it likes.
        return Pending[storeId].GetTask();
    }

    std::map<std::string, Completion<HostedResult<std::vector<StoreItem>>>> Pending;
};

TEST_F(StoreProductsTest, AnAnswerForAnEarlierTierNeverFillsTheStoreOfTheNextOne) {
    LateStoresBackend backend;
    StoreModel store;
    TierStore tiers{store, Player, Helper, backend};
    Player.Tier.Set(2);
    tiers.InitializeStoreUnit();
    // Now two requests are open. The newer one is answered first and the outdated one last, which
    // is the order that could overwrite the right products.
    Player.Tier.Set(3);
    backend.Pending["T3Store"].Complete(std::vector{Item("third", Cell)});
    backend.Pending["T2Store"].Complete(std::vector{Item("second", Cell)});
    Sim.Step(2);
    const StoreProducts& shown = store.TierStoreProducts.Value();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->PlayFabId, "third");
    // Else the second tier's offer would be sold through the third tier's store.
    EXPECT_EQ(std::dynamic_pointer_cast<GenericStoreProduct>(shown[0])->StoreUnitPlayFabId, "T3Store");
}

// The cards, their creator and the on-loan model come from the second base. Bases are constructed
// before members, so the unit can be built on them.
struct DailyCardsTest : ServicesTest, PlayerCards {
    // The service is needed only for its initialization; the tests then work with the on-loan
    // model.
    DailyCardsTest() { OnLoanCardsService(OnLoan, Creator).Initialize(); }

    // Draws the offer anew and returns its ids in order, so two calls can be compared.
    std::vector<std::string> Offered() {
        Unit.RefreshStoreOffer();
        std::vector<std::string> ids;
        for (const StoreProductPtr& product : Store.StoreCards.Value()) ids.push_back(product->PlayFabId);
        return ids;
    }

    // Refreshes too, so every call returns a card that reflects the current tier and purchases. It
    // throws when the offer is empty.
    StoreCardPtr FirstCard() {
        Unit.RefreshStoreOffer();
        return std::dynamic_pointer_cast<StoreCard>(Store.StoreCards.Value().at(0));
    }

    StoreCardsConfig Config;
    const StoreCardPriceComputer Prices{Config, Cards};
    StoreModel Store;
    Random Shared{7};
    CardsStoreUnit Unit{Store, Player, Config, Cards, OnLoan, Getter, Prices, Clock, Shared};
};

// The clock starts at 10:00, so 13 hours later it is 23:00 on the same day, and one more hour
// brings the next date.
TEST_F(DailyCardsTest, FollowTheDateAlone) {
    const auto today = Offered();
    Clock.Now += 13h;
    EXPECT_EQ(Offered(), today);
    Clock.Now += 1h;
    EXPECT_NE(Offered(), today);
}

// Six rules, of which the second repeats a card, the third asks for one that is on loan, the
// fourth for an unknown one and the fifth for tiers without cards. Each of these gets a random
// card in its place, so every day still has six different ones.
TEST_F(DailyCardsTest, ARuleThatCannotBeMetGivesARandomCard) {
    Cards.Strikers.at(0).PlayfabId = "first";
    // Puts the card renamed "first" on loan, which makes it unfit for sale.
    OnLoan.OnBoardingCards.EditSilently().push_back(Creator.CreateOnboardingCardByCardId2(Cards.Strikers.at(0).CardId));
    Config.StoreCardCalculationConfigs = {
        {{}, "", "", "Striker_105"}, {{}, "", "", "Striker_105"},     {{}, "", "", "first"},
        {{}, "", "", "unknown"},     {TierRange{90, 99}, "", "", ""}, {TierRange{1, 10}, "Keeper", "", ""},
    };
    // Twenty dates give twenty different draws, so the rules are tested against chance and not
    // against one lucky seed.
    for (int day = 0; day < 20; ++day, Clock.Now += 24h) {
        const auto ids = Offered();
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 6u);
        EXPECT_EQ(ids.at(0), "Striker_105");
        EXPECT_THAT(ids.at(5), testing::StartsWith("Keeper"));
        EXPECT_THAT(ids, testing::Each(testing::Not(testing::AnyOf("", "first"))));
    }
    // One repeated card a day makes 20, and three rules a day that find nothing make at least 60.
    EXPECT_EQ(Sim.CountMessages("Striker_105 )) already picked, use random card instead: "), 20);
    EXPECT_GE(Sim.CountMessages(" not available (non left), use random card instead: "), 60);
    EXPECT_GT(Sim.CountMessages(": first, tier: "), 0) << "an unfit card is logged as it is drawn, then drawn again";
}

TEST_F(DailyCardsTest, AreDrawnFromTheGamesChanceWhichTheClockThenSeeds) {
    // Moves the simulated time off a full second, so the milliseconds used as a seed below are not
    // zero.
    Sim.Run(1.234s);
    const auto today = Offered();
    const auto millisecond = std::chrono::floor<std::chrono::milliseconds>(Time::LocalNow()).time_since_epoch() % 1s;
    ASSERT_NE(millisecond, 0ms);
    // After the draw the shared source has been seeded again from the clock, so its next value
    // equals that of a new source with the same seed. No simulated time passes between the draw
    // and the reading of the clock.
    EXPECT_EQ(Shared.Value(), Random(static_cast<std::uint64_t>(millisecond.count())).Value());
    // The source now holds another state than at the first draw, and the cards are the same.
    EXPECT_EQ(Offered(), today) << "the date alone decides the cards, whatever the source held before";
}

// A card without an id is unfit. With none left, the draw has to end with an empty offer instead
// of trying again forever.
TEST_F(DailyCardsTest, ACatalogueWithoutFitCardsGivesNone) {
    for (auto& card : Cards.Strikers) card.PlayfabId.clear();
    for (auto& card : Cards.Keepers) card.PlayfabId.clear();
    EXPECT_TRUE(Offered().empty());
}

TEST_F(DailyCardsTest, AreCappedSinceMidnightAndLockedAboveThePlayersTier) {
    // One rule for tier 3 alone, so the player's tier decides whether the card is locked, not
    // which card is drawn.
    Config.StoreCardCalculationConfigs = {{TierRange{3, 3}, "", "", ""}};
    Player.Tier.Set(2);
    const StoreCardPtr before = FirstCard();
    EXPECT_TRUE(before->TierIsLocked);

    Player.Tier.Set(3);
    // The clock stands at 10:00. The 7 bought at 23:59 the evening before no longer count, nor do
    // the 11 of another card, so 2 + 3 = 5 come off the daily quantity.
    Player.PurchaseHistory.Set({{{}, Clock.Now - 10h - 1min, before->PlayFabId, 7},
                                {{}, Clock.Now - 1h, before->PlayFabId, 2},
                                {{}, Clock.Now, before->PlayFabId, 3},
                                {{}, Clock.Now, "other", 11}});
    EXPECT_FALSE(FirstCard()->TierIsLocked);
    EXPECT_EQ(FirstCard()->AvailableQuantity, before->AvailableQuantity - 5);
}

// The seed is the plain sum of year, month and day: 2026 + 12 + 20 and 2026 + 11 + 21 are both
// 2058.
TEST_F(DailyCardsTest, TheSeedAddsTheDateAndTheCapStartsAtMidnight) {
    EXPECT_EQ(Unit.GetSeed(), 2058);
    Clock.Now = std::chrono::sys_days(std::chrono::year(2026) / 11 / 21) + 23h + 59min;
    EXPECT_EQ(Unit.GetSeed(), 2058) << "another date, the same cards";
    // Midnight is the start of the current day, even one minute before its end.
    EXPECT_EQ(Unit.LatestMidnight(), std::chrono::sys_days(std::chrono::year(2026) / 11 / 21));

    Config.CardQuantityRarityMultipliers = {{2.7f, "Diamond"}};
    // The multiplier loses its fraction before it is used: 20 * 2 = 40, where 2.7 would give 54.
    EXPECT_EQ(Config.DailyQuantity(CardRarity::Diamond), 40);

    auto card = Cards.Strikers.at(0);
    // A card is open up to the player's own tier. A player at tier 0 is treated as tier 1, so the
    // card of tier 1 is open to them.
    for (const auto& [tier, playerTier, open] : {std::tuple(0, 0, true), {1, 0, true}, {3, 2, false}, {3, 3, true}}) {
        card.Tier = tier;
        Player.Tier.Set(playerTier);
        EXPECT_EQ(Unit.CalculateTierAvailability(card), open) << tier << " " << playerTier;
    }
}

TEST_F(DailyCardsTest, AreNamedInTheLogByTheirCard) {
    const StoreCardPtr card = FirstCard();
    EXPECT_EQ(LogInfo(StoreCardProductRequest{card, 3}),
              "card with PlayFabId " + card->GameCard->PlayFabId() + " in quantity: 3");
}

} // namespace
} // namespace qd
