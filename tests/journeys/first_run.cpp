/*
 * Plays the first run of a new player through the real screens, tutorial matches and card guides
 * included, and checks what the game shows, scores and stores. `Pupil` loops over the page, taking
 * one picture and one action at a time until the result page comes, while a subscription checks
 * the shots as they happen. `PlayFirstMatch` expects a client that is signed in and about to see
 * the intro; `PlaySecondMatch` starts its duel itself and needs the home page. The account lives
 * in the `World`, so a second `Client` built on the same world stands for the game after a
 * refresh.
 */
#include <QQuickItem>
#include <gmock/gmock.h>

#include "domain/player/player_model.h"
#include "journeys/support/duel_player.h"
#include "journeys/support/guide_steps.h"
#include "local_backend/services.h"
#include "match/ghosts/ghost_players.h"
#include "match/pages/page_models.h"
#include "match/session/duel_session_model.h"
#include "platform/engine/translations.h"
#include "tutorial/guide/guide_trigger_model.h"
#include "tutorial/match/steps/tutorial_model.h"
#include "tutorial/match/widgets/tutorial_widget_models.h"

namespace qd {
namespace {

using testing::ElementsAre;

/// Plays a tutorial match by doing only what the screen asks, and takes a picture of each thing it is asked.
class Pupil {
public:
    /// Where nothing shows the way, it shoots at cell 12 and defends `keeperCell`.
    Pupil(World& world, Client& client, std::string album, int keeperCell = 12)
        : _world(world), _client(client), _duel(world, client), _album(std::move(album)), _keeperCell(keeperCell) {}

    // Shots are checked by the subscription while the loop below plays on, and `referee` ends that
    // subscription when the method returns. The result page gets its picture here, once its
    // rewards are there, which is why `FollowDirection` returns from it without taking one.
    void PlayToResult() {
        _client.WaitFor("matchPage");
        Owner referee;
        _duel.Session().RoundState.WhereEquals(RoundState::Shooting).Subscribe(referee, [this] { CheckShot(); });
        while (!_client.Shows("resultPage")) FollowDirection();
        _client.WaitFor("rewards");
        TakePicture();
    }

    // Answers one request and returns, so that the next call looks at the screen afresh. The order
    // of the branches matters where several things show at once: a key or a focus frame is
    // dismissed before a tap, a tap comes before the hand, and a free choice of cell is the last
    // resort.
    void FollowDirection() {
        if (!_world.RunUntil([this] { return IsAskedSomething(); })) throw std::runtime_error("The script stalled");
        if (_client.Shows("resultPage")) return;
        TakePicture();
        if (_client.Shows("gridKey")) Dismiss("gridKey > continue");
        else if (_client.Shows("guideFocus")) Dismiss("guideFocus");
        else if (_client.Shows("tapToContinue")) _client.Press("tapToContinue");
        else if (_client.Shows("guideHand")) PressWhereTheHandPoints();
        // A clock is left to run out; without a choice by then, a cell is chosen for the player.
        else if (_client.Shows("actionTimer")) _client.WaitUntilGone("actionTimer");
        else _duel.PressCell(_duel.Session().PlayerModel.IsStriker() ? 12 : _keeperCell);
    }

    /// How often a shot's percent was shown beside a chosen cell's label.
    int LabelsBesidePercents() const { return _labelsBesidePercents; }

private:
    // The focus frame and the clock are not in this list: they are handled when something listed
    // here is up as well. A script that asks for nothing makes the wait in `FollowDirection` fail
    // with an exception instead of looping forever.
    bool IsAskedSomething() const {
        return _client.CanPress("tapToContinue") || _client.CanPress("goalTouchArea") || _client.Shows("guideHand") ||
               _client.Shows("gridKey") || _client.Shows("resultPage");
    }

    // Waiting for the button to go keeps the next look at the screen from answering the same
    // request twice.
    void Dismiss(const std::string& button) {
        _client.Press(button);
        _client.WaitUntilGone(button);
    }

    /// At its finger tip, as a player would, which must be on what the step waits for.
    void PressWhereTheHandPoints() {
        const QQuickItem& hand = _client.WaitFor("guideHand");
        // The finger tip lies at 10/24 of the width and 1.8/24 of the height, so a hand of 48 by
        // 48 presses at (20, 3.6) from its own corner. The sizes are floating point, so nothing is
        // rounded away.
        _client.PressAt(_client.PointOf(hand, {hand.width() * 10 / 24, hand.height() * 1.8 / 24}));
        _client.WaitUntilGone("guideHand");
    }

    /// A scripted result that the rules would not allow teaches the wrong thing.
    void CheckShot() {
        DuelSessionModel& session = _duel.Session();
        EXPECT_TRUE(session.PlayerModel.SelectedZone.Value() && session.OpponentModel.SelectedZone.Value());
        const DuelRules::ShotPowers powers = session.Powers();
        // The side that the result favours must have some power left: the striker after a goal,
        // the keeper after any other result.
        EXPECT_GT(session.ShotResult.Value() == ShotResultType::Goal ? powers.Striker : powers.Keeper, 0);
    }

