/*
 * Plays the home page against a local backend: packs and their reveals, levels, energy, settings,
 * profiles, weekly groups and reminders. HomeJourney holds the world, the client and the player's
 * id. A test calls Enter before it uses the client or the id, and makes its changes directly in
 * the backend; the client learns of them through a refresh. Replacing the client in the same world
 * stands for a restart of the game.
 */
#include <QCoreApplication>
#include <gmock/gmock.h>

#include "app/languages/languages_model.h"
#include "dashboard/home/home_page_model.h"
#include "dashboard/level_up/level_up_page_model.h"
#include "dashboard/pack_stack/open_ready_stack_model.h"
#include "dashboard/profile/player_profile_popup_model.h"
#include "dashboard/reveal/drop_reveal_model.h"
#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "domain/backend/connections.h"
#include "domain/cards/card_configurations.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "domain/player/player_model.h"
#include "domain/player/player_statistics.h"
#include "foundation/build_info/build_meta_data.h"
#include "foundation/records/open_profile_request.h"
#include "foundation/time/time_provider.h"
#include "journeys/support/duel_player.h"
#include "local_backend/services.h"
#include "platform/engine/translations.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/message_broker.h"
#include "services/inventory/inventory_service.h"
#include "services/store/store_model.h"
#include "tutorial/guide/triggers/on_top_component_observer.h"

namespace qd {
namespace {

using testing::HasSubstr;

// The tests get past the unlock time of this pack by skipping an hour.
constexpr const char* HourPack = "Talent_T1_Match_R1_DropContainer";

class HomeJourney : public testing::Test {
protected:
    // Called by the tests and not from SetUp, so that a test can first override configurations,
    // allow errors or set a frame rate. Id is read last, since it belongs to the guest who has
    // just signed in.
    void Enter() {
        Time.SkipTutorial();
        Player.emplace(Time);
        Player->SignInAsGuest();
        Player->WaitForScene("Dashboard");
        Id = Player->PlayerId();
    }

    server::Services& Backend() { return Time.Backend().Parts(); }
    int Balance(Currency currency) { return Backend().Wallet.Balance(Id, currency); }
    PlayerModel& Model() { return Player->Get<PlayerModel>(); }

    /// Brings in what the test has changed in the backend.
    void Refresh() {
        // Neither request is awaited here; both are left to finish during the half second that
        // follows.
        Model().RequestPlayerRefresh.Execute();
        Player->Get<InventoryService>().RefreshPlayerInventory();
        Time.Run(0.5s);
    }

    void SetBalance(Currency currency, int amount) {
        // Reaches the amount by spending the rest: with 100 held and 74 wanted, it spends 26. A
        // balance below the amount would make the sum negative.
        Backend().Wallet.Spend(Id, currency, Balance(currency) - amount);
        Refresh();
    }

    void PlayDuel() {
        DuelPlayer duel(Time, *Player);
        duel.Start();
        duel.PlayToResult();
        duel.Leave();
    }

    // Leaves a pack counting down in its slot, where a tap opens its detail. The backend has to be
    // running, since the unlocking is asked of it.
    void StartUnlockingAPack() {
        Backend().Inventory.Grant(Id, HourPack);
        Refresh();
        Player->Press("slotLocked");
        Player->Press("startUnlocking");
        Player->WaitFor("slotUnlocking");
    }

    /// The unlock time passes while the list of packs that would show it cannot be had.
    void OutliveTheUnlockWithoutTheBackend() {
        // The errors are allowed before the backend stops, since requests made during the skipped
        // hour will fail. The caller starts the backend again.
        Time.AllowError("Failed to load remote config");
        Time.AllowError("Requesting player inventory items from PlayFab failed");
        Time.StopBackend();
        Time.Skip(1h);
    }

    void WatchVideo() {
        Player->Press("watchAd");
        // Without this wait the next one could pass at once, before the video had opened.
        Player->WaitFor("rewardedVideo");
        Player->WaitUntilGone("rewardedVideo");
    }

    /// Waits for the reveal, and tells whether it has the premium look.
    bool RevealIsPremium() { return Player->WaitFor("dropReveal").property("premium").toBool(); }

    /// Taps through every card, and gives their rarities in the order they were turned over.
    std::vector<std::string> WatchReveal(const std::string& pictures) {
        Player->WaitFor("dropReveal");
        Player->Save(pictures + "_pack", 1.2s);
        Player->Press("revealTap");
        Player->Save(pictures + "_torn", 0.45s);
        std::vector<std::string> rarities;
        // The number of cards is read once, and the text must then fall by one with each tap. For
        // three cards the loop expects 3, 2 and 1, and the tap on the last card leads to the
        // summary.
        for (int left = std::stoi(Player->TextOf("cardsLeft")); left > 0; --left) {
            Time.Run(0.7s);
            EXPECT_EQ(Player->TextOf("cardsLeft"), std::to_string(left));
            rarities.push_back(Player->FindAll("dropReveal").back()->property("rarity").toString().toStdString());
            // The pictures are taken of the last card alone, so their number does not depend on
            // the size of the pack.
            if (left == 1) {
                Player->Save(pictures + "_burst", 0s);
                Player->Save(pictures + "_card", 3s);
            }
            Player->Press("revealTap");
        }
        Player->Press("revealTap"); // Too early to close the summary
        Player->Save(pictures + "_summary", 2.5s);
        // The summary must have one entry for each card that was turned over.
        EXPECT_EQ(Player->FindAll("summary > count").size(), rarities.size());
        EXPECT_THAT(Player->TextOf("summary > count"), testing::StartsWith("×"));
        Player->Press("dismissReveal");
        Player->WaitUntilGone("dropReveal");
        return rarities;
    }

