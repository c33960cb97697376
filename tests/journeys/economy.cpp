/*
 * Plays a signed-in player's economy against the local backend: packs, upgrades, purchases, cards,
 * rewards, ads, line-ups, linked accounts and timed offers. Shopper calls the client's services
 * directly and also reaches the backend's own records, so a step can grant something behind the
 * client's back, refresh, and compare both sides with ExpectModelsMatchDatabase. The main journey
 * runs its steps in a fixed order on one player, each building on what the former ones left, and
 * then checks after a restart what was kept. The other journeys start from damaged records,
 * prepared line-ups, a second profile or a jump of the clock.
 */
#include <fstream>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/auth/login_service.h"
#include "domain/player/player_statistics.h"
#include "journeys/support/client.h"
#include "local_backend/services.h"
#include "platform/services/billing/local_checkout.h"
#include "services/ads/ads_service.h"
#include "services/campaign/campaign_reward_service.h"
#include "services/inventory/inventory_service.h"
#include "services/inventory/local_resources_resolver_service.h"
#include "services/offers/private_offers_controller.h"
#include "services/packs/drop_container_creator_service.h"
#include "services/packs/drop_container_service.h"
#include "services/player/guest_account_linked_controller.h"
#include "services/player/player_rewards_model.h"
#include "services/player/player_rewards_service.h"
#include "services/player/player_service.h"
#include "services/store/store_service.h"
#include "services/teams/teams_service.h"

namespace qd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string CareerKey = TeamMatchConfigsModel().Career.TeamKey;
// Card ids as the models use them; the catalog names the same cards Striker_105 and Keeper_1.
constexpr int Striker = 105;
constexpr int Keeper = 1;
constexpr const char* StandardPack = "Talent_T1_Match_R1_DropContainer";

/// A signed-in player whose services are driven directly. The dashboard is taken away, so that no page reacts.
class Shopper : public Client {
public:
    // Pass false for isNew to come back as the player whose account is already stored; signing in
    // as a guest is then skipped. LeaveDashboard uses _world, so it has to run in the body, after
    // the members are set.
    Shopper(World& world, bool isNew, const ClientOptions& options = {})
        : Client(world, options), Server(world.Backend().Parts()), _world(world) {
        if (isNew) SignInAsGuest();
        LeaveDashboard();
    }

    // Looks the service up at each call. Services of a signed-in player live under this name, so
    // it is of use only after sign-in.
    template <class T>
    T& The() {
        return Get<T>("AuthorisedUser");
    }

    // The scene has to be loaded before it can be unloaded, hence the wait. The extra second lets
    // work already under way settle.
    void LeaveDashboard() {
        WaitForScene("Dashboard");
        _world.Await(Scenes().Unload("Dashboard"));
        _world.Run(1s);
    }

    // Brings grants made directly on the backend into the models. A failed ASSERT leaves only this
    // method: the calling step carries on, and the journey stops at its ASSERT_NO_FATAL_FAILURE,
    // where it has one.
    void Refresh() {
        ASSERT_TRUE(_world.Await(The<PlayerService>().RefreshPlayer()));
        ASSERT_TRUE(_world.Await(The<InventoryService>().RefreshPlayerInventory()));
    }

    /// Null when it is not on sale.
    GenericStoreProductPtr Product(const std::string& id) {
        // Waits for the stream to deliver a list of products instead of reading one that may not
        // be there yet. A product of another type with this id also gives null, through the cast.
        for (const StoreProductPtr& product : _world.Await(The<StoreModel>().StoreProductsStream().Wait(_world)))
            if (product->PlayFabId == id) return std::dynamic_pointer_cast<GenericStoreProduct>(product);
        return nullptr;
    }

    // Callers ask again after a purchase, since a card they hold keeps its former quantity. An
    // empty store throws here.
    StoreCardPtr FirstStoreCard() {
        return std::dynamic_pointer_cast<StoreCard>(The<StoreModel>().StoreCards.Value().at(0));
    }

