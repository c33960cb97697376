/*
 * Plays through the card pages as a player would, with a client and a backend running in one
 * simulated world. The fixture skips the tutorial, signs in a guest, grants cards directly in the
 * backend and refreshes the client's inventory, so journeys start from known cards and balances.
 * They press named views and compare what the page shows with the client's models and the
 * backend's wallet; some change the backend behind the client's back to see an upgrade refused.
 * The last journey builds its own worlds and compares the cost of opening a small and a large
 * collection.
 */
#include <QQuickItem>
#include <ctime>
#include <gmock/gmock.h>

#include "dashboard/my_cards/my_cards_page_model.h"
#include "dashboard_pages/card_detail/card_detail_model.h"
#include "domain/cards/card_configurations.h"
#include "domain/cards/game_card_getter_service.h"
#include "domain/player/player_model.h"
#include "domain/teams/teams_model.h"
#include "foundation/guide/guide_target_manager.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "journeys/support/client.h"
#include "local_backend/services.h"
#include "platform/engine/translations.h"
#include "services/inventory/inventory_service.h"
#include "services/store/store_card_price_computer.h"

namespace qd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Expects a client that has not signed in yet. The extra second lets the dashboard settle after it
// has loaded, before a journey starts pressing things.
void EnterDashboard(World& world, Client& client) {
    client.SignInAsGuest();
    client.WaitForScene("Dashboard");
    world.Run(1s);
}

/// A new player, with 100 coins, who has been given a few cards.
struct Collector {
    // The order matters: the tutorial is skipped before the client starts, the grants need the
    // player id that signing in brings, and the refresh comes last because the client does not
    // learn of the grants by itself.
    Collector() {
        Time.SkipTutorial();
        Player.emplace(Time);
        EnterDashboard(Time, *Player);
        for (const auto& [item, copies] : {std::pair{"Striker_105", 12}, {"Striker_108", 1}, {"Keeper_1", 1}})
            Server().Inventory.Grant(Player->PlayerId(), item, copies);
        EXPECT_TRUE(Time.Await(Player->Get<InventoryService>().RefreshPlayerInventory()));
    }

    // Changes made through these services happen in the backend alone, so the client goes on with
    // what it last heard.
    server::Services& Server() { return Time.Backend().Parts(); }
    // Reads the backend's wallet and not the figure on the page, so it tells whether coins were
    // really spent.
    int Balance(Currency currency) { return Server().Wallet.Balance(Player->PlayerId(), currency); }

    // The list of cards has to be the current page. Returns once the detail page is up.
    void Open(const std::string& card) {
        Player->WaitFor("myCards");
        Time.Run(0.3s);
        Player->ScrollTo("myCards", card);
        Player->Press(card);
        Player->WaitFor("cardDetail");
    }

    // Buys a single upgrade, enough to take a card from level 0 to 1 and so let it play, and ends
    // back on the list. The player must have the coins for it.
    void Unlock(const std::string& card) {
        Open(card);
        Player->Press("showUpgrade");
        Player->Press("upgrade");
        Player->Press("closeUpgrade");
        Player->Press("cardDetail > close");
    }

    /// Presses the sort button, and gives the first tile of the grid.
    std::string SortAndReadFirst() {
        Player->Press("sort");
        Time.Run(0.3s);
        // The order in which names are found says nothing about their place, so the first tile is
        // picked by position: within 100 of the left edge and less than 160 below the sort button.
        // With the button at y 300, a name at (60, 420) is taken and one at (60, 470) is not.
        for (QQuickItem* name : Player->FindAll("myCards > name"))
            if (const QPointF at = Player->CentreOf(*name), bar = Player->CentreOf(Player->WaitFor("sort"));
                at.x() < 100 && at.y() > bar.y() && at.y() < bar.y() + 160)
                return name->property("text").toString().toStdString();
        // No name in that spot gives an empty text, which fails the caller's comparison.
        return {};
    }

    /// From 0 at the top of the list to 1 at its end.
    double ScrollPosition() {
        const QQuickItem& list = Player->WaitFor("myCards");
        // The distance the list can scroll, so the list must be longer than its view. Content of
        // 1000 in a view of 600 leaves 400, and being scrolled by 100 then gives 0.25.
        const double range = list.property("contentHeight").toDouble() - list.height();
        // Measured from originY because the top of a Qt Quick list's content need not lie at 0.
        return (list.property("contentY").toDouble() - list.property("originY").toDouble()) / range;
    }