    // Declared before Player, so that the client is destroyed first. Some tests also pass it as
    // the owner of their subscriptions.
    World Time;
    // Optional, so that emplace can put a new client in its place while the world and the id stay.
    std::optional<Client> Player;
    std::string Id;
};

using Journey = HomeJourney;
using HomePage = HomeJourney;

// The alias names the suite, so this test runs as Journey.Home and the others as HomePage, all on
// one fixture. It follows a single guest from the first entry to the deletion of the account, and
// later steps build on earlier ones: the language chosen in the settings, for one, decides the
// texts looked for afterwards.
TEST_F(Journey, Home) {
    // The first pack is made a slow one, so that there is time to speed it up.
    Time.OverrideConfig("unlockingConfigs", R"({"unlockingConfigs": [
        {"unlockingConfigId": "onboarding", "secondsToUnlock": 10800, "fullUnlockPriceInGems": 75,
         "unlockingMedia": "standard", "dropRevealType": "StandardPack"},
        {"unlockingConfigId": "standard", "unlockingMedia": "standard", "dropRevealType": "StandardPack"},
        {"unlockingConfigId": "premium", "unlockingMedia": "premium", "dropRevealType": "PremiumPack"}]})");
    Time.OverrideConfig("gameStartConfiguration", R"({"useNetworking": false})");
    Enter();
    EXPECT_EQ(Player->FindAll("slotEmpty").size(), 4U);
    Player->Save("home_first", 1s);

    PlayDuel();
    Player->WaitFor("slotLocked");
    Player->Save("home_new_pack", 1.2s);
    {
        // A pack gives way under the finger to 0.975 of its size in 75 ms, three frames, and comes back as fast.
        const QQuickItem& slot = Player->WaitFor("slotLocked");
        // The width before the press is the measure for the whole block, and the same item is
        // measured throughout.
        const qreal width = Player->RectOf(slot).width();
        const auto shrunk = [&] { return 1 - Player->RectOf(slot).width() / width; };
        Player->Hold("slotLocked");
        Time.Step(2);
        // An even movement would have covered two thirds of 0.025 after two frames, about 0.0167.
        // More than 0.02 shows that it starts fast and slows down.
        EXPECT_GT(shrunk(), 0.02);
        EXPECT_LT(shrunk(), 0.0249) << "still on its way";
        Time.Step();
        EXPECT_NEAR(shrunk(), 0.025, 1e-6);
        Player->Lift();
        Time.Step(2);
        EXPECT_GT(shrunk(), 0);
        Time.Step();
        EXPECT_NEAR(shrunk(), 0, 1e-6);
    }
    // Holding and lifting have counted as a tap, so the detail opens without another press.
    Player->WaitFor("dropDetail");
    // A locked pack shows its whole wait.
    EXPECT_EQ(Player->TextOf("dropDetail > countdown"), "3h 0m 0s");
    Player->Save("home_drop_detail");
    Player->Press("showDropRates");
    Player->Save("home_drop_rates");
    Player->Press("dropRates");
    Player->Save("dialog_drop_rates");
    Player->Press("dialog > left");
    EXPECT_THAT(Time.OpenedUrls(), testing::ElementsAre(testing::EndsWith("/drop-rates")));
    Player->Press("backToContents");
    Player->Press("startUnlocking");
    Player->Press("slotUnlocking");
    // The 10800 seconds set above, shown as 3h 0m 0s before the start, are now running down.
    EXPECT_THAT(Player->TextOf("dropDetail > countdown"), HasSubstr("2h 59m"));
    Player->Save("home_drop_detail_unlocking");
    WatchVideo();
    Player->WaitUntilGone("dropDetail");
    // Compared with the 2h 59m before it, the video has taken 45 minutes off the wait.
    EXPECT_THAT(Player->TextOf("slotUnlocking > countdown"), HasSubstr("2h 14m"));

    // With this, which the opening brings in, one more duel earns the level whatever its result.
    Backend().Progression.AddXp(Id, 99 - Model().Experience.Value());
    // Both balances are read before the opening, which takes gems and brings coins.
    const int gems = Balance(Currency::GlintGems);
    const int coins = Balance(Currency::GlintCoins);
    Player->Press("slotUnlocking");
    Player->Press("openForGems");
    EXPECT_EQ(WatchReveal("reveal").size(), 3U);
    Time.Run(1s);
    EXPECT_LT(Balance(Currency::GlintGems), gems);
    EXPECT_GT(Balance(Currency::GlintGems), gems - 75) << "the price has fallen with the time";
    EXPECT_EQ(Model().Gems.Value(), Balance(Currency::GlintGems));
    EXPECT_EQ(Model().GlintCoins.Value(), coins + 120);
    EXPECT_EQ(Player->FindAll("slotEmpty").size(), 4U);