    /// Whether it succeeded. Asks twice for the update that follows, as two screens may.
    bool Buy(const PurchaseRequest& request) {
        StoreModel& store = The<StoreModel>();
        // The wait is set up before the purchase starts, so a result that arrives during the call
        // is not missed.
        const auto result = store.PurchaseCompleted.Wait(_world);
        The<StoreService>().Purchase(request);
        const bool succeeded = DisplaysPurchaseCompleteScreen(_world.Await(result));
        // Asked for after a failed purchase too, which lets callers check that a failure changes
        // nothing. The second of running time lets the update finish.
        store.RequestUpdateAfterSuccessfulPurchase.Execute();
        store.RequestUpdateAfterSuccessfulPurchase.Execute();
        _world.Run(1s);
        return succeeded;
    }

    // Slots are positions in the current list, not fixed places: once the pack in slot 0 is
    // opened, the next one moves up.
    LockableContainerPtr Slot(int index) { return The<DropContainersModel>().Lockable().at(index); }
    GameCardPtr Card(int cardId) { return The<InventoryModel>().GetGameCard(cardId); }
    std::vector<int> LineUp() { return The<TeamsService>().GetCurrentTeam()->AllPlayers(); }
    // A key that was never stored and one stored as empty text both give an empty string.
    std::string Stored(const std::string& key) { return Server.UserData.Get(PlayerId(), key).value_or(""); }

    void ExpectModelsMatchDatabase() {
        const PlayerModel& player = The<PlayerModel>();
        EXPECT_EQ(player.GlintCoins.Value(), Server.Wallet.Balance(PlayerId(), Currency::GlintCoins));
        EXPECT_EQ(player.Gems.Value(), Server.Wallet.Balance(PlayerId(), Currency::GlintGems));
        EXPECT_EQ(player.Fans.Value(), Server.Wallet.Balance(PlayerId(), Currency::Fans));
        // Compared as text, so the order of the teams and their fields counts. An upload still
        // under way would fail here, which is why callers let time run after changing a line-up.
        EXPECT_EQ(ToJsonText(TeamPreferences{The<TeamsModel>().AllTeams.Value()}), Stored("teamPreferences"));

        std::map<std::string, int> stored;
        // Several instances of one item are added up by their uses, as the models hold one entry
        // for a card.
        for (const auto& instance : Server.Inventory.Of(PlayerId())) stored[instance.Item->Id] += instance.Uses;
        std::map<std::string, int> held;
        // An unlocked card is itself one stored copy on top of its spare ones: level 1 with 3
        // copies matches 4 uses, level 2 with none matches 1. A listed card with neither level nor
        // copies would leave a zero entry and fail the comparison.
        for (const GameCardPtr& card : The<InventoryModel>().GameCards.Value())
            held[card->PlayFabId()] = card->Quantity() + (card->Level() > 0 ? 1 : 0);
        for (const DropContainerPtr& container : The<DropContainersModel>().AllDropContainers())
            ++held[container->PlayFabId];
        EXPECT_EQ(held, stored);
    }

    server::Services& Server;

private:
    World& _world;
};

// Leaves what the next steps need: four Striker copies for UpgradeCard and two standard packs, one
// of them for SpeedUpPack.
void UnlockAndOpenPacks(World& world, Shopper& player) {
    auto& packs = player.The<DropContainerService>();
    for (const char* pack : {"Onboarding_Pack_A", StandardPack, StandardPack})
        player.Server.Inventory.Grant(player.PlayerId(), pack);
    player.Refresh();

    world.AllowError("drop container");
    EXPECT_FALSE(world.Await(packs.OpenUnlockedDropContainer(player.Slot(0)))) << "It is locked";
    ASSERT_TRUE(world.Await(packs.StartUnlockingDropContainer(player.Slot(0))));
    player.Refresh();
    // The refresh before this brings the started unlock into the models.
    EXPECT_EQ(packs.CurrentlyUnlockingDropContainerId(), player.Slot(0)->InstanceId);
    EXPECT_FALSE(world.Await(packs.StartUnlockingDropContainer(player.Slot(1)))) << "Another is unlocking";

    world.Run(6s);
    EXPECT_FALSE(packs.CurrentlyUnlockingDropContainerId()) << "Its unlock has ended, though the list is the same";
    // Kept, because after the opening slot 0 holds another pack and the opened one could not be
    // asked for again.
    const LockableContainerPtr first = player.Slot(0);
    ASSERT_TRUE(world.Await(packs.OpenUnlockedDropContainer(first)));
    EXPECT_EQ(player.Card(Striker)->Quantity(), 4);
    EXPECT_EQ(player.Slot(0)->PlayFabId, StandardPack);
    EXPECT_FALSE(world.Await(packs.OpenUnlockedDropContainer(first))) << "It is gone";
    // One, although opening was tried three times: the refusals for a locked and for a spent pack
    // are not counted.
    EXPECT_EQ(player.The<PlayerStatistics>().PacksOpened.Value(), 1);
}

