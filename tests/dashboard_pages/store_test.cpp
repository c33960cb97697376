#include <gtest/gtest.h>

#include "dashboard_pages/products/product_display.h"
#include "dashboard_pages/purchase_complete/purchased_item_art.h"
#include "dashboard_pages/store/store_page_model.h"
#include "dashboard_pages/store/store_rows.h"
#include "foundation/text/text_icons.h"
#include "support/simulation.h"

namespace qd {
namespace {

GenericStoreProduct Product(PurchasePrice price, const StoreItemData& offer = {}) {
    return {"Item", std::move(price), offer, {}, "MainStore"};
}

TEST(StoreRows, AreFilledInOrder) {
    const std::string letters = "CMW";
    const std::pair<std::string, std::string> cases[]{
        {"CCMWMCCCC", "CC|M|W|MC|CCC|"}, {"CMC", "CM|C|"}, {"CWMM", "C|W|M|M|"}, {"", ""}};
    for (const auto& [widths, expected] : cases) {
        StoreProducts products;
        for (const char letter : widths) {
            products.push_back(std::make_shared<GenericStoreProduct>(Product(WatchAdPrice())));
            products.back()->Width = static_cast<StoreProductWidth>(letters.find(letter));
        }
        std::string rows;
        for (const StoreProducts& row : PackIntoRows(products)) {
            for (const StoreProductPtr& product : row) rows += letters[std::to_underlying(product->Width)];
            rows += '|';
        }
        EXPECT_EQ(rows, expected);
    }
}

TEST(StoreCategoryConfigs, AreFoundByTheNameOfTheirCategoryAndAMissingOneIsLogged) {
    Simulation time;
    StoreCategoryConfigsModel configs;
    std::erase_if(configs.Configurations, [](const auto& each) { return each.StoreCategory == StoreCategory::Gems; });
    EXPECT_EQ(configs.Configuration("Energy_1", "Energy")->TitleKey, "store/energy");

    time.AllowError("Unable to find StoreCategoryConfiguration");
    EXPECT_EQ(configs.Configuration("Gems_1", "Gems"), nullptr);
    EXPECT_EQ(configs.Configuration("Gems_1", "gems"), nullptr);
    EXPECT_EQ(time.CountMessages("Unable to find StoreCategoryConfiguration for product Gems_1. Failed to load "
                                 "StoreCategoryConfiguration under id Gems from scriptable object "
                                 "StoreCategoryConfigurations  Make sure the StoreCategoryConfiguration Gems has "),
              1);
}

TEST(ProductDisplay, FollowsThePriceTheCooldownAndTheAds) {
    using namespace ProductDisplay;
    using enum AdButtonState;
    const VirtualCurrencyPrice free{0, Currency::GlintGems, {}};
    const VirtualCurrencyPrice gems{250, Currency::GlintGems, {}};
    // A product that does not recharge has no recharge state.
    const std::optional<RechargeState> once;
    const struct {
        PurchasePrice Price;
        bool Recharges;
        std::optional<RechargeState> Recharge;
        AdButtonState Ads;
        PriceButton Button;
        Gradient Ground;
        bool Tappable;
    } cases[]{
        {gems, true, Recharged(), NoAdAvailable, PriceButton::Paying, Gradient::PackBundle, true},
        {RealMoneyPrice(), true, Recharged(), NoAdAvailable, PriceButton::Paying, Gradient::PackBundle, true},
        {free, true, Recharged(), NoAdAvailable, PriceButton::Free, Gradient::Free, true},
        {gems, true, OnCooldown(), AdAvailable, PriceButton::OnCooldown, Gradient::NotClickable, false},
        {gems, true, once, AdAvailable, PriceButton::Paying, Gradient::PackBundle, false},
        {WatchAdPrice(), true, Recharged(), AdAvailable, PriceButton::WatchAd, Gradient::WatchAd, true},
        // A recharged product is tapped whatever the ads; the video is then asked for and refused.
        {WatchAdPrice(), true, Recharged(), NoAdAvailable, PriceButton::WatchAd, Gradient::NotClickable, true},
        {WatchAdPrice(), true, OnCooldown(), AdAvailable, PriceButton::OnCooldown, Gradient::NotClickable, false},
        {WatchAdPrice(), false, once, AdAvailable, PriceButton::WatchAd, Gradient::WatchAd, true},
        {WatchAdPrice(), false, once, NoAdAvailable, PriceButton::WatchAd, Gradient::NotClickable, false},
        {gems, false, once, NoAdAvailable, PriceButton::Paying, Gradient::PackBundle, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        GenericStoreProduct product = Product(each.Price);
        if (each.Recharges) product.RechargePeriodInHours = 1;
        product.RechargeState = each.Recharge;
        EXPECT_EQ(PriceButtonFor(product), each.Button);
        EXPECT_EQ(GradientFor(product, each.Ads), each.Ground);
        EXPECT_EQ(IsTappable(product, each.Ads), each.Tappable);
    }
}

TEST(ProductDisplay, WritesThePriceOfTheDetailAndOfACell) {
    const std::string gems = QuendrelTextIcons::Gems;
    const struct {
        PurchasePrice Price;
        std::string Detail;
        std::string Cell;
    } cases[]{
        {VirtualCurrencyPrice{250, Currency::GlintGems, {}}, gems + " 250", gems + " 250 "},
        {VirtualCurrencyPrice{0, Currency::GlintGems, {}}, "FREE", "FREE"},
        {RealMoneyPrice{.LocalizedPriceString = "$4.99"}, "$4.99", "$4.99"},
        {WatchAdPrice(), "", ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ProductDisplay::PriceText(each.Price), each.Detail);
        EXPECT_EQ(ProductDisplay::CellPriceText(each.Price), each.Cell);
    }
}

TEST(ProductDisplay, CountsOnlyExactPacksAndPicturesThePremiumOnes) {
    const auto content = [](ItemAmount standard, int premium) {
        return std::vector<ContentItem>{{ContentItemType::StandardPack, standard, {}},
                                        {ContentItemType::PremiumPack, {premium, premium}, {}}};
    };
    EXPECT_EQ(ProductDisplay::CountPacks(content({2, 2}, 3)), 5);
    EXPECT_EQ(ProductDisplay::CountPacks(content({1, 4}, 3)), 3);
    for (const auto& [premium, level] : {std::pair{3, '3'}, {4, '2'}, {7, '2'}, {8, '1'}})
        EXPECT_EQ(ProductDisplay::WelcomeBundlePacksImage(content({9, 9}, premium)).value().back(), level) << premium;
    EXPECT_EQ(ProductDisplay::WelcomeBundlePacksImage({{ContentItemType::PremiumPack, {1, 9}, {}}}), std::nullopt)
        << "a range is no exact amount";
    EXPECT_EQ(ProductDisplay::WelcomeBundlePacksImage(
                  {{ContentItemType::PremiumPack, {1, 9}, {}}, {ContentItemType::PremiumPack, {5, 5}, {}}}),
              "welcomeBundlePacksLevel2")
        << "the first exact one";
    EXPECT_EQ(ProductDisplay::WelcomeBundlePacksImage(content({9, 9}, 0)), "welcomeBundlePacksLevel3");
    EXPECT_EQ(ProductDisplay::WelcomeBundlePacksImage({}), std::nullopt);
}

TEST(ProductDisplay, CountsDownOnlyToAnEndThatLiesAhead) {
    const DateTime now = DateTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 1));
    const std::pair<std::optional<DateTime>, bool> cases[]{
        {std::nullopt, false}, {now - 1s, false}, {now, false}, {now + 1s, true}};
    for (const auto& [end, shown] : cases) {
        GenericStoreProduct product = Product(VirtualCurrencyPrice{250, Currency::GlintGems, {}});
        product.ExpirationDateTime = end;
        EXPECT_EQ(ProductDisplay::ShowsExpiry(product, now), shown);
    }
}

TEST(PurchasedItemArt, GrowsWithTheAmount) {
    using enum PurchasedItem::Type;
    const std::pair<PurchasedItem, char> firstOfLevel[]{{{GlintCoins, 10'000}, '2'},  {{GlintCoins, 25'000}, '3'},
                                                        {{GlintCoins, 100'000}, '4'}, {{Gems, 500}, '2'},
                                                        {{Gems, 2'200}, '3'},         {{Gems, 10'000}, '4'}};
    for (const auto& [item, level] : firstOfLevel) {
        EXPECT_EQ(PictureOf(item).back(), level) << item.Quantity;
        EXPECT_EQ(PictureOf({item.ItemType, item.Quantity - 1}).back(), level - 1) << item.Quantity;
    }
}

} // namespace
} // namespace qd