    // The refresh that follows the level-up finds the energy spent.
    Player->Press("homePage > play");
    Player->PressBack();
    Player->WaitUntilGone("playPage");
    // First limits this to a single spending, at the moment the model reaches level 2. A balance
    // of 20 would lose 17 and end at 3, too little for the next duel, so pressing playDuel brings
    // up the popup.
    Model().Level.WhereEquals(2).First().Subscribe(
        Time, [this] { Backend().Wallet.Spend(Id, Currency::Energy, Balance(Currency::Energy) - 3); });
    PlayDuel();
    Player->WaitFor("closeLevelUp");
    EXPECT_EQ(Player->TextOf("newLevel"), "2");
    EXPECT_THAT(Player->TextOf("levelUp > count"), testing::MatchesRegex("x[0-9]+"));
    Player->Save("home_level_up");
    Player->Press("closeLevelUp");

    Player->Press("homePage > play");
    Player->Press("playDuel");
    Player->WaitFor("LowOnEnergyPopup");
    Player->Save("home_low_energy");
    WatchVideo();
    Player->WaitUntilGone("LowOnEnergyPopup");
    // The energy may reach the model after the popup has gone, so it is waited for and not read at
    // once.
    EXPECT_TRUE(Time.RunUntil([&] { return Model().Energy.Value() >= 15; }));
    Player->Press("tabHome");

    Player->Press("settings");
    Player->Save("home_settings");
    EXPECT_EQ(Player->TextOf("settingsDialog > appVersion"), "v" + BuildMetaData::Instance().Version);
    EXPECT_EQ(Player->TextOf("settingsDialog > playerId"), Id);
    Player->Press("privacyPolicy");
    EXPECT_THAT(Time.OpenedUrls().back(), testing::EndsWith("/privacy-policy"));
    Player->Press("community > button");
    EXPECT_THAT(Time.OpenedUrls().back(), testing::EndsWith("/community"));
    // One press changes the language to Spanish. Texts looked for from here on, such as Invitado
    // and Jugar, are the translated ones.
    Player->Press("language > button");
    Player->WaitFor("Ajustes");
    Player->PressBack();
    Player->WaitUntilGone("settingsDialog");

    Player->Press("tabLeaderboard");
    Player->Press("playerPosition > leaderboardRow");
    Player->WaitFor("playerProfile > cardIdle");
    EXPECT_EQ(Player->TextOf("identity"), "Invitado " + Id) << "a guest is named in the player's language";
    Player->Save("home_profile");

    // The new client gets no sign-in. The id, the level and the language must all come back from
    // what was stored.
    Player.emplace(Time);
    Player->WaitForScene("Dashboard");
    EXPECT_EQ(Player->PlayerId(), Id);
    EXPECT_EQ(Model().Level.Value(), 2);
    Player->WaitFor("homePage > Jugar");

    Player->Press("settings");
    Player->Press("deleteAccount");
    Player->Save("home_delete_account");
    // The right button declines and the left one deletes. The database is asked after each, since
    // the dialog goes away in both cases.
    Player->Press("dialog > right");
    Player->WaitUntilGone("dialog");
    EXPECT_EQ(Backend().Database.Rows("SELECT id FROM players WHERE id = ?", Id).size(), 1U);
    Player->Press("deleteAccount");
    Player->Press("dialog > left");
    Player->WaitForScene("Login");
    EXPECT_TRUE(Backend().Database.Rows("SELECT id FROM players WHERE id = ?", Id).empty());
}

TEST_F(HomePage, OnePackUnlocksAtATimeOnASmallSpanishScreen) {
    Enter();
    Player->Resize(375, 667);
    Player->Get<LanguagesModel>().RequestLanguageChange.Execute();
    Backend().Inventory.Grant(Id, HourPack);
    Backend().Inventory.Grant(Id, "Talent_T1_Match_R2_DropContainer", 2);
    Backend().Inventory.Grant(Id, "T1_PremiumPack", 3);
    // Too few gems to open a pack at once, so openForGems has to lead to the store and leave the
    // balance alone. The refresh in SetBalance also brings in the packs granted above.
    SetBalance(Currency::GlintGems, 74);
    Time.Run(3s);
    EXPECT_EQ(Player->TextOf("slotLocked > tier"), "R1");

    // Several slots can share a look, so the index picks one and the press goes to its centre.
    const auto pressSlot = [&](const char* look, int index) {
        Player->PressAt(Player->CentreOf(*Player->FindAll(look).at(index)));
    };
    pressSlot("slotLocked", 0);
    Player->Press("startUnlocking");
    Player->WaitFor("slotUnlocking");
    Player->Save("home_small");
    Player->Press("slotLocked");
    // While one pack is unlocking, the detail of another offers no start, but it can still be
    // opened for gems.
    Player->WaitFor("anotherIsUnlocking");
    EXPECT_FALSE(Player->Shows("startUnlocking"));
    Player->Save("home_small_detail");
    Player->Press("openForGems");
    Player->WaitFor("StoreRedirectPopup");
    EXPECT_EQ(Balance(Currency::GlintGems), 74);
    Player->Press("StoreRedirectPopup > close");

    Player->Press("slotUnlocking");
    Player->Save("home_small_unlocking");
    // The detail stays open while the hour passes, and must change from the countdown to the open
    // button by itself.
    Time.Skip(1h);
    Player->WaitFor("openPack");
    Player->Press("dropDetail > close");
    Player->Save("home_small_unlocked");

    Time.AllowError("Opening unlocked drop container failed");
    Time.StopBackend();
    // The opening fails without the backend and must leave the pack in its slot, since the same
    // tap has to open it once the backend is back.
    Player->Press("slotUnlocked");
    Player->WaitFor("toast");
    Time.StartBackend();
    Time.Run(4s);
    Player->Press("slotUnlocked");
    WatchReveal("reveal_small");
    Player->Press("settings");
    Player->Save("home_small_settings", 3s);
}

