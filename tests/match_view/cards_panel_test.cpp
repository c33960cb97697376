/*
 * Loads the cards sheet into a real engine and checks what its QML shows when the models change.
 * The tests set properties or execute commands on models resolved from the scene's container, let
 * the simulation run, and then look items up on the screen by name or listen to presenter signals.
 * Simulated time matters throughout, since hype and bonus icons fly in one after another and some
 * effects end by themselves.
 */
#include <QLineF>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "domain/cards/card_configurations.h"
#include "domain/cards/inventory_model.h"
#include "domain/domain_installers.h"
#include "foundation/foundation_installer.h"
#include "foundation/images/image_cache_service.h"
#include "match/hud/widget_models.h"
#include "match/session/match_page_config.h"
#include "match_view/cards/cards_presenters.h"
#include "match_view/hype/hype_presenters.h"
#include "platform/engine/engine.h"
#include "platform/runtime/container.h"
#include "platform/runtime/timers.h"
#include "support/screen.h"

namespace qd {
namespace {

// Fails each picture a frame later, so the sheet goes through its asynchronous path for a missing
// image without any network.
struct NoImages : IImageBackendClient, Owner {
    Task<ImageResult> GetImageAsTexture(std::string) override {
        co_await NextFrame();
        co_return std::unexpected(BackendError("Not found"));
    }
};

void InstallCardsSheet(Container& scene) {
    InstallPersistence(scene);
    InstallCommonUi(scene);
    InstallMatchEssentials(scene);
    scene.Bind<InventoryModel>();
    scene.Bind<OnLoanCardsModel>();
    scene.Bind<NoImages, IImageBackendClient>();
    scene.Bind<ImageCacheService>();
    scene.BindValue(MatchPageConfig{});
    scene.Bind<CardsPanelModel>();
    scene.Bind<HypeEmitterModel>();
    scene.Bind<HypeBonusIndicatorsModel>();
}

class CardsPanel : public testing::Test {
protected:
    // Runs once the engine and screen are built and waits for the scene, so the tests can resolve
    // its models and find its items right away.
    CardsPanel() { simulation.Await(engine.Scenes().Load("Sheet")); }

    template <class T>
    T& Get() {
        // Resolves from the scene's own container, so a test changes the same model instances that
        // the presenters on the sheet follow.
        return engine.Scenes().ContextOf("Sheet").Resolve<T>();
    }
    /// The hype earned and the hype within reach that a side's bar shows.
    std::pair<int, int> Bar(const std::string& side) {
        // The range counts from the earned hype, not from 0, so the upper end is the sum: hype 2
        // with a range of 3 gives (2, 5).
        const auto* emitter = screen.FindAll(side).front()->findChild<HypeEmitterPresenter*>();
        return {emitter->hype(), emitter->hype() + emitter->range()};
    }
    // Takes the first configured keeper or striker at level 1 and overwrites its hype, so the
    // expected bars don't depend on the configuration. Both branches convert to CardAttributes
    // because the conditional needs one common type.
    CardAttributes Card(CardType type, int hype) {
        const CardConfigurations& cards = Get<CardConfigurations>();
        CardAttributes card = type == CardType::Keeper ? CardAttributes(*cards.Keepers.front().GetCardAttributes(1))
                                                       : CardAttributes(*cards.Strikers.front().GetCardAttributes(1));
        card.Hype = hype;
        return card;
    }