void UpgradeCard(World& world, Shopper& player) {
    auto& inventory = player.The<InventoryService>();
    // Starts from the four copies of the first pack. Level 1 turns one into the card itself and
    // leaves 3; level 2 spends those 3 and leaves none, so a third upgrade has to fail.
    for (const auto [level, copiesLeft] : {std::pair(1, 3), std::pair(2, 0)}) {
        player.Refresh();
        ASSERT_TRUE(world.Await(inventory.UpgradeCard(player.Card(Striker))));
        // The card is fetched again after each refresh, so level and copies are those the backend
        // reports.
        player.Refresh();
        EXPECT_EQ(player.Card(Striker)->Level(), level);
        EXPECT_EQ(player.Card(Striker)->Quantity(), copiesLeft);
    }
    EXPECT_EQ(player.The<PlayerModel>().Experience.Value(), 12);
    world.AllowError("Upgrade of game card Striker_105 failed");
    EXPECT_FALSE(world.Await(inventory.UpgradeCard(player.Card(Striker)))) << "No copies are left";
}

void SpeedUpPack(World& world, Shopper& player) {
    auto& packs = player.The<DropContainerService>();
    ASSERT_TRUE(world.Await(packs.StartUnlockingDropContainer(player.Slot(0))));
    player.Refresh();
    // Held as it was before the speed-up, to compare its price with that of the refreshed
    // container. UnlocksAt may be read because the unlock has started and been refreshed.
    const LockableContainerPtr slow = player.Slot(0);
    // Two hours are refused and 45 minutes accepted. Both are taken from the same end time, as the
    // refused request must not have moved it.
    EXPECT_FALSE(world.Await(packs.UpdateUnlockTime(slow->InstanceId, *slow->UnlocksAt - 2h))) << "Too much at once";
    ASSERT_TRUE(world.Await(packs.UpdateUnlockTime(slow->InstanceId, *slow->UnlocksAt - 45min)));
    player.Refresh();

    const int price = player.Slot(0)->CurrentUnlockPrice.Value();
    EXPECT_LT(price, slow->CurrentUnlockPrice.Value());
    // Read before paying. The model has to show the lower balance right after the call, without a
    // refresh, and agree with the wallet in the backend.
    const int gems = player.The<PlayerModel>().Gems.Value();
    ASSERT_TRUE(world.Await(packs.InstantlyUnlockDropContainerForCurrency(player.Slot(0))));
    EXPECT_EQ(player.The<PlayerModel>().Gems.Value(), gems - price);
    EXPECT_EQ(player.Server.Wallet.Balance(player.PlayerId(), Currency::GlintGems), gems - price);
    player.Refresh();
}