TEST_F(HomePage, ASlotThatStillShowsItsCountdownAsksForTheDetailWhenTapped) {
    Enter();
    StartUnlockingAPack();
    OutliveTheUnlockWithoutTheBackend();
    Time.Run(2s);
    // An assert, because the tap below proves something only while the slot still counts down. An
    // unlocked slot would open its pack instead.
    ASSERT_TRUE(Player->Shows("slotUnlocking")) << "the list that would unlock it has not come";
    Player->Press("slotUnlocking");
    Player->WaitFor("dropDetail");
    EXPECT_FALSE(Player->Shows("dropReveal"));
    Time.StartBackend();
}

TEST_F(HomePage, ADetailWhoseCountdownEndsKeepsItsLastTimeUntilTheNextList) {
    Enter();
    StartUnlockingAPack();
    Player->Press("slotUnlocking");
    Player->WaitFor("dropDetail");
    Time.Run(1s);
    // Taken before the backend stops. Once the hour has passed the detail must still show exactly
    // this text, and no zero or negative time.
    const std::string last = Player->TextOf("dropDetail > countdown");
    OutliveTheUnlockWithoutTheBackend();
    Time.Run(2s);
    EXPECT_EQ(Player->TextOf("dropDetail > countdown"), last);
    Time.StartBackend();
}

TEST_F(HomePage, AimsAtSixtyFramesASecond) {
    // Starts from another rate, so that the 60 found afterwards must have been set by the client.
    FrameLoop::Current().SetTargetFrameRate(30);
    Enter();
    EXPECT_EQ(FrameLoop::Current().TargetFrameRate(), 60);
}

TEST_F(HomePage, PacksHeldAtStartAreShownInPlace) {
    Enter();
    Backend().Inventory.Grant(Id, HourPack, 2);
    // The packs were granted to the first client's player, so the second client finds them there
    // from its start.
    Player.emplace(Time);
    double highest = 0;
    // Declared after highest, so that the owner of the subscription is destroyed before the value
    // its callback writes to.
    Owner watch;
    // Subscribed before the dashboard is waited for and checked at every frame, as a flight would
    // be over by the final check. The highest value keeps a trace of it.
    Time.FrameEnded.Subscribe(watch, [&] {
        for (const QQuickItem* slot : Player->FindAll("slotLocked"))
            highest = std::max(highest, slot->property("flight").toDouble());
    });
    Player->WaitForScene("Dashboard");
    Time.Run(4s);
    EXPECT_EQ(Player->FindAll("slotLocked").size(), 2U);
    EXPECT_EQ(highest, 0) << "a pack held at start flew in as if it had just been won";
}

