#include <gtest/gtest.h>

#include "domain/containers/catalog_model.h"
#include "domain/containers/drop_containers_model.h"
#include "domain/containers/unlocking_configs_model.h"
#include "domain/content/content_item_creator_service.h"
#include "domain/content/reward_tickets.h"
#include "foundation/time/time_provider.h"
#include "platform/services/hosted/hosted_records.h"
#include "support/simulation.h"

namespace qd {
namespace {

class Containers : public testing::Test, ITimeProvider {
protected:
    DateTime UtcNow() override { return Time::UtcNow(); }
    bool IsValid() override { return true; }

    /// A pack of three hours and 80 gems.
    LockableContainerPtr Pack(std::optional<DateTime> unlocksAt) {
        return std::make_shared<LockableContainer>(
            "instance", "Pack", std::vector<ContentItem>(), DropRevealType::PremiumPack, unlocksAt,
            UnlockingConfigCreator::Create({"slow", 10800, 80, "premium"}), 1, static_cast<ITimeProvider&>(*this));
    }

    Simulation simulation;
};

TEST_F(Containers, ThePriceFallsByTenGemsEvery24Minutes) {
    using Ranges = std::vector<TimeRangeForPrice>;
    EXPECT_EQ(DynamicUnlockPriceProvider(1619, 30).PriceRanges, Ranges());
    EXPECT_EQ(DynamicUnlockPriceProvider(1620, 30).PriceRanges, (Ranges{{4, 27, 11}, {0, 3, 10}}));

    const DynamicUnlockPriceProvider prices(10800, 80);
    for (const auto& [minutes, gems] :
         std::map<int, int>{{181, 80}, {180, 75}, {157, 75}, {156, 65}, {13, 15}, {12, 10}, {0, 10}})
        EXPECT_EQ(prices.ProvideUnlockPrice(minutes), gems) << minutes;
}

TEST_F(Containers, StateAndPriceFollowTheClock) {
    using enum LockableContainer::State;
    const auto locked = Pack(std::nullopt);
    const auto pack = Pack(UtcNow() + 38min);
    std::vector<int> published;
    pack->CurrentUnlockPrice.Subscribe(simulation, [&](int price) { published.push_back(price); });

    for (int minute = 0; minute < 38; ++minute) {
        EXPECT_EQ(pack->DropContainerState(), Unlocking);
        simulation.Skip(60s);
    }
    EXPECT_EQ(pack->DropContainerState(), Unlocked);
    EXPECT_EQ(pack->CalculateDynamicUnlockPrice(), 0);
    EXPECT_EQ(published, (std::vector{25, 15, 10}));
    EXPECT_EQ(locked->DropContainerState(), Locked);
    EXPECT_EQ(locked->CurrentUnlockPrice.Value(), 80);
}

TEST_F(Containers, OnlyLockableOnesTakeASlot) {
    DropContainersModel model;
    const auto box =
        std::make_shared<OpenReadyContainer>("", "Pack", std::vector<ContentItem>(), DropRevealType::EliteBox, 1);
    int publications = 0;
    model.OpenReadyContainers.Present().Subscribe(simulation, [&] { ++publications; });
    EXPECT_EQ(publications, 0) << "absent until the inventory has loaded";
    EXPECT_TRUE(model.CanGetAnyMoreDropContainers());
    model.AddOpenReadyContainers({box});
    model.AddOpenReadyContainers({box});
    EXPECT_EQ(publications, 2);

    const auto pack = Pack(std::nullopt);
    model.LockAbleContainers.Set(std::vector(3, pack));
    EXPECT_TRUE(model.CanGetAnyMoreDropContainers());
    model.LockAbleContainers.Set(std::vector(4, pack));
    EXPECT_FALSE(model.CanGetAnyMoreDropContainers());
    EXPECT_EQ(model.AllDropContainers().size(), 6u);
    EXPECT_EQ(model.GetDropContainer("Pack"), pack);
}

TEST_F(Containers, CodesAndNamesMatchExactly) {
    EXPECT_EQ(DropRevealTypeExtensions::FromString("PremiumPack"), DropRevealType::PremiumPack);
    EXPECT_FALSE(DropRevealTypeExtensions::FromString("premiumPack"));

    simulation.AllowError("CustomDataContentItem with id gc");
    const auto configs = ContentItemConfigsModel::Load();
    const auto items = ContentItemCreatorService(configs).CreateFrom(FromJsonText<std::vector<CustomDataContentItem>>(
        R"([{"contentItem": "gc", "min": 1, "max": 1}, {"contentItem": "GC", "min": 1, "max": 12000},
            {"contentItem": "GoldCards+", "min": 3, "max": 3}])"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Amount.Formatted("x"), "1 - 12 000");
    EXPECT_EQ(items[1].Amount.Formatted("x"), "x3");
    EXPECT_EQ(items[1].Type, ContentItemType::GoldCardsOrBetter);
}

TEST_F(Containers, TheCatalogIsInitialisedOnceItHoldsAnItem) {
    CatalogModel catalog;
    EXPECT_FALSE(catalog.IsProperlyInitialised());
    catalog.CatalogItems.push_back({.ItemId = "Talent_T1_Match_R1_DropContainer"});
    EXPECT_TRUE(catalog.IsProperlyInitialised());
}

TEST_F(Containers, TicketsAreReadFromTexts) {
    ItemInstance item{.ItemInstanceId = "t1",
                      .CustomData = {{"Position", "2"},
                                     {"eventType", "\"Cup\""},
                                     {"items", R"([{"ItemId": "Pack", "Count": "2"}])"},
                                     {"currency", R"([{"currencyId": "GC", "amount": 50}])"}}};
    const auto event = CreateEventRewardTicket(item).value();
    EXPECT_EQ(std::tuple(event.ItemInstanceId, event.Position, event.EventType), std::tuple("t1", 2, "Cup"));
    EXPECT_EQ(event.CurrencyRewards.at(0).Amount, 50);

    item.CustomData.erase("currency");
    const auto weekly = CreateWeeklyGroupRewardTicket(item).value();
    EXPECT_EQ(weekly.ItemRewards.at(0).Count, 2);
    EXPECT_TRUE(weekly.CurrencyRewards.empty());

    simulation.AllowError("Unable to read reward ticket t1");
    item.CustomData["items"] = "[{";
    EXPECT_FALSE(CreateWeeklyGroupRewardTicket(item));
}

} // namespace
} // namespace qd