    // Declared before the client, which is built on it and so has to be destroyed first. The
    // client is optional so that it can start after the tutorial is skipped and be replaced by a
    // second one later.
    World Time;
    std::optional<Client> Player;
};

TEST(Journey, Cards) {
    Collector game;
    Client& player = *game.Player;
    player.Press("tabMyCards");
    // Two of the 44 strikers; the granted keeper is counted on the keepers' tab.
    EXPECT_EQ(player.TextOf("cardCount"), "2 44");
    EXPECT_EQ(player.TextOf("teamOverall > value"), "20");
    player.Save("my_cards");
    player.Press("showStats");
    player.Save("my_cards_stats", 1s);
    EXPECT_EQ(player.TextOf("slotKeeper > skill > value"), "20");
    player.Press("showPlayers");
    {
        // A second switch while the first still turns the slots over turns each of them once more.
        QQuickItem& lineUp = player.WaitFor("lineUp");
        const QQuickItem& keeper = player.WaitFor("slotKeeper");
        const QQuickItem& lastStriker = player.WaitFor("slotThirdStriker");
        // Lets the turn started by the press above finish, so that the sides read below come from
        // the two switches alone.
        game.Time.Run(1s);
        lineUp.setProperty("showStats", true);
        game.Time.Run(0.1s);
        lineUp.setProperty("showStats", false);
        game.Time.Run(0.02s);
        // The slots turn one after another: 0.12 s after the first switch the keeper has turned
        // and the third striker has not.
        EXPECT_EQ(keeper.property("side").toInt(), 1) << "turned by the first switch";
        EXPECT_EQ(lastStriker.property("side").toInt(), 0) << "not yet reached by the first switch";
        game.Time.Run(0.5s);
        EXPECT_EQ(keeper.property("side").toInt(), 0) << "and back by the second";
        EXPECT_EQ(lastStriker.property("side").toInt(), 0);
    }

    // A card at level 0 cannot play until its first upgrade.
    game.Open("card105");
    EXPECT_THAT(player.TextOf("notice"), HasSubstr("level 1"));
    EXPECT_FALSE(player.Shows("assignFirstStriker"));
    player.Save("card_detail_level_0");
    // The page's own flourish, which nothing in the game plays yet, frees the card's positions.
    player.Get<CardDetailModel>("Dashboard").CardUpgradeSuccess.Execute();
    game.Time.Run(0.25s);
    // Read in the middle of the flourish, while the number is enlarged; a second later it must be
    // back at exactly 1.
    EXPECT_GT(player.WaitFor("currentLevel").scale(), 1.5);
    EXPECT_TRUE(player.Shows("assignFirstStriker"));
    player.Save("card_detail_flourish");
    game.Time.Run(1s);
    EXPECT_EQ(player.WaitFor("currentLevel").scale(), 1);
    player.Press("upgradeTab");
    EXPECT_THAT(player.TextOf("nextLevel"), HasSubstr("Level 1"));
    player.Save("card_detail_upgrade");
    player.Press("upgrade");
    // The page opens on the old level, a dash for 0, and changes to the new one once the burst has
    // played.
    EXPECT_EQ(player.TextOf("newLevel"), "-");
    player.Save("card_upgrade_burst", 1.2s);
    player.WaitFor("closeUpgrade");
    EXPECT_EQ(player.TextOf("newLevel"), "1");
    EXPECT_EQ(player.TextOf("skill > after"), "23");
    player.PressBack();
    EXPECT_THAT(player.TextOf("nextLevel"), HasSubstr("Level 2"));
    player.Press("upgrade");
    player.WaitFor("closeUpgrade");
    EXPECT_EQ(player.TextOf("accuracy > after"), "64") << "a figure without its unit";
    player.Save("card_upgrade");
    player.Press("closeUpgrade");
    // From 100 coins, level 1 took 10 and level 2 took 40.
    EXPECT_EQ(game.Balance(Currency::GlintCoins), 50);
    EXPECT_EQ(player.TextOf("cardDetail > balances"), "50 150");
    EXPECT_THAT(player.AnalyticsEvents("cardUpgraded"), ElementsAre(HasSubstr(":1"), HasSubstr(":2")));

    // Level 3 costs 150.
    player.Press("upgrade");
    player.WaitFor("StoreRedirectPopup");
    // The redirect also closes the card's page, which is why the card is opened again below.
    EXPECT_FALSE(player.Shows("cardDetail"));
    EXPECT_EQ(game.Balance(Currency::GlintCoins), 50);
    player.Save("card_low_on_coins");
    player.Press("StoreRedirectPopup > close");

    game.Open("card105");
    player.Press("assignSecondStriker");
    game.Time.Run(0.3s);
    player.ScrollTo("myCards", "lineUp");
    EXPECT_EQ(player.TextOf("slotSecondStriker > name"), "Alvarenda");
    player.Press("slotSecondStriker");
    // The position he already holds is not offered again, while the others are.
    EXPECT_FALSE(player.CanPress("assignSecondStriker"));
    EXPECT_TRUE(player.CanPress("assignFirstStriker"));
    player.Save("card_detail_team");
    // Choosing a slot inside the detail page moves on to the card in it, here one at the highest
    // level.
    player.Press("cardDetail > slotFirstStriker");
    player.Press("upgradeTab");
    EXPECT_THAT(player.TextOf("notice"), HasSubstr("highest level"));
    player.Save("card_detail_max_level");
    player.PressBack();

    player.ScrollTo("myCards", "sort");
    EXPECT_EQ(game.SortAndReadFirst(), "Alvarenda");
    EXPECT_EQ(player.TextOf("sort"), "Level");
    EXPECT_EQ(game.SortAndReadFirst(), "Okonwe");
    EXPECT_EQ(player.TextOf("sort"), "Rarity");
    const auto keepers = player.Get<MyCardsPageModel>("Dashboard").KeeperGameCardModels.Value();
    // Sorting a list that is already in this order changes nothing, so equality shows that the
    // keepers were sorted too, though their tab has not been opened yet.
    EXPECT_EQ(keepers, CardsSorter::SortCards(keepers, CardsFilter::Rarity))
        << "the other tab in the order its name says";
    player.Save("my_cards_by_rarity");
    const double position = game.ScrollPosition();
    // At the very top, the check after the change of tab would hold even if the position were
    // lost.
    ASSERT_GT(position, 0.05);
    player.Press("keepersTab");
    game.Time.Run(0.3s);
    EXPECT_NEAR(game.ScrollPosition(), position, 0.02) << "the same place in the shorter list";
    EXPECT_THAT(game.SortAndReadFirst(), "Oosterlin");
    EXPECT_EQ(player.TextOf("cardCount"), "1 21");

    game.Open("card3");
    EXPECT_THAT(player.TextOf("notice"), HasSubstr("don't have"));
    player.Save("card_detail_unowned");
    player.PressBack();
    // Takes the keeper out of level 0, where a card cannot play, so that the best line-up can
    // include him.
    game.Unlock("card1");
    player.Press("highestOverall");
    player.Press("accept");
    player.Save("my_cards_best_line_up", 1s);
    EXPECT_EQ(player.TextOf("slotKeeper > name"), "Oosterlin");
    EXPECT_EQ(player.TextOf("slotFirstStriker > name"), "Alvarenda");
    EXPECT_EQ(player.TextOf("teamOverall > value"), "22");
    player.Press("highestOverall");
    player.Press("accept");
    player.Save("my_cards_already_best", 1s);
    EXPECT_EQ(player.TextOf("teamOverall > value"), "22");
    EXPECT_FALSE(player.Shows("toast")) << "an unchanged line-up is no failure";

    // Copied now, since the next line ends the client that it comes from.
    const auto lineUp = player.Get<TeamsModel>().CurrentTeam.Value()->AllPlayers();
    // A fresh client in the same world goes straight to the dashboard without signing in, and has
    // to get the line-up from what was saved.
    game.Player.emplace(game.Time);
    game.Player->WaitForScene("Dashboard");
    EXPECT_EQ(game.Player->Get<TeamsModel>().CurrentTeam.Value()->AllPlayers(), lineUp);
}