    void TakePicture() {
        // The count goes up before it is used, so pictures start at `_01` and leave `_00` to the
        // intro that `PlayFirstMatch` saves. The check of the cell texts below reuses the same
        // name.
        _client.Save(fmt::format("{}_{:02}", _album, ++_pictures), 1s);
        // Text that still contains this prefix is a translation key shown in place of its
        // translation.
        EXPECT_FALSE(_client.ShowsText("tutorial/")) << "a hint has no text";
        _labelsBesidePercents += _duel.CheckCellTexts(fmt::format("{}_{:02}", _album, _pictures));
    }

    World& _world;
    Client& _client;
    DuelPlayer _duel;
    const std::string _album;
    const int _keeperCell;
    int _pictures = 0;
    int _labelsBesidePercents = 0;
};

std::vector<std::string> CompletedMatches(Client& client) {
    return client.Get<PlayerModel>().TutorialData.Value().MatchesCompleted;
}

// Where no guide is expected, the whole 8 seconds of the world's time must pass before the answer
// is false.
bool GuideAppears(World& world, Client& client) {
    return world.RunUntil([&] { return client.Shows("guide"); }, 8s);
}

void PlayFirstMatch(World& world, Client& player, const std::string& album, int keeperCell = 12) {
    player.WaitFor("tutorialIntro");
    player.Save(album + "_00", 2s);
    Pupil pupil(world, player, album, keeperCell);
    pupil.PlayToResult();
    EXPECT_GT(pupil.LabelsBesidePercents(), 0) << "the keeper's last step shows both";
    DuelPlayer duel(world, player);
    EXPECT_EQ(duel.Session().PlayerModel.Score.Value(), 2);
    EXPECT_EQ(duel.Session().OpponentModel.Score.Value(), 0);
    EXPECT_TRUE(player.Shows("rewards > pack"));
    duel.Leave();
}

void PlaySecondMatch(World& world, Client& player, const std::string& album) {
    DuelPlayer duel(world, player);
    int cardTaps = 0;
    Owner watch;
    // Subscribed before the duel starts, so that no request of the match is missed. A request of
    // another kind gives a null `click` and adds 0; a click on the player's card adds 1.
    player.Get<GuideTriggerModel>().GuideRequested.WhereTrue().Subscribe(watch, [&](const GuideRequestPtr& request) {
        const auto* click = std::get_if<ButtonClick>(request.get());
        cardTaps += click && click->Target->Id == "playerCard";
    });
    duel.Start();
    Pupil(world, player, album).PlayToResult();
    EXPECT_EQ(cardTaps, 1) << "the script has the player tap their card once";
    EXPECT_EQ(duel.Session().PlayerModel.Score.Value(), 3);
    EXPECT_EQ(duel.Session().OpponentModel.Score.Value(), 1);
    const PlayerDuelModel& side = duel.Session().PlayerModel;
    // With a power of 5 and a bonus of 2, for example, this expects 7; a bonus counted twice would
    // give 9.
    EXPECT_EQ(side.Power.Value(), side.GetStriker(3).Power + side.GetStriker(3).HypeBonus) << "one star, counted once";
    duel.Leave();
}

TEST(Journey, FirstRun) {
    World world;
    world.EnableGuides();
    std::optional<Client> player(std::in_place, world);
    player->SignInAsGuest();
    // A keeper's cell in the top row, whose label has no room above it
    PlayFirstMatch(world, *player, "tutorial_1", 1);
    FollowFirstPackGuide(*player);
    FollowCardUpgradeGuide(*player);
    FollowCardAssignmentGuide(*player);
    player->PressBack();
    player->Press("tabHome");
    PlaySecondMatch(world, *player, "tutorial_2");
    EXPECT_EQ(world.Backend().Parts().Wallet.Balance(player->PlayerId(), Currency::Energy), 100) << "lessons are free";
    EXPECT_FALSE(GuideAppears(world, *player));
    EXPECT_EQ(player->AnalyticsEvents("guideTriggered").size(), 4) << "two for the pack, and one for each card guide";
    player->Save("tutorial_done");

    // `emplace` destroys the old client before it builds the new one, so two games never run side
    // by side. No sign-in follows: the dashboard must come by itself, with the completed matches
    // read back.
    player.emplace(world);
    player->WaitForScene("Dashboard");
    EXPECT_THAT(CompletedMatches(*player), ElementsAre("first_steps", "power_and_hype"));
    EXPECT_FALSE(GuideAppears(world, *player));
    DuelPlayer(world, *player).Start();
    EXPECT_FALSE(player->Scenes().IsLoaded("TutorialMatch"));
}

TEST(Journey, FirstRunOnASmallSpanishPhone) {
    World world;
    Client player(world);
    player.Resize(375, 667);
    player.SignInAsGuest();
    Translations::SetLanguage("es");
    // The search names the ghost that is found; the match, from the moment it is found, the script's rival.
    player.WaitFor("tutorialIntro");
    auto& chosen = player.Get<TutorialModel>("TutorialMatch").MatchConfig;
    // The configuration is shared as const, so it is copied, renamed and set as a new object,
    // which the model then hands out in place of the old one.
    TutorialMatchConfig renamed = *chosen.Value();
    renamed.OpponentName = "Rivaldo";
    chosen.Set(std::make_shared<const TutorialMatchConfig>(std::move(renamed)));
    std::string seated;
    Owner watch;
    auto& search = player.Get<DuelMatchmakingPageModel>("MatchUI");
    // Both names are read at the moment of connection, since a later look could not tell whether
    // the rival was already seated by then.
    search.OnGameConnected.Subscribe(watch, [&] {
        seated = search.OpponentData.Value()->PlayerName + " / " +
                 player.Get<DuelSessionModel>("MatchUI").OpponentModel.PlayerName.Value();
    });
    PlayFirstMatch(world, player, "tutorial_small_1", 2);
    EXPECT_EQ(seated, "Nico Ferro / Rivaldo");
    PlaySecondMatch(world, player, "tutorial_small_2");
    EXPECT_EQ(Translations::Language().Value(), "es");
    // The language is set through a static call and not on the world, so it is put back for the
    // journeys that follow in the same process.
    Translations::SetLanguage("en");
}

TEST(Journey, FirstRunInANarrowWindow) {
    World world;
    Client player(world);
    player.Resize(300, 640);
    player.SignInAsGuest();
    PlayFirstMatch(world, player, "tutorial_narrow_1");
}

TEST(Journey, FirstRunBrokenOff) {
    World world;
    std::optional<Client> player(std::in_place, world);
    player->SignInAsGuest();
    player->Press("tapToContinue");
    player->WaitFor("guideHand");

    player.emplace(world);
    player->Press("tapToContinue");
    player->WaitFor("guideHand");
    // Cell 0 is not where the hand points, so after five seconds the hand must still be waiting.
    DuelPlayer(world, *player).PressCell(0);
    world.Run(5s);
    EXPECT_TRUE(player->Shows("guideHand")) << "another cell than the one asked for does not count";

    player->Press("leaveMatch");
    player->WaitForScene("Dashboard");
    player->WaitUntilGone("guideHand");
    // An empty `ElementsAre` matches an empty list: a match left halfway is not completed, and so
    // the next duel brings the intro again.
    EXPECT_THAT(CompletedMatches(*player), ElementsAre());
    player->Press("homePage > play");
    player->Press("playDuel");
    player->WaitFor("tutorialIntro");
}

TEST(Journey, FirstRunShowsTheOverlaysThatTheStepsName) {
    World world;
    Client player(world);
    player.SignInAsGuest();
    player.WaitFor("hint"); // the script waits for a tap
    auto& overlays = player.Get<TutorialOverlaysModel>("TutorialMatch");
    struct Case {
        std::vector<std::string> Filters;
        std::vector<std::string> Shown;
    };
    // Names must match exactly: "cell3" shows its overlay, while "Goal" and "cell 3" differ in
    // case or by a space and show nothing. The empty case comes last and must show nothing either.
    for (const auto& [filters, shown] :
         {Case{{"goal", "cell3"}, {"goalOverlay", "cell3Overlay"}}, Case{{"cell4"}, {"cell4Overlay"}},
          Case{{"Goal", "cell 3"}, {}}, Case{{}, {}}}) {
        overlays.VisibleOverlayFilters.Set(filters);
        world.Run(0.1s);
        for (const std::string overlay : {"goalOverlay", "cell3Overlay", "cell4Overlay"})
            EXPECT_EQ(player.Shows(overlay), std::ranges::count(shown, overlay) > 0)
                << overlay << " for " << testing::PrintToString(filters);
    }
}

TEST(Journey, FirstRunWithoutATutorialOpponent) {
    World world;
    world.AllowError("No tutorial player to play against");
    Client player(world);
    player.SignInAsGuest();
    player.WaitFor("tutorialIntro");
    // Emptied once the intro is up, so the match has already begun to load when it finds nobody to
    // play. The player must land on the dashboard, with the error logged exactly once.
    player.Get<GhostPlayersModel>("TutorialMatch").TutorialPlayers.clear();
    player.WaitForScene("Dashboard");
    EXPECT_EQ(world.CountMessages("No tutorial player to play against"), 1);
}

TEST(Journey, FirstRunWithAMatchThatCannotBePlayed) {
    World world;
    world.AllowError("No tutorial match found for player fans: 0");
    // Set before the client is built, so the game starts with it. The one match on offer has a
    // single round with nothing in it, and the game must pass it over and go to the dashboard.
    world.OverrideConfig("tutorialConfig", R"({"matches": [{"matchId": "first_steps", "rounds": [{}]}]})");
    Client player(world);
    player.SignInAsGuest();
    player.WaitForScene("Dashboard");
    EXPECT_EQ(world.CountMessages("No tutorial match found"), 1);
}

} // namespace
} // namespace qd