void BuyProducts(World& world, Shopper& player) {
    world.AllowError("Failed to purchase product");
    // The pointer is kept because the product leaves the store once bought; only with it can a
    // second purchase be tried and refused.
    const GenericStoreProductPtr once = player.Product("Coins_Starter");
    ASSERT_TRUE(player.Buy(GenericProductRequest{once}));
    EXPECT_FALSE(player.Product("Coins_Starter"));
    EXPECT_FALSE(player.Buy(GenericProductRequest{once}));
    EXPECT_THAT(player.TextOf("toast"), HasSubstr("Something went wrong. "));

    const GenericStoreProductPtr daily = player.Product("Coins_Daily");
    EXPECT_TRUE(daily->IsFreeAndCurrentlyAvailable());
    ASSERT_TRUE(player.Buy(GenericProductRequest{daily}));
    // The same object changes its answer after the purchase; it is not fetched again.
    EXPECT_FALSE(daily->IsFreeAndCurrentlyAvailable());
    EXPECT_THAT(player.Stored("purchaseHistory"),
                HasSubstr(R"({"purchaseGroupId":null,"purchaseDateTime":"2027-01-06 12:)"));

    EXPECT_FALSE(player.Buy(GenericProductRequest{player.Product("T1_Packs_4")})) << "It costs too much";
    ASSERT_TRUE(player.Buy(GenericProductRequest{player.Product("T1_Packs_1")}));
    // The refused T1_Packs_4 adds no pack, so one container is ready, and one event tells of it.
    EXPECT_EQ(player.The<DropContainersModel>().OpenReady().size(), 1u);
    EXPECT_EQ(player.AnalyticsEvents("packReceived").size(), 1u);

    const GenericStoreProductPtr gems = player.Product("Gems_2");
    EXPECT_EQ(std::get<RealMoneyPrice>(gems->PurchasePrice).LocalizedPriceString, "$4.99");
    // The player confirms at the checkout once it shows.
    Owner atCheckout;
    LocalCheckout& checkout = player.The<LocalCheckout>();
    // An offer without a value is passed over. The answer waits one frame, so that it is not given
    // from inside the notification that announces the offer. The subscription belongs to
    // atCheckout and ends with this function.
    checkout.Asking().Subscribe(atCheckout, [&](const std::optional<CheckoutOffer>& offer) {
        if (offer) AfterFrames(atCheckout, 1, [&] { checkout.Answer(true); });
    });
    const int balance = player.Server.Wallet.Balance(player.PlayerId(), Currency::GlintGems);
    ASSERT_TRUE(player.Buy(RealMoneyProductRequest{PurchaseOrigin::StorePage, gems}));
    EXPECT_EQ(player.Server.Wallet.Balance(player.PlayerId(), Currency::GlintGems), balance + 450);
    player.ExpectModelsMatchDatabase();
}

void BuyCards(World& world, Shopper& player) {
    // The old card serves as the reference: after buying 2, the newly fetched one has to offer 2
    // fewer.
    const StoreCardPtr card = player.FirstStoreCard();
    ASSERT_TRUE(player.Buy(StoreCardProductRequest{card, 2}));
    EXPECT_EQ(player.FirstStoreCard()->AvailableQuantity, card->AvailableQuantity - 2);
    world.AllowError("Purchase StoreCard failed");
    EXPECT_FALSE(player.Buy(StoreCardProductRequest{card, 100})) << "They cost too much";
    player.ExpectModelsMatchDatabase();

    SCOPED_TRACE("A refresh between the purchase and its update does not double the copies");
    // Calls the service directly, as Buy would ask for the update at once and leave no room for
    // the refresh. The refresh already brings the bought copy, so an update that simply added it
    // would count it twice.
    world.Await(player.The<StoreService>().Purchase(StoreCardProductRequest{player.FirstStoreCard(), 1}));
    player.Refresh();
    player.The<StoreModel>().RequestUpdateAfterSuccessfulPurchase.Execute();
    world.Run(1s);
    player.ExpectModelsMatchDatabase();
}

void OpenPackThatTheInventoryHasNotReported(World& world, Shopper& player) {
    auto& packs = player.The<DropContainerService>();
    // These two containers exist only on the client, so opening one fails even after the service
    // has looked in the inventory again.
    const auto local = player.The<DropContainerCreatorService>().CreateOpenReadyContainerLocally("T1_PremiumPack", 2);
    world.AllowError("not found in inventory after refresh");
    EXPECT_FALSE(world.Await(packs.OpenUnlockedDropContainer(local.at(0))));

    player.Server.Inventory.Grant(player.PlayerId(), "T1_PremiumPack", 2);
    // The backend now holds two such packs and the model lists the two local ones. Opening one
    // leaves one on each side, which the comparison confirms without a full inventory refresh.
    player.The<LocalResourcesResolverService>().AddOpenReadyContainers(local);
    ASSERT_TRUE(world.Await(packs.OpenUnlockedDropContainer(local.at(0))));
    ASSERT_TRUE(world.Await(player.The<PlayerService>().RefreshPlayer()));
    player.ExpectModelsMatchDatabase();

    SCOPED_TRACE("A grant is added by its catalog id, and a request for the inventory brings what the backend holds");
    const std::size_t ready = player.The<DropContainersModel>().OpenReady().size();
    player.Server.Inventory.Grant(player.PlayerId(), "T1_PremiumPack");
    player.The<LocalResourcesResolverService>().AddOpenReadyContainer("T1_PremiumPack", 1);
    // The count rises at once, by the local addition alone.
    EXPECT_EQ(player.The<DropContainersModel>().OpenReady().size(), ready + 1);
    const int copies = player.Card(Striker)->Quantity();
    player.Server.Inventory.Grant(player.PlayerId(), "Striker_105");
    player.The<InventoryModel>().RequestInventoryRefresh.Execute();
    // Executing the request returns before the inventory has arrived, so the copy is waited for.
    EXPECT_TRUE(world.RunUntil([&] { return player.Card(Striker)->Quantity() == copies + 1; }));
    player.ExpectModelsMatchDatabase();
}

void ClimbAndClaim(World& world, Shopper& player) {
    const auto& rewards = player.The<CampaignConfig>().Rewards;
    // A reference to the live count, so the checks below read its current value each time.
    const auto& unclaimed = player.The<PlayerRewardsModel>().UnclaimedCapaignRewardCount;
    auto& campaign = player.The<CampaignRewardService>();
    world.Await(campaign.ClaimCampaignReward(rewards.at(0)));
    EXPECT_FALSE(player.The<PlayerRewardsService>().IsClaimed(rewards.at(0).RewardId)) << "It is not reached";
    world.AllowError("Error while claiming reward");
    world.Await(campaign.ClaimCampaignReward({.RewardId = "WithoutAnItem"}));
    // Exactly one error, from the reward without an item; the claim of the unreached reward before
    // it logged none.
    EXPECT_EQ(world.CountMessages("Error while claiming reward"), 1);
    EXPECT_FALSE(player.The<PlayerRewardsService>().IsClaimed("WithoutAnItem")) << "The function failed";

    player.Server.Wallet.Add(player.PlayerId(), Currency::Fans, 200);
    player.Refresh();
    EXPECT_EQ(unclaimed.Value(), 3);
    // The 200 fans also change the store: the T1 packs give way to the T2 packs. Both are awaited
    // together, since the product list follows later.
    EXPECT_TRUE(world.RunUntil([&] { return player.Product("T2_Packs_1") && !player.Product("T1_Packs_1"); }));

    // The second round claims the same reward again. The count stays at 2 and the models still
    // match the backend, so nothing is granted twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        world.Await(campaign.ClaimCampaignReward(rewards.at(0)));
        EXPECT_EQ(unclaimed.Value(), 2);
        player.ExpectModelsMatchDatabase();
    }
}