// Mostly a series of pictures; the one text checked at the end shows that the language took
// effect.
TEST(Journey, CardsInSpanishOnASmallScreen) {
    Collector game;
    Client& player = *game.Player;
    player.Resize(375, 667);
    // Set before the cards page is opened, so that the page is entered in Spanish.
    Translations::SetLanguage("es");
    player.Press("tabMyCards");
    player.Save("my_cards_es");
    game.Open("card105");
    player.Save("card_detail_team_es");
    player.Press("showUpgrade");
    player.Save("card_detail_upgrade_es");
    player.Press("cardDetail > close");
    player.ScrollTo("myCards", "keepersTab");
    player.Press("keepersTab");
    game.Open("card1");
    player.Press("showUpgrade");
    player.Press("upgrade");
    player.WaitFor("closeUpgrade");
    player.Save("card_upgrade_es");
    player.Press("closeUpgrade");
    player.Press("yourTeamTab");
    EXPECT_EQ(player.TextOf("assignKeeper"), "Poner aquí");
    player.Save("card_detail_keeper_es");
}

TEST(Journey, ALevelGainedByAnUpgradeIsShownOverItUntilItsOwnButtonClosesIt) {
    Collector game;
    Client& player = *game.Player;
    // Leaves the player so close to the next level that the experience from one upgrade is enough
    // to reach it.
    game.Server().Progression.AddXp(player.PlayerId(), 99);
    player.Press("tabMyCards");
    game.Open("card105");
    player.Press("showUpgrade");
    player.Press("upgrade");
    player.WaitFor("closeUpgrade");
    player.WaitFor("closeLevelUp");
    // Both pages are up at this point, and the back key closes the upgrade underneath.
    player.PressBack();
    EXPECT_FALSE(player.Shows("cardUpgrade"));
    EXPECT_TRUE(player.Shows("closeLevelUp")) << "the back key is not the level-up page's";
    player.Press("closeLevelUp");
    player.Press("cardDetail > close");
}