TEST_F(HomePage, TheStackOpensItsBestPackFirstAndOutlivesAFailedPurchase) {
    Enter();
    auto& stack = Player->Get<OpenReadyStackModel>("Dashboard");
    // The lesser pack is granted first, so the order of arrival cannot be what puts the premium
    // pack on top.
    Backend().Inventory.Grant(Id, "T1_StandardPack");
    Backend().Inventory.Grant(Id, "T5_PremiumPack");
    Refresh();
    EXPECT_EQ(Player->TextOf("packStack > badge"), "2");
    Player->Press("tabMyCards");
    Player->WaitUntilGone("packStack");
    Player->Press("tabHome");

    Player->Press("packStack");
    EXPECT_TRUE(RevealIsPremium());
    EXPECT_EQ(stack.StackCount.Value(), 2) << "until the reveal has closed";
    // From the lowest rarity to the highest. The check compares positions in this list and allows
    // repeats: Brown, Brown, Gold passes, while Gold, Silver does not.
    const std::vector<std::string> order{"Brown", "Green", "Silver", "Gold", "Diamond"};
    EXPECT_TRUE(std::ranges::is_sorted(WatchReveal("reveal_premium"), {},
                                       [&](const std::string& rarity) { return std::ranges::find(order, rarity); }));
    EXPECT_EQ(stack.StackCount.Value(), 1);

    Player->Press("packStack");
    EXPECT_FALSE(RevealIsPremium());
    Player->Press("skipReveal");
    Time.Run(3s);
    // A tap near the corner, away from any named button, must close the summary as well.
    Player->PressAt({20, 20});
    Player->WaitUntilGone("dropReveal");
    Player->WaitUntilGone("packStack");

    // A refused purchase brings no pack, and must not keep the stack from counting the one that is
    // granted next.
    Player->Get<StoreModel>().PurchaseCompleted.Execute(PurchaseError{QDError("Refused")});
    Backend().Inventory.Grant(Id, "T1_StandardPack");
    Refresh();
    EXPECT_EQ(Player->TextOf("packStack > badge"), "1");

    // A purchase with nothing to show, whose scene is never seen
    Time.AllowError("invalid PurchaseContent");
    Player->Get<StoreModel>().PurchaseCompleted.Execute(SuccessfulFacebookLoginRewardPurchase{});
    Time.Run(1s);
    Backend().Inventory.Grant(Id, "T1_PremiumPack");
    Refresh();
    // The standard pack granted earlier is still in the stack, and the premium pack has to go
    // above it.
    EXPECT_EQ(stack.TopContainer.Value()->DropRevealType, DropRevealType::PremiumPack);

    stack.AnimateNewPremiumPacks.Execute({{187, 400}, 3});
    Player->Save("home_packs_flying", 0.7s);
    // Two packs are in the inventory, and the three that fly in raise the count to 5. The
    // animation grants nothing in the backend, so the count then falls back to 2.
    EXPECT_TRUE(Time.RunUntil([&] { return stack.StackCount.Value() == 5; }));
    EXPECT_TRUE(Time.RunUntil([&] { return stack.StackCount.Value() == 2; })) << "settles on the inventory";
}

TEST_F(HomePage, TheStackKeepsUnderThePurchaseCompleteSceneButWhilePacksFlyIntoIt) {
    Enter();
    Backend().Inventory.Grant(Id, "T1_StandardPack");
    Refresh();
    Player->WaitFor("packStack");
    // Marks the moment when the packs take off. Until then the stack has to stay under the scene,
    // and from then on above it until they have landed.
    bool launched = false;
    Player->Get<OpenReadyStackModel>("Dashboard")
        .AnimateNewStandardPacks.Subscribe(Time, [&](const NewPacksAnimation&) { launched = true; });

    // The gift for linking an account, with the stack on the home page
    Player->Get<StoreModel>().PurchaseCompleted.Execute(
        SuccessfulFacebookLoginRewardPurchase{{{.ItemId = "T1_StandardPack"}}});
    int framesOver = 0;
    EXPECT_TRUE(Time.RunUntil([&] {
        // Adds one for each check that finds the stack above the scene, so even a single early
        // frame makes the sum differ from zero.
        framesOver += Player->IsDrawnOver("packStack", "purchaseComplete");
        return launched;
    }));
    EXPECT_EQ(framesOver, 0) << "the stack slid away over the scene";
    Player->Save("purchase_gift_pack_flying", 0.7s);
    EXPECT_TRUE(Player->IsDrawnOver("packStack", "purchaseComplete")) << "the packs fly into it";
    EXPECT_TRUE(Time.RunUntil([&] { return !Player->IsDrawnOver("packStack", "purchaseComplete"); }, 4s));
    Player->Save("purchase_gift_pack_settled");
}

TEST_F(HomePage, ARevealCanBeLeftAtAnyMoment) {
    Enter();
    Backend().Inventory.Grant(Id, "T1_StandardPack", 2);
    Refresh();
    // The first round leaves while the pack is still closed, the second after it has been torn
    // open and a card is out. Two packs are granted, one for each round.
    for (const bool opened : {false, true}) {
        Player->Press("packStack");
        Player->WaitFor("dropReveal");
        Time.Run(1.5s);
        if (opened) {
            Player->Press("revealTap");
            Time.Run(0.7s);
            Player->Save("reveal_before_summary");
        }
        Player->Press("dismissReveal");
        Player->WaitUntilGone("dropReveal");
    }
}

TEST_F(HomePage, ACardThatTheCatalogueDoesNotKnowIsLeftOutOfTheReveal) {
    Enter();
    Time.AllowError("Striker_");
    Time.AllowError("Keeper_");
    Backend().Inventory.Grant(Id, "T1_StandardPack");
    Refresh();
    // A reference to the client's own catalogue. Only the client's ids change, so the backend goes
    // on handing out cards that the client cannot find.
    auto& catalogue = Player->Get<CardConfigurations>();
    for (auto& card : catalogue.Strikers) card.PlayfabId += "_renamed";
    for (auto& card : catalogue.Keepers) card.PlayfabId += "_renamed";
    Player->Press("packStack");
    Player->WaitFor("dropReveal");
    Time.Run(1.5s);
    // No card is left to turn over, so a single tap has to lead to a summary without entries.
    Player->Press("revealTap");
    Time.Run(1s);
    EXPECT_EQ(Player->FindAll("summary > count").size(), 0u);
    Player->Press("dismissReveal");
    Player->WaitUntilGone("dropReveal");
}