void WatchAds(World& world, Shopper& player) {
    auto& ads = player.The<AdsModel>();
    Owner watching;
    int rewards = 0;
    ads.GrantPlayerReward.Subscribe(watching, [&] { ++rewards; });
    const AdRequest request{AdPlacements::EnergyRefill, EnergyAdReward{}};

    ads.RequestAd.Execute(request);
    player.Save("economy_rewarded_video", 1.2s);
    player.Press("closeVideo");
    ads.RequestAd.Execute(request);
    world.Run(1s);
    player.PressBack();
    world.Run(0.5s);
    EXPECT_TRUE(player.Shows("rewardedVideo")) << "The back key is not the video's";
    player.Press("closeVideo");
    // Two videos were closed early. The wait gives a late reward time to show up before the count
    // is checked.
    world.Run(6s);
    EXPECT_EQ(rewards, 0);

    // A tap on the advertiser is told, and the film plays on to its reward.
    ads.RequestAd.Execute(request);
    player.Press("advertiser");
    // Nobody closes this video: it goes away when it has played out, and that brings the single
    // reward.
    player.WaitUntilGone("rewardedVideo");
    world.Run(1s);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(world.CountMessages("rewarded video Clicked event"), 1);

    world.AllowError("Grant player energy failed");
    EXPECT_FALSE(world.Await(player.The<PlayerService>().GrantPlayerEnergy(1000)));
    EXPECT_TRUE(world.Await(player.The<PlayerService>().GrantPlayerEnergy(12)));
    EXPECT_TRUE(player.Buy(GenericProductRequest{player.Product("Gems_Video")}));
    // The refused grant of 1000 has added nothing, while the 12 are included.
    EXPECT_EQ(player.The<PlayerModel>().Energy.Value(), 112);
}