TEST(Journey, AFailedUpgradeLeavesTheCardAndFreesTheScreen) {
    Collector game;
    Client& player = *game.Player;
    player.Press("tabMyCards");
    game.Open("card105");
    player.Press("showUpgrade");

    // Without a backend, the upgrade and the refresh after it both fail: the page stays as it was, free to try again.
    game.Time.AllowError("Requesting player inventory items from PlayFab failed");
    game.Time.AllowError("Upgrade of game card Striker_105 failed");
    game.Time.StopBackend();
    player.Press("upgrade");
    game.Time.Run(2s);
    EXPECT_FALSE(player.Get<OverlayLoadingModel>().Active.Value());
    EXPECT_TRUE(player.CanPress("upgrade"));
    EXPECT_THAT(player.TextOf("nextLevel"), HasSubstr("Level 1"));
    game.Time.StartBackend();
    // Gives the client time to reach the backend again, so that the next refusal is about coins
    // and not the connection.
    game.Time.Run(4s);

    // Refused for coins that the game still believes the player has.
    game.Server().Wallet.Spend(player.PlayerId(), Currency::GlintCoins, 100);
    player.Press("upgrade");
    game.Time.Run(2s);
    // Counts from the start of the journey: one failure without a backend and one for the coins.
    EXPECT_EQ(game.Time.CountMessages("Upgrade of game card Striker_105 failed"), 2);
    EXPECT_FALSE(player.Shows("cardUpgrade"));
    EXPECT_FALSE(player.Shows("toast")) << "a refused upgrade is told by nothing on the page";
    EXPECT_TRUE(player.CanPress("upgrade"));
    EXPECT_THAT(player.TextOf("nextLevel"), HasSubstr("Level 1"));
}