TEST_F(HomePage, ABoxIsRevealedLikeAPremiumPack) {
    Enter();
    Backend().Inventory.Grant(Id, "T1_StandardPack");
    Refresh();
    // The shipped catalog has no box.
    auto& preload = Player->Get<DropRevealModel>("Dashboard").Preload;
    // Replaces the type as soon as the reveal announces one. First makes it a single replacement,
    // since the handler sets the very property it listens to.
    preload.WhereTrue().First().Subscribe(Time, [&] { preload.Set(DropRevealType::EliteBox); });
    Player->Press("packStack");
    EXPECT_TRUE(RevealIsPremium());
    Player->Press("skipReveal");
    Player->Press("dismissReveal");
}

TEST_F(HomePage, ThePlayButtonAnnouncesTheNextEvent) {
    // Takes the place of the backend's event list. Start and Stop succeed at once, and the test
    // sets List itself.
    struct ListedEvents final : IEventListConnection, Owner {
        const Property<EventListModelPtr>& EventListState() const override { return List; }
        BackendTask<> Start() override { co_return {}; }
        BackendTask<> Stop() override { co_return {}; }

        Property<EventListModelPtr> List;
    };
    // OpensIn and StartsIn count from the present and are negative for the past. Without OpensIn
    // the list of events is empty. An empty Countdown means that no text may be shown.
    struct Case {
        std::optional<TimeSpan> OpensIn;
        TimeSpan StartsIn;
        bool IsLive;
        std::string Countdown;
    };

    Enter();
    const auto events = std::make_shared<ListedEvents>();
    Player->Get<GameConnectionModel>().EventListConnection.Set(events);
    // Without an event the text stays as it was; an open event counts to its start, and past it, from it.
    for (const auto& [opensIn, startsIn, isLive, countdown] : std::vector<Case>{{5h, 5h, false, ""},
                                                                                {3h, 3h, false, "02:59:5"},
                                                                                {-5min, -1min, true, "00:01:0"},
                                                                                {-1min, 2min, true, "00:01:5"},
                                                                                {std::nullopt, {}, false, "00:01:5"},
                                                                                {5h, 5h, false, ""}}) {
        const DateTime now = Player->Get<ITimeProvider>().UtcNow();
        // The later event comes first in the list, so the next one has to be found by its time and
        // not by its place.
        EventListItem later;
        later.EventType = "KeeperChallenge";
        later.OpensAt = later.StartsAt = now + 9h;
        EventListItem next = later;
        next.OpensAt = now + opensIn.value_or(0s);
        next.StartsAt = now + startsIn;
        events->List.Set(
            std::make_shared<EventListModel>(opensIn ? std::vector{later, next} : std::vector<EventListItem>{}));
        // After this second, a start three hours ahead reads about 02:59:59 and one a minute ago
        // about 00:01:01; the expected texts leave out the last digit, which depends on the exact
        // moment. Five hours ahead is too early for any text.
        Time.Run(1s);
        EXPECT_EQ(Player->Shows("homePage > liveEvent"), isLive);
        if (countdown.empty()) EXPECT_FALSE(Player->Shows("nextEvent"));
        else EXPECT_THAT(Player->TextOf("nextEvent"), HasSubstr(countdown));
        if (isLive && startsIn > 0s) Player->Save("home_live_event");
    }
}

TEST_F(HomePage, SurplusExperienceBringsOneLevelAfterAnother) {
    Enter();
    // Two levels use up 300 of this, and the 50 left over are too few for a third.
    Backend().Progression.AddXp(Id, 350);
    Refresh();
    for (const char* level : {"2", "3"}) {
        Player->WaitFor("closeLevelUp");
        EXPECT_EQ(Player->TextOf("newLevel"), level);
        Player->Press("closeLevelUp");
        Time.Run(0.2s);
    }
    // Gives an unwanted third page the time to appear.
    Time.Run(2s);
    EXPECT_FALSE(Player->Shows("levelUp"));
    EXPECT_EQ(Model().Experience.Value(), 50);
}

TEST_F(HomePage, TheNewsOfAWeeklyGroupWaitsForTheLevelUpAndForTheNewPack) {
    Enter();
    // The tests set the group on the model itself, so the news comes at exactly the moment they
    // choose.
    Property<std::string>& group = Player->Get<LeaderboardsModel>().WeeklyGroupId;
    Backend().Progression.AddXp(Id, 100);
    Refresh();
    Player->WaitFor("closeLevelUp");
    group.Set("week-1");
    Time.Run(1s);
    EXPECT_FALSE(Player->Shows("weeklyGroupPopup")) << "over the level-up page";
    Player->Press("closeLevelUp");
    Player->WaitUntilGone("closeLevelUp");
    Player->WaitFor("weeklyGroupPopup");
    Player->Save("home_weekly_group_after_level_up");
    Player->Press("openLeaderboard");
    Player->WaitFor("leaderboardPage");
    EXPECT_FALSE(Player->Shows("levelUp")) << "left behind the ranking";
    Player->PressBack();
    Player->WaitUntilGone("leaderboardPage");

    Backend().Inventory.Grant(Id, HourPack);
    Refresh();
    // The count is above zero while a pack is flying in. Without the assert the group could be set
    // with nothing for the popup to wait for.
    ASSERT_TRUE(Time.RunUntil([&] { return Player->Get<HomePageModel>("Dashboard").ContainersArriving.Value() > 0; }));
    group.Set("week-2");
    Time.Run(0.5s);
    EXPECT_FALSE(Player->Shows("weeklyGroupPopup")) << "over the pack flying in";
    EXPECT_FALSE(Player->Get<OnTopComponentObserver>("Dashboard").OnTopComponentIsVisible.Value())
        << "a dialog that waits is not on top";
    EXPECT_TRUE(Time.RunUntil([&] { return Player->Shows("weeklyGroupPopup"); }, 5s));
    EXPECT_TRUE(Player->Shows("slotLocked"));
}