// Positions read keeper first, then the three strikers. From 0, 130, 131, 132 the first call puts
// 105 in place of 130. The second moves 105 to the third position, where it trades places with
// 132, giving 0, 132, 131, 105.
void ChangeLineUp(World& world, Shopper& player) {
    auto& teams = player.The<TeamsService>();
    teams.Assign({CareerKey, TeamPosition::FirstStriker, Striker}, false);
    teams.Assign({CareerKey, TeamPosition::ThirdStriker, Striker}, true);
    EXPECT_THAT(player.LineUp(), ElementsAre(0, 132, 131, Striker));
    world.Run(1s);
}

TEST(Journey, Economy) {
    World world;
    world.SkipTutorial();
    {
        Shopper player(world, true);
        EXPECT_THAT(player.LineUp(), ElementsAre(0, 130, 131, 132));
        EXPECT_EQ(world.CountMessages("Uploading team preferences"), 2) << "completed, and stored for the first time";
        // The order matters, as steps use cards, packs and balances left by earlier ones. A failed
        // ASSERT in a step only returns from it, so the wrapper is what stops the journey.
        for (const auto step : {UnlockAndOpenPacks, UpgradeCard, SpeedUpPack, BuyProducts, BuyCards,
                                OpenPackThatTheInventoryHasNotReported, ClimbAndClaim, WatchAds, ChangeLineUp})
            ASSERT_NO_FATAL_FAILURE(step(world, player));
    }
    // The first shopper's scope has ended by now, so no client is running while the backend is
    // down.
    world.StopBackend();
    // More than a day, so that the free daily product can be taken again.
    world.Skip(25h);
    world.StartBackend();

    Shopper player(world, false);
    player.ExpectModelsMatchDatabase();
    EXPECT_THAT(player.LineUp(), ElementsAre(0, 132, 131, Striker));
    EXPECT_EQ(player.Card(Striker)->Level(), 2);
    EXPECT_EQ(player.The<PlayerStatistics>().PacksOpened.Value(), 3);
    // Three rewards were reached and one claimed; the claim has outlasted the restart.
    EXPECT_EQ(player.The<PlayerRewardsModel>().UnclaimedCapaignRewardCount.Value(), 2);
    EXPECT_FALSE(player.Product("Coins_Starter"));
    EXPECT_TRUE(player.Product("Coins_Daily")->IsFreeAndCurrentlyAvailable());
}

TEST(Journey, EconomyNeverWritesOverAStoredRecordThatItCannotRead) {
    World world;
    world.SkipTutorial();
    Shopper player(world, true);
    // Valid JSON, yet not a shape that the backend accepts as a purchase history. It has to come
    // through the journey unchanged, character for character.
    const std::string purchases = R"([{"purchaseRecordId":"Coins_Starter_MainStore","quantity":1}])";
    player.Server.UserData.Set(player.PlayerId(), "purchaseHistory", purchases);
    player.Server.Wallet.Add(player.PlayerId(), Currency::Fans, 200);
    player.Refresh();

    world.AllowError("Failed to record purchase to PlayFab. UpdateUserData: the stored purchaseHistory cannot be read");
    ASSERT_TRUE(player.Buy(GenericProductRequest{player.Product("Coins_Daily")})) << "The purchase itself goes through";
    world.Await(player.The<CampaignRewardService>().ClaimCampaignReward(player.The<CampaignConfig>().Rewards.at(0)));
    world.Run(1s);
    // The unreadable purchase history does not stand in the way of claiming a reward.
    EXPECT_TRUE(player.The<PlayerRewardsService>().IsClaimed(player.The<CampaignConfig>().Rewards.at(0).RewardId));
    EXPECT_EQ(world.CountMessages("cannot be read, and is kept as it is"), 1);
    EXPECT_EQ(player.Stored("purchaseHistory"), purchases);
}