TEST(Journey, AnUpgradeRefusedAfterAnotherDevicesLosesNothing) {
    Collector game;
    Client& player = *game.Player;
    game.Time.AllowError("Upgrade of game card Striker_105 failed");
    player.Press("tabMyCards");
    game.Open("card105");
    player.Press("showUpgrade");
    EXPECT_THAT(player.TextOf("nextLevel"), HasSubstr("Level 1"));
    // The same account upgrades the card on another device, which this one does not hear of.
    ASSERT_TRUE(game.Time.Await(
        player.Get<InventoryService>().UpgradeCard(player.Get<GameCardGetterService>().GetGameCard(105))));
    // Level 1 cost 10 of the 100 coins; the same balance after the refusal shows that nothing was
    // charged twice.
    ASSERT_EQ(game.Balance(Currency::GlintCoins), 90);

    player.Press("upgrade");
    game.Time.Run(2s);
    EXPECT_EQ(game.Time.CountMessages("Upgrade of game card Striker_105 failed"), 1);
    EXPECT_FALSE(player.Shows("cardUpgrade"));
    EXPECT_FALSE(player.Shows("toast"));
    EXPECT_EQ(game.Balance(Currency::GlintCoins), 90);
    player.Save("card_detail_refused");
    player.Press("cardDetail > close");
    game.Open("card105");
    player.Press("upgradeTab");
    EXPECT_THAT(player.TextOf("nextLevel"), HasSubstr("Level 2"))
        << "what the backend holds, once the card is shown again";
}

TEST(Journey, OnlyCopiesOnOfferCanBeChosen) {
    Collector game;
    Client& player = *game.Player;
    // Opens the detail page from the store with this many copies of card 108 on offer. The store
    // card is set before the request, so that the page finds it when it opens.
    const auto offer = [&](int available) {
        auto& detail = player.Get<CardDetailModel>("Dashboard");
        const GameCardPtr card = player.Get<GameCardGetterService>().GetGameCard(108);
        detail.StoreCard.Set(
            std::make_shared<StoreCard>(card->PlayFabId(), VirtualCurrencyPrice{1, Currency::GlintGems, std::nullopt},
                                        StoreCategory::Cards, StoreProductWidth::Compact, card, false, available));
        detail.CardDetailFromStoreRequested.Execute(108);
        game.Time.Step();
    };
    offer(0);
    EXPECT_FALSE(player.CanPress("buyCopies") || player.CanPress("more") || player.CanPress("fewer"));
    offer(12);
    EXPECT_FALSE(player.CanPress("fewer"));
    player.Press("more");
    // The page starts with one copy chosen, so one more makes two and leaves 10 of 12.
    EXPECT_EQ(player.TextOf("copiesLeft"), "×10 left");
    // Only what keeps the text a number of copies on offer is typed; the quantity follows at the end of the edit.
    player.Press("quantity");
    player.PressKey(Qt::Key_End);
    player.Type("1");
    EXPECT_EQ(player.TextOf("quantity"), "2") << "21 copies are not on offer";
    player.PressKey(Qt::Key_Backspace);
    // Typed into the emptied field key by key: 1 is taken, x is no digit, 3 would make 13 of 12
    // copies, and 2 makes 12.
    player.Type("1x32");
    EXPECT_EQ(player.TextOf("quantity"), "12");
    // The field already reads 12, but the edit is not finished, so the count still belongs to two
    // copies.
    EXPECT_EQ(player.TextOf("copiesLeft"), "×10 left");
    player.PressKey(Qt::Key_Return);
    EXPECT_EQ(player.TextOf("copiesLeft"), "×0 left");
    EXPECT_FALSE(player.CanPress("more"));
    // The price comes from the computer for all 12 copies, not from the price of 1 that the offer
    // carries.
    EXPECT_EQ(player.TextOf("buyCopies"), std::to_string(player.Get<StoreCardPriceComputer>().CalculatePrice(108, 12)));
    player.Save("card_detail_purchase");
    player.Press("buyCopies");
    player.WaitFor("StoreRedirectPopup");
    EXPECT_FALSE(player.Get<OverlayLoadingModel>().Active.Value());
    // The 150 gems do not cover 12 copies, so the player is sent to the store and nothing is
    // spent.
    EXPECT_EQ(game.Balance(Currency::GlintGems), 150);

    // No copy chosen shows the price of one, and buys one.
    player.Press("StoreRedirectPopup > close");
    game.Server().Wallet.Add(player.PlayerId(), Currency::GlintGems, 1000);
    // The backend's wallet went from 150 to 1150 without the client hearing of it, so its model is
    // set to the same sum by hand.
    player.Get<PlayerModel>().Gems.Set(1150);
    offer(12);
    player.Press("quantity");
    player.PressKey(Qt::Key_End);
    player.PressKey(Qt::Key_Backspace);
    player.PressKey(Qt::Key_Return);
    EXPECT_EQ(player.TextOf("quantity"), "1") << "an empty field changes nothing";
    player.Press("quantity");
    player.PressKey(Qt::Key_End);
    player.PressKey(Qt::Key_Backspace);
    // Zero can be typed, unlike a number above the offer, and it stays in the field; the price and
    // the purchase then treat it as one copy.
    player.Type("0");
    player.PressKey(Qt::Key_Return);
    EXPECT_EQ(player.TextOf("quantity"), "0");
    const int price = player.Get<StoreCardPriceComputer>().CalculatePrice(108, 1);
    EXPECT_EQ(player.TextOf("buyCopies"), std::to_string(price));
    player.Press("buyCopies");
    player.WaitFor("purchaseComplete");
    EXPECT_EQ(player.TextOf("purchaseComplete > amount"), "×1");
    EXPECT_EQ(game.Balance(Currency::GlintGems), 1150 - price);
}