    Simulation simulation;
    Engine engine{simulation.Folder("profile"),
                  1,
                  {{.Name = "Sheet", .Install = InstallCardsSheet, .View = TestView("match_view/CardsSheet.qml")}}};
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
};

TEST_F(CardsPanel, ThePanelFollowsItsModelWhateverTheMatchState) {
    auto& panel = Get<CardsPanelModel>();
    for (const MatchState state : {MatchState::None, MatchState::Start, MatchState::InProgress, MatchState::Finished}) {
        panel.MatchState.Set(state);
        panel.Active.Set(true);
        EXPECT_TRUE(screen.Shows("cardsPanel")) << ToString(state);
        panel.Active.Set(false);
        EXPECT_FALSE(screen.Shows("cardsPanel")) << ToString(state);
    }
}

TEST_F(CardsPanel, EachHypeBarFollowsItsOwnSidesCard) {
    auto& emitter = Get<HypeEmitterModel>();
    Get<CardsPanelModel>().PlayerStats.Card.Set(Card(CardType::Striker, 0));
    Get<CardsPanelModel>().OpponentStats.Card.Set(Card(CardType::Keeper, 3));
    emitter.PlayerCard.Set(Card(CardType::Striker, 0));
    emitter.OpponentCard.Set(Card(CardType::Keeper, 3));
    // With 2 earned and a card worth 3, the opponent's bar must reach 2 + 3 = 5. The player has
    // neither, which gives (0, 0) but still shows a bar.
    emitter.OpponentHype.Set(2);
    simulation.Step();
    EXPECT_TRUE(screen.Shows("opponentHype")) << "though the player's card gathers no hype";
    EXPECT_TRUE(screen.Shows("playerHype"));
    EXPECT_EQ(Bar("opponentHype"), std::pair(2, 5));
    EXPECT_EQ(Bar("playerHype"), std::pair(0, 0));

    // The same card with another reach redraws the bar; a side without a card keeps what it shows.
    emitter.OpponentCard.Set(Card(CardType::Keeper, 6));
    EXPECT_EQ(Bar("opponentHype"), std::pair(2, 8));
    // With the card gone, the new hype of 4 is not drawn: the bar stays at (2, 8), from 2 earned
    // and a card of 6.
    emitter.OpponentCard.Set(std::nullopt);
    emitter.OpponentHype.Set(4);
    EXPECT_EQ(Bar("opponentHype"), std::pair(2, 8));
}

TEST_F(CardsPanel, EmittedHypeFliesIntoTheNodesLeftOneAfterAnotherAndTheModelHasTheLastWord) {
    auto& emitter = Get<HypeEmitterModel>();
    const auto icons = [&] { return screen.FindAll("playerHype > hypeIcon").size(); };
    emitter.PlayerCard.Set(Card(CardType::Striker, 5));
    emitter.PlayerHype.Set(8);
    simulation.Step();
    EXPECT_EQ(icons(), 8);
    // A bar has ten nodes. Eight are filled, so of three emitted icons the first takes the ninth
    // node at once, the second takes the tenth a little later, and the third finds none.
    emitter.EmitPlayerHype.Execute(3);
    simulation.Step();
    EXPECT_EQ(icons(), 9);
    simulation.Run(0.3s);
    EXPECT_EQ(icons(), 10) << "the third icon has no node";
    simulation.Run(2s);
    EXPECT_EQ(icons(), 10) << "a flight that ended leaves its icon";
    // Setting the model's hype overrules what the flights added: the bar drops from 10 icons to 7
    // without a frame in between.
    emitter.PlayerHype.Set(7);
    EXPECT_EQ(icons(), 7);

    // A flight under way goes on; the model decides whether its icon shows.
    emitter.EmitPlayerHype.Execute(1);
    simulation.Run(0.5s);
    // Raising the hype to 8 while the icon is in the air makes it the last of the eight shown, so
    // back() below finds the one that is flying.
    emitter.PlayerHype.Set(8);
    simulation.Step();
    const QQuickItem* flyer = screen.FindAll("playerHype > hypeIcon").back();
    // Measures the distance between the centres of the icon and its parent node, which is 0 once
    // it has landed.
    const auto fromHome = [&] {
        return QLineF(screen.RectOf(*flyer).center(), screen.RectOf(*flyer->parentItem()).center()).length();
    };
    EXPECT_GT(fromHome(), 1) << "still on its way";
    simulation.Run(1.5s);
    EXPECT_LT(fromHome(), 0.01);
}

TEST_F(CardsPanel, AHypeBonusShowsOnEveryNodeForOneAndAHalfSecondsFromTheLastCall) {
    auto* emitter = screen.FindAll("playerHype").front()->findChild<HypeEmitterPresenter*>();
    EXPECT_FALSE(screen.Shows("playerHype > hypeBonus"));
    emitter->showHypeBonus();
    simulation.Step();
    EXPECT_EQ(screen.FindAll("playerHype > hypeBonus").size(), 10);
    EXPECT_FALSE(screen.Shows("opponentHype > hypeBonus"));
    simulation.Run(1s);
    emitter->showHypeBonus();
    // By now 2.2 s have passed since the first call but only 1.2 s since the second, so the bonus
    // shows only if the second call restarted the time. The next 0.4 s bring that to 1.6 s, past
    // the limit of 1.5 s.
    simulation.Run(1.2s);
    EXPECT_EQ(screen.FindAll("playerHype > hypeBonus").size(), 10) << "the second call starts the 1.5 s again";
    simulation.Run(0.4s);
    EXPECT_FALSE(screen.Shows("playerHype > hypeBonus"));
}

TEST_F(CardsPanel, BonusesShowAtTheStartOfARoundPartTheFirstOnesWithoutAFlight) {
    auto& bonus = Get<HypeBonusIndicatorsModel>();
    const auto stars = [&] { return screen.FindAll("playerHype > bonusIcon").size(); };
    bonus.PlayerBonus.Set(2);
    bonus.RoundState.Set(RoundState::Shooting);
    simulation.Step();
    EXPECT_EQ(stars(), 0) << "only the start of a round part counts";
    bonus.RoundState.Set(RoundState::Anticipation);
    simulation.Step();
    EXPECT_EQ(stars(), 2) << "at once";

    bonus.RoundState.Set(RoundState::Shooting);
    bonus.PlayerBonus.Set(4);
    simulation.Run(1s);
    EXPECT_EQ(stars(), 2) << "a bonus earned in a round part shows from the next one";
    // Two new bonuses are due, from 2 to 4. The first counts at once, and the second sets off
    // somewhere between 0.2 s and 0.4 s later.
    bonus.RoundState.Set(RoundState::Anticipation);
    simulation.Step();
    EXPECT_EQ(stars(), 3) << "the first flight sets off at once";
    simulation.Run(0.2s);
    EXPECT_EQ(stars(), 3) << "the second waits its turn";
    simulation.Run(0.2s);
    EXPECT_EQ(stars(), 4);

    bonus.RoundState.Set(RoundState::Shooting);
    // The fall to 1 is in place when Anticipation starts, and the rise to 5 comes after that
    // start, so it waits for the next one. Then 5 - 4 shown icons leave one flight; counting from
    // 1 would have sent four.
    bonus.PlayerBonus.Set(1);
    bonus.RoundState.Set(RoundState::Anticipation);
    bonus.PlayerBonus.Set(5);
    simulation.Run(2s);
    EXPECT_EQ(stars(), 4) << "a fall leaves the icons, and the next gain counts from what was shown";
    bonus.RoundState.Set(RoundState::Shooting);
    bonus.RoundState.Set(RoundState::Anticipation);
    simulation.Run(2s);
    EXPECT_EQ(stars(), 5);
}

TEST_F(CardsPanel, ASideWithABonusPlaysItAsItsRoundPartIsPreparedAndAgainWhenThePanelComesBack) {
    auto& panel = Get<CardsPanelModel>();
    panel.PlayerStats.Card.Set(Card(CardType::Striker, 0));
    panel.OpponentStats.Card.Set(Card(CardType::Keeper, 0));
    panel.Active.Set(true);
    simulation.Step();
    std::vector<std::string> bonuses;
    for (const std::string side : {"player", "opponent"}) {
        const auto* slot = screen.FindAll(side + "Slot").front()->findChild<CardContainer*>();
        // The side is captured by value because the loop variable is gone when the signal comes,
        // while the list is shared by both slots.
        QObject::connect(slot, &CardContainer::bonusGiven, [&bonuses, side] { bonuses.push_back(side); });
    }

    panel.PlayerStats.HypeCount.Set(1);
    panel.RoundState.Set(RoundState::Boosting);
    EXPECT_TRUE(bonuses.empty());
    panel.RoundState.Set(RoundState::Preparation);
    EXPECT_EQ(bonuses, std::vector<std::string>{"player"});
    // A count that rises during Preparation plays nothing by itself. Hiding and showing the panel
    // then plays each side that has a bonus, once per side even though the opponent's count is 2.
    panel.OpponentStats.HypeCount.Set(2);
    panel.Active.Set(false);
    panel.Active.Set(true);
    EXPECT_EQ(bonuses, (std::vector<std::string>{"player", "player", "opponent"}));
}

TEST_F(CardsPanel, APowerLostInTheContestOfTheCellsTriggersTheFailureOfItsCardsKind) {
    auto& panel = Get<CardsPanelModel>();
    panel.PlayerStats.Card.Set(Card(CardType::Striker, 0));
    panel.OpponentStats.Card.Set(Card(CardType::Keeper, 0));
    panel.PlayerStats.Power.Set(40);
    panel.OpponentStats.Power.Set(30);
    simulation.Step();
    const auto* player = screen.FindAll("playerSlot").front()->findChild<CardContainer*>();
    const auto* opponent = screen.FindAll("opponentSlot").front()->findChild<CardContainer*>();
    std::vector<QString> playerEffects;
    std::vector<QString> opponentEffects;
    QObject::connect(player, &CardContainer::cardEffect,
                     [&](const QString& effect) { playerEffects.push_back(effect); });
    QObject::connect(opponent, &CardContainer::cardEffect,
                     [&](const QString& effect) { opponentEffects.push_back(effect); });

    panel.RoundState.Set(RoundState::Boosting);
    panel.OpponentStats.Power.Set(0);
    EXPECT_TRUE(opponentEffects.empty()) << "only while the stats show";
    // The power goes back to 30 before the stats show, so that the next 0 is a new loss. In
    // ShotStats the striker then answers with PowerFail and the keeper with HypeFail.
    panel.OpponentStats.Power.Set(30);
    panel.RoundState.Set(RoundState::ShotStats);
    panel.PlayerStats.Power.Set(0);
    panel.OpponentStats.Power.Set(0);
    EXPECT_EQ(playerEffects, std::vector<QString>{"PowerFail"});
    EXPECT_EQ(opponentEffects, std::vector<QString>{"HypeFail"});
}

} // namespace
} // namespace qd