TEST(Journey, EconomyGetsOverADamagedCachedLineUp) {
    World world;
    world.SkipTutorial();
    world.AllowError("The cached line-up cannot be read");
    // Written before the client starts, as it is read on the way in. The file itself is valid
    // JSON; only the text under the key breaks off, so the line-up alone is damaged.
    std::ofstream(world.Folder("player") / "preferences.json") << Json{{"CachedPlayerTeams", "{\"teams\": [{"}}.dump();
    Shopper player(world, true);
    EXPECT_THAT(player.LineUp(), ElementsAre(0, 130, 131, 132)) << "It starts from the onboarding team";
    world.Run(1s);
    player.ExpectModelsMatchDatabase();
}

TEST(Journey, EconomyLoadsMendsAndStrengthensTheLineUp) {
    World world;
    world.SkipTutorial();
    // Writes a line-up straight into the backend. It comes last in a block, so the next shopper is
    // the one that loads it.
    const auto store = [&](Shopper& player, const Team& team) {
        player.Server.UserData.Set(player.PlayerId(), "teamPreferences",
                                   ToJsonText(TeamPreferences{{std::make_shared<Team>(team)}}));
    };
    {
        SCOPED_TRACE("Without a line-up in the backend, the one cached on the device is taken");
        // Team takes the strikers first and the keeper last, while LineUp lists the keeper first:
        // 131, 130, 132, 0 reads back as 0, 131, 130, 132.
        const Team cached{CareerKey, 131, 130, 132, 0};
        std::ofstream(world.Folder("player") / "preferences.json")
            << Json{{"CachedPlayerTeams", ToJsonText(TeamPreferences{{std::make_shared<Team>(cached)}})}}.dump();
        Shopper player(world, true);
        EXPECT_THAT(player.LineUp(), ElementsAre(0, 131, 130, 132));
        world.Run(1s);
        player.ExpectModelsMatchDatabase();
        for (const char* card : {"Striker_105", "Keeper_1"}) player.Server.Inventory.Grant(player.PlayerId(), card);
        // Both granted cards are in use and the third striker is left out; on loading, 132 fills
        // the gap.
        store(player, {CareerKey, Striker, 130, std::nullopt, Keeper});
    }
    {
        SCOPED_TRACE("An empty position is filled; the strongest cards come first");
        Shopper player(world, false);
        EXPECT_THAT(player.LineUp(), ElementsAre(Keeper, Striker, 130, 132));
        player.The<TeamsModel>().RequestHighestOverall.Execute();
        // Pins the keeper and Striker, and leaves open which cards numbered 130 or higher take the
        // other two positions.
        EXPECT_THAT(player.LineUp(), ElementsAre(Keeper, testing::Ge(130), testing::Ge(130), Striker));
        world.Run(1s);
        player.ExpectModelsMatchDatabase();
        // The player was never granted card 103. The other three are owned, yet the whole line-up
        // gives way to the onboarding team.
        store(player, {CareerKey, Striker, 103, 132, Keeper});
    }
    SCOPED_TRACE("A line-up with a card that is not the player's is dropped whole");
    Shopper player(world, false);
    EXPECT_THAT(player.LineUp(), ElementsAre(0, 130, 131, 132));
    player.ExpectModelsMatchDatabase();
}

// The fixed name ties the two profiles together: when the second one chooses "Ada" as well, it
// meets the identity already linked to the first.
void ChooseIdentity(Client& client) {
    client.Press("identityName");
    client.Type("Ada");
    client.Press("chooseIdentity");
}