struct Opening {
    /// Every tile that exists has one.
    std::size_t GuideTargets;
    // Processor time and not time on the clock, so waiting is left out.
    double ProcessorSeconds;
};

/// Opens the list in a game whose catalogue has this many strikers.
Opening OpenMyCardsWith(int strikers) {
    // Declared before the world, so it outlives everything that still points into it.
    std::vector<StrikerCardConfiguration> shipped; // the cards on loan keep pointing into it
    World world;
    world.SkipTutorial();
    Client player(world);
    player.WaitForScene("Login");
    auto& catalogue = player.Get<CardConfigurations>().Strikers;
    // Puts a copy in the catalogue and moves the original vector out. A moved vector keeps its
    // elements where they are, so pointers taken earlier stay valid, while the copy is free to
    // reallocate as it grows.
    shipped = std::exchange(catalogue, auto(catalogue));
    // The 44 shipped strikers count towards the total: 2000 adds 1956 cards with the ids 1000 to
    // 2955, and 44 adds none.
    for (int id = 1000; id < 1000 + strikers - 44; ++id) {
        catalogue.push_back(shipped[id % 40]);
        // The copied configurations repeat after 40 cards, so each gets an id and an item name of
        // its own to stay a separate card.
        catalogue.back().CardId = id;
        catalogue.back().PlayfabId = "Striker_" + std::to_string(id);
    }
    // Signing in comes after the catalogue has grown, so the dashboard is built with all the cards
    // in it.
    EnterDashboard(world, player);

    const std::clock_t start = std::clock();
    player.Press("tabMyCards");
    // Reading the count inside the timed stretch makes sure that the page is up before the clock
    // is read again. No cards were granted, hence the 0.
    EXPECT_EQ(player.TextOf("cardCount"), "0 " + std::to_string(strikers));
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    return {player.Get<GuideTargetManager>().RegisteredGuideTargets().size(), seconds};
}

/// The quicker of two openings, since a busy machine only ever adds to the processor time they take.
Opening QuickerOpeningWith(int strikers) {
    const Opening first = OpenMyCardsWith(strikers);
    const Opening second = OpenMyCardsWith(strikers);
    return first.ProcessorSeconds < second.ProcessorSeconds ? first : second;
}

TEST(Journey, ALargeCollectionOpensLikeASmallOne) {
    // The result is dropped: this run pays the one-time costs, which would otherwise be charged to
    // the small collection.
    OpenMyCardsWith(44); // whatever a process does only once
    const Opening small = QuickerOpeningWith(44);
    const Opening large = QuickerOpeningWith(2000);
    std::cout << "44 cards: " << small.ProcessorSeconds << " s, 2,000 cards: " << large.ProcessorSeconds << " s\n";
    // Each tile registers a target, so equal numbers mean that 2,000 cards made no more tiles than
    // 44 did.
    EXPECT_EQ(large.GuideTargets, small.GuideTargets);
    // A list that made a tile for each of its 2,000 cards would take many times as long.
    EXPECT_LT(large.ProcessorSeconds, 3 * small.ProcessorSeconds);
}

} // namespace
} // namespace qd