TEST_F(HomePage, TheNewsOfAWeeklyGroupWaitsForARewardDialogAndForACardUpgrade) {
    Enter();
    Property<std::string>& group = Player->Get<LeaderboardsModel>().WeeklyGroupId;
    Backend().Tickets.GrantEventTicket(Id, "KeeperChallenge", 1, 100, {{"GC", 10}});
    Refresh();
    Player->WaitFor("eventRewardDialog");
    group.Set("week-1");
    Time.Run(1s);
    EXPECT_FALSE(Player->Shows("weeklyGroupPopup")) << "over the reward dialog";
    Player->Press("eventRewardDialog > claim");
    Player->WaitFor("purchaseComplete");
    // The number of prizes is left open: the loop presses next until dismiss is offered, and looks
    // before each press whether the popup has come up over the prize.
    while (Player->Shows("purchaseComplete")) {
        // An assert, because without either button the loop would go on with nothing to press.
        ASSERT_TRUE(Time.RunUntil([&] { return Player->CanPress("next") || Player->CanPress("dismiss"); }));
        EXPECT_FALSE(Player->Shows("weeklyGroupPopup")) << "over the prize";
        Player->Press(Player->CanPress("dismiss") ? "dismiss" : "next");
        Time.Run(1s);
    }
    Player->WaitFor("weeklyGroupPopup");
    Player->Save("home_weekly_group_after_reward");
    Player->PressBack();
    Player->WaitUntilGone("weeklyGroupPopup");

    // Enough copies for the card to be upgraded below.
    Backend().Inventory.Grant(Id, "Striker_105", 12);
    Refresh();
    Player->Press("tabMyCards");
    Player->WaitFor("myCards");
    Time.Run(0.3s);
    Player->ScrollTo("myCards", "card105");
    Player->Press("card105");
    Player->Press("upgradeTab");
    Player->Press("upgrade");
    Player->WaitFor("closeUpgrade");
    group.Set("week-2");
    Time.Run(1s);
    EXPECT_FALSE(Player->Shows("weeklyGroupPopup")) << "over the card upgrade";
    // The model has to be inactive too, which shows that the dialog has not been opened at all and
    // is not just covered.
    EXPECT_FALSE(Player->Get<LeaderboardGroupDialogModel>("Dashboard").Active.Value());
    Player->Press("closeUpgrade");
    EXPECT_TRUE(Time.RunUntil([&] { return Player->Shows("weeklyGroupPopup"); }, 5s));
    Player->Save("cards_weekly_group_after_upgrade");
}

TEST_F(HomePage, ALevelIsAskedForOnceAndShownWithoutACardThatIsUnknown) {
    Enter();
    Time.AllowError("Striker_");
    Time.AllowError("Keeper_");
    auto& catalogue = Player->Get<CardConfigurations>();
    for (auto& card : catalogue.Strikers) card.PlayfabId += "_renamed";
    for (auto& card : catalogue.Keepers) card.PlayfabId += "_renamed";
    // The experience changes while the reward is being read: after the level-up's answer, before the bundle's. The
    // level-up is no longer in progress then, so a second one is asked for, and the backend refuses it.
    const std::string refusal = "Error while trying to level up: A player can only go to the next level";
    Time.AllowError(refusal);
    // Skips the value that NextLevel has now and reacts once to the next one. It has to be
    // subscribed before the experience is added, as that sets off the level-up.
    Player->Get<LevelUpPageModel>("Dashboard").NextLevel.Skip(1).First().Subscribe(Time, [this] {
        // Queued, so that it runs from the event loop and not in the middle of the change of
        // NextLevel. Notify announces the experience again without altering it, which is enough to
        // ask for the level a second time.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this] {
                EXPECT_EQ(Model().Level.Value(), 1);
                Model().Experience.Notify();
            },
            Qt::QueuedConnection);
    });
    Backend().Progression.AddXp(Id, 100);
    Model().RequestPlayerRefresh.Execute();

    Player->WaitFor("closeLevelUp");
    // The reward's card is not in the renamed catalogue, so the page has to open without an entry
    // for it.
    EXPECT_FALSE(Player->Shows("levelUp > count"));
    EXPECT_EQ(Model().Level.Value(), 2);
    // Exactly one refusal: the second request was made, and no third one followed.
    EXPECT_EQ(Time.CountMessages(refusal), 1);
}