TEST(Journey, EconomyFollowsTheAccount) {
    World world;
    world.SkipTutorial();
    std::string ada;
    {
        SCOPED_TRACE("Linking the social network brings its reward");
        Shopper player(world, true);
        // Copied, because it is needed after this shopper is gone.
        ada = player.PlayerId();
        const auto followUp = player.Scenes().ContextOf("Boot").Create<GuestAccountLinkedController>();
        // Has to be in place before the linking starts, so that it can follow it up.
        followUp->Initialize();
        player.The<LoginService>().LinkExistingGuestAccountWithFacebook();
        ChooseIdentity(player);
        EXPECT_TRUE(world.RunUntil([&] { return player.The<PlayerModel>().Gems.Value() == 200; }));
        world.Run(1s);
        EXPECT_TRUE(player.The<PlayerRewardsService>().IsClaimed("FacebookLoginReward"));
        // 132 trades places with 130 here, which gives the 0, 132, 131, 130 expected after the
        // switch.
        player.The<TeamsService>().Assign({CareerKey, TeamPosition::FirstStriker, 132}, true);
        world.Run(1s);
    }

    SCOPED_TRACE("A switch of accounts leaves nothing of the guest");
    world.ShareIdentities("player", "second");
    Shopper player(world, true, {.Profile = "second"});
    // The guest gets a card, a purchase and a line-up of its own, so that anything carried over to
    // the other account would show.
    player.Server.Inventory.Grant(player.PlayerId(), "Striker_105");
    ASSERT_TRUE(player.Buy(GenericProductRequest{player.Product("Coins_Starter")}));
    player.The<TeamsService>().Assign({CareerKey, TeamPosition::FirstStriker, Striker}, true);
    player.The<LoginService>().LinkExistingGuestAccountWithFacebook();
    ChooseIdentity(player);
    player.Press("Switch accounts");
    // The guest has bought Coins_Starter, so its return to the store shows that the other
    // account's history is in use, not just its id.
    ASSERT_TRUE(world.RunUntil([&] { return player.PlayerId() == ada && player.Product("Coins_Starter"); }));
    world.Run(1s);
    EXPECT_EQ(player.The<PlayerModel>().DisplayName.Value(), "Ada");
    EXPECT_THAT(player.LineUp(), ElementsAre(0, 132, 131, 130));
    player.ExpectModelsMatchDatabase();
}

TEST(Journey, EconomyPrivateOfferRunsItsTime) {
    World world;
    world.SkipTutorial();
    Shopper player(world, true);
    // Set up before any match, so it catches the first request for an offer's detail, whenever
    // that comes.
    const auto detail = player.The<StoreModel>().RequestGenericStoreProductDetail.Wait(world);
    const auto finishMatch = [&] {
        player.The<QDEventsModel>().NewEvent.Execute(QDEvent::PlayerReturnedToDashboardFromFinishedMatch);
        world.Run(6s);
    };
    finishMatch();
    // No offer comes after a match while the statistics still count too few.
    EXPECT_FALSE(detail.IsDone());

    const auto logged = [&] {
        return std::pair(world.CountMessages("PlayerStats updated..."), world.CountMessages("Private Offers: "));
    };
    const auto before = logged();
    player.The<PlayerStatistics>().MatchesPlayed.Set(5);
    // Each log grows by one right after the change, with no time run in between.
    EXPECT_EQ(logged(), std::pair(before.first + 1, before.second + 1)) << "the offers are logged after a change";
    finishMatch();
    // Another finished match must not trigger the offer again: one event is expected below.
    finishMatch();
    const auto offer = std::dynamic_pointer_cast<WelcomeBundle>(world.Await(detail));
    EXPECT_EQ(player.Product("WelcomeBundle_1"), offer);
    EXPECT_EQ(offer->LocalizedPriceBeforeDiscount(), "$49.95");
    EXPECT_EQ(player.AnalyticsEvents("privateOfferTriggered").size(), 1u);

    // Jumps to two seconds past the end: with an hour left, the clock moves on by 3602 seconds.
    world.Skip(*offer->ExpirationDateTime - Time::UtcNow() + 2s);
    player.The<PrivateOffersModel>().RequestPrivateOffersStateUpdate.Execute();
    world.Run(1s);
    EXPECT_FALSE(player.Product("WelcomeBundle_1"));
    // The offer has moved from the list in progress, now empty, to the passed ones, and the record
    // is stored in the backend.
    EXPECT_THAT(player.Stored("privateOffersHistory"),
                HasSubstr(R"("InProgressPrivateOffers":[],"PassedPrivateOffers":[{"privateOfferId":"WelcomeOffer1")"));
}

} // namespace
} // namespace qd