TEST_F(HomePage, AProfileSurvivesWhatAnotherPlayerStored) {
    Time.AllowError("team preferences");
    Time.AllowError("9999");
    Enter();
    const auto open = [&](const std::string& id) { Player->Get<MessageBroker>().Publish(OpenProfileRequest{id, "X"}); };
    // Each card view shows the state of the reads; a card that is shown is idle, and a place without one cleared.
    struct Case {
        std::string stored;
        std::map<std::string, std::size_t> looks;
    };
    // A profile has four card places. Unreadable data turns all of them to the error look, and a
    // list without teams leaves them loading. In the last case 9999 is unknown and 105 is a real
    // card, so one place is idle and three are empty.
    const std::vector<Case> cases{
        {"{not json", {{"cardError", 4}}},
        {R"({"Teams": []})", {{"cardLoading", 4}}},
        {R"({"Teams": [{"KeeperId": 9999, "FirstStrikerId": 105}]})", {{"cardIdle", 1}, {"cardEmpty", 3}}},
    };
    for (const auto& [stored, looks] : cases) {
        // The data is stored under the player's own account and read back by opening the profile
        // for that same id.
        Time.Await(Player->Get<IHostedBackend>().UpdateUserData({{"teamPreferences", stored}}));
        // The answer about the player who was asked for first is dropped, and with it its error.
        open("NOBODY");
        open(Id);
        Player->WaitFor("playerProfile");
        Time.Run(1s);
        for (const auto& [look, count] : looks)
            EXPECT_EQ(Player->FindAll("playerProfile > " + look).size(), count) << stored << " " << look;
        Player->Save("home_profile_" + looks.begin()->first);
        // This tap closes the profile. The model stays active during the slide and must have
        // turned inactive 0.35 seconds later.
        Player->PressAt({187, 100});
        auto& popup = Player->Get<PlayerProfilePopupModel>("Dashboard");
        EXPECT_TRUE(popup.Active.Value()) << "while it slides down";
        Time.Run(0.35s);
        EXPECT_FALSE(popup.Active.Value());
        Player->WaitUntilGone("playerProfile");
    }
    // A failed read goes to the engine's own log, under no logger of the popup's.
    EXPECT_GT(Time.CountMessages("No team preferences found."), 0);
    EXPECT_EQ(Time.CountMessages("PlayerProfilePopupController"), 0);

    // The avatar is fetched by a plain request, and a failure is told as the profile's error.
    const std::string failure = "Error fetching texture: ";
    Time.AllowError(failure);
    Time.AllowError("GetImageAsTexture");
    // Points the avatar at an image that cannot be fetched, so the request made when the profile
    // opens has to fail.
    Time.Await(Player->Get<IHostedBackend>().UpdateAvatarUrl(Time.BackendUrl() + "/missing.png"));
    open(Id);
    EXPECT_TRUE(Time.RunUntil([&] { return Time.CountMessages(failure) > 0; }));
    Time.Run(0.5s);
    EXPECT_EQ(Time.CountMessages("isCrashing: True"), 0) << "a missing avatar is no crash";
    Player->Press("playerProfile > close");
}

TEST_F(HomePage, RemindersArriveOnceThePromptWasAccepted) {
    // Brings the conditions for the prompt down to a single opened pack. Starting to unlock one
    // does not count, as the first check shows.
    Time.OverrideConfig("notificationsConfig", R"({"notificationsPermissionPrompt":
        {"minMatchesPlayed": 0, "minSessionsStarted": 0, "minPacksOpened": 1}})");
    Enter();
    Backend().Inventory.Grant(Id, HourPack, 2);
    Refresh();
    Player->Press("slotLocked");
    Player->Press("startUnlocking");
    Time.Run(1s);
    EXPECT_FALSE(Player->Shows("EnableNotificationsPopup"));

    // Met while no dashboard can show the prompt, as in a match
    Time.Await(Player->Scenes().Unload("Dashboard"));
    Player->Get<PlayerStatistics>().PacksOpened.Set(1);
    Time.Await(Player->Scenes().Load("Dashboard"));
    Player->Press("EnableNotificationsPopup > accept");
    // Told once the device has been asked, whatever it answers.
    EXPECT_EQ(Player->AnalyticsEvents("notificationsPermissionGranted").size(), 1u);
    const std::string packReminder = "Notification: " + Translations::Get("reminders/pack_title");
    // Here the pack has been unlocking for a little more than 59 minutes, short of its hour, so no
    // reminder may have come. The two minutes skipped afterwards pass the hour and must bring
    // exactly one.
    Time.Skip(59min);
    Time.Run(3s);
    EXPECT_EQ(Time.CountMessages(packReminder), 0);
    Time.Skip(2min);
    EXPECT_EQ(Time.CountMessages(packReminder), 1);

    // The answer has to outlast a restart: the condition is still met, yet the prompt may not come
    // again.
    Player.emplace(Time);
    Player->WaitForScene("Dashboard");
    Time.Run(1s);
    EXPECT_FALSE(Player->Shows("EnableNotificationsPopup"));
}

} // namespace
} // namespace qd
