/*
 * Checks the name badges of an event and the widgets around them, first as plain functions and
 * then on a loaded scene. The plain tests cover the choice of a skin, the layout worked out from
 * it, the shortening of names, the scale for a round and the slices of the background. The
 * EventWidgets fixture adds a scene with a slow profile service and painted avatars, sets the
 * models of each widget and reads the result from the screen. Those tests use the skins that ship
 * with the game, while the plain ones mostly build their own.
 */
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/images/image_cache_service.h"
#include "match/event/event_session_model.h"
#include "match/event_hud/event_widget_models.h"
#include "match_view/badge/player_name_badge_image.h"
#include "match_view/badge/player_name_badge_skins.h"
#include "match_view/event/event_hud_presenters.h"
#include "platform/engine/engine.h"
#include "platform/runtime/container.h"
#include "platform/runtime/timers.h"
#include "support/mock_hosted_backend.h"
#include "support/screen.h"

namespace qd {
namespace {

/// Skins told apart by their font sizes: 1 the default, 11-13 all-time podium, 21-23 monthly, 31-33 weekly,
/// 41-63 the same in white, 70 VIP, 80 rivals.
PlayerNameBadgeSkinData Skins() {
    // Only the font size differs from skin to skin, so the size alone tells which one was chosen.
    // Doubled braces are literal ones for the formatter.
    const auto skin = [](int size) {
        return fmt::format(R"({{"leftPadding": 10, "rightPadding": 12, "textFontSize": {},
            "backgroundSprite": {{"address": "plate", "width": 72, "height": 30, "borderLeft": 15, "borderRight": 15}},
            "backgroundColor": "#102030FF", "textColor1": "#FFFFFFFF", "textColor2": "#FFFF0080",
            "avatarLeftPadding": 24, "avatarAllowed": true, "captainBadgeRightPadding": 20,
            "captainBadgeSprite": {{"address": "captain", "width": 21, "height": 21}}}})",
                           size);
    };
    // Three skins in the order of the places: podium(11) gives 11 for the first, 12 for the second
    // and 13 for the third.
    const auto podium = [&](int first) {
        return fmt::format("[{}, {}, {}]", skin(first), skin(first + 1), skin(first + 2));
    };
    return FromJsonText<PlayerNameBadgeSkinData>(fmt::format(
        R"({{"ranks": [{}], "leaderboardsAllTimePosition": {}, "leaderboardsMonthlyPosition": {},
            "leaderboardsWeeklyPosition": {}, "leaderboardsAllTimePositionWhite": {},
            "leaderboardsMonthlyPositionWhite": {}, "leaderboardsWeeklyPositionWhite": {}, "vip": {}, "rivals": {}}})",
        skin(1), podium(11), podium(21), podium(31), podium(41), podium(51), podium(61), skin(70), skin(80)));
}

// Two different colours that no skin uses, so an override can be told from a skin's own colour and
// from the other override.
const Rgba Team = Rgba::FromBytes(0, 128, 255);
const Rgba Vip = Rgba::FromBytes(140, 60, 255);

// Skin is the expected font size. An empty Background or Text means that the skin keeps its own
// colour there.
struct SkinCase {
    const char* Name;
    PlayerNameBadgeModel Model;
    float Skin;
    std::optional<Rgba> Background;
    std::optional<Rgba> Text;
};

// Places are looked at first, from all-time through month to week, and only 1 to 3 count. After
// them comes a leader or VIP with a colour, who gets the rivals skin with its background
// recoloured, then the same without a colour, who gets the VIP skin. A team colour on its own
// keeps the default skin and recolours background and text.
TEST(NameBadge, TheSkinFollowsPlacesThenTeamLeadershipThenVipStatus) {
    const PlayerNameBadgeSkinData skins = Skins();
    // Fields are named in the order in which the model declares them, as the language demands.
    // Sizes follow from group and place: a third place of all time is 11 + 2 = 13, and a second of
    // the week in a team colour is 61 + 1 = 62.
    const std::vector<SkinCase> cases{
        {"only a name", {.DisplayName = "Ada"}, 1, {}, {}},
        {"all-time before month and week",
         {.LeaderboardsAllTimePosition = 3,
          .LeaderboardsCurrentMonthPosition = 1,
          .LeaderboardsCurrentWeekPosition = 1},
         13,
         {},
         {}},
        {"month before week",
         {.LeaderboardsCurrentMonthPosition = 2, .LeaderboardsCurrentWeekPosition = 1},
         22,
         {},
         {}},
        {"week in a team colour",
         {.HasTeamColor = true, .TeamColor = Team, .LeaderboardsCurrentWeekPosition = 2},
         62,
         Team,
         Team},
        {"beyond the podium", {.LeaderboardsAllTimePosition = 4}, 1, {}, {}},
        {"a leader in a team colour", {.HasTeamColor = true, .TeamColor = Team, .IsTeamLeader = true}, 80, Team, {}},
        {"a VIP colour", {.IsVip = true, .HasVipSkinColor = true, .VipSkinColor = Vip}, 80, Vip, {}},
        {"a VIP", {.IsVip = true}, 70, {}, {}},
        {"a leader without a team colour", {.IsTeamLeader = true}, 70, {}, {}},
        {"a team colour alone", {.HasTeamColor = true, .TeamColor = Team}, 1, Team, Team},
        {"a place outranks the VIP colour",
         {.HasVipSkinColor = true, .VipSkinColor = Vip, .LeaderboardsCurrentWeekPosition = 1},
         31,
         {},
         {}},
    };
    for (const SkinCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const SelectedSkin selected = skins.SelectSkin(test.Model);
        EXPECT_EQ(selected.Skin.TextFontSize, test.Skin);
        EXPECT_EQ(selected.BackgroundOverride, test.Background);
        EXPECT_EQ(selected.TextOverride, test.Text);
    }
}

TEST(NameBadge, TheLayoutMakesRoomForAvatarAndCaptainAndTakesTheOverrides) {
    const PlayerNameBadgeSkinData skins = Skins();
    // Without avatar or captain the base width is the two paddings, 10 + 12 = 22.
    const PlayerNameBadgeLayoutState plain = skins.Calculate({.DisplayName = "Ada"});
    EXPECT_EQ(plain.LeftPadding, 10);
    EXPECT_EQ(plain.BaseWidth, 22);
    EXPECT_FALSE(plain.ShowCaptainBadge);
    // Colours in the skin document are written red, green, blue, alpha, so the 80 that ends
    // #FFFF0080 is an alpha of 128.
    EXPECT_EQ(plain.BackgroundColor, Rgba::FromBytes(0x10, 0x20, 0x30));
    EXPECT_EQ(plain.TextColor2, Rgba::FromBytes(255, 255, 0, 128));
    EXPECT_EQ(plain.CaptainBadgeSprite.Address, "captain");

    // An avatar address is enough to widen the left padding to 10 + 24 = 34; no picture has been
    // loaded here. The captain's mark adds its 20 on the right, for 66 in all.
    const PlayerNameBadgeLayoutState full =
        skins.Calculate({.AvatarUrl = "http://avatar", .IsCaptain = true, .HasTeamColor = true, .TeamColor = Team});
    EXPECT_EQ(full.LeftPadding, 34);
    EXPECT_EQ(full.BaseWidth, 34 + 12 + 20);
    EXPECT_TRUE(full.ShowCaptainBadge);
    EXPECT_EQ(full.BackgroundColor, Team);
    EXPECT_EQ(full.TextColor1, Team);
    // One override replaces both colours of the text, so the gradient becomes a single colour.
    EXPECT_EQ(full.TextColor2, Team);
}

TEST(NameBadge, ANameLongerThanItsLimitIsCutBeforeIt) {
    // A name that is too long keeps one character less than the limit and then gets three dots:
    // with limit 3, ABCDEFGHIJ becomes AB and the dots. Limits 0 and 2 both work as 16. The result
    // can be longer than the limit, as 15 characters and the dots make 18. A name of exactly the
    // limit stays whole.
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {"ABCDEFGHIJKLMNOPQRST", 0, "ABCDEFGHIJKLMNO..."},
        {"ABCDEFGHIJKLMNOP", 0, "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNOPQ", 2, "ABCDEFGHIJKLMNO..."},
        {"ABCDEFGHIJ", 3, "AB..."},
        {"ABC", 3, "ABC"},
        {"ÁngelÖsterreichñ!", 16, "ÁngelÖsterreich..."},
        // Cut by characters: counted in UTF-16 halves, the cut would split the first face and corrupt the name.
        {"AAAAAAAAAAAAAA😀😀B", 16, "AAAAAAAAAAAAAA😀..."},
        {"", 0, ""},
    };
    for (const auto& [name, limit, shown] : cases)
        EXPECT_EQ(FormatFullName(name, limit), shown) << name << " " << limit;
}

TEST(NameBadge, BadgesGrowRoundByRoundAndOnlyForTenRounds) {
    // The scale grows by 0.05 a round from 0.55, so round is 1-based and the list is read at round
    // - 1.
    const std::vector<float> scales{0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f};
    for (int round = 1; round <= 10; ++round)
        EXPECT_EQ(PlayerNameBadgeSkinData::GetScaleForRound(round), scales[round - 1]) << round;
    EXPECT_EQ(PlayerNameBadgeSkinData::GetSpecialPlayerScaleForRound(1), 0.55f * 1.5f);
    // A special player's scale is half as large again but stops at 1: round 5 would give 0.75 *
    // 1.5 = 1.125.
    EXPECT_EQ(PlayerNameBadgeSkinData::GetSpecialPlayerScaleForRound(5), 1.0f);
    for (const int round : {0, 11, -3}) {
        EXPECT_THROW(PlayerNameBadgeSkinData::GetScaleForRound(round), std::out_of_range) << round;
        // Called a second time because the check above looks only at the type of the exception;
        // its message has to be caught to be read.
        try {
            PlayerNameBadgeSkinData::GetScaleForRound(round);
        } catch (const std::out_of_range& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("roundNumber"),
                                                     testing::HasSubstr("Unexpected round number")));
        }
    }
}

TEST(NameBadge, SkinsWithoutAWholePodiumDoNotLoad) {
    // The document is valid JSON with an empty list of ranks and no podiums. It fails while
    // loading, so a skin that is absent cannot surface later, when a badge asks for it.
    EXPECT_THROW(FromJsonText<PlayerNameBadgeSkinData>(R"({"ranks": []})"), JsonError);
    EXPECT_NO_THROW(PlayerNameBadgeSkinData::Load()) << "the shipped skins";
}

TEST(NameBadge, ThePlateLeavesOutTheTopOfItsMiddleUnderACrown) {
    const QSizeF plate(200, 30);
    const QSizeF sprite(72, 30);
    // The bottom border is 0, so the lowest row of slices has no height but is still returned;
    // that is why nine are expected.
    const SpriteBorder border{.Left = 15, .Bottom = 0, .Right = 15, .Top = 7};
    // Picks the middle column by its left edge, which lies at 15 on the wide plate. It would not
    // fit the narrow one, whose edges shrink to 10.
    const auto middles = [](const std::vector<SpriteSlice>& slices) {
        std::vector<QRectF> areas;
        for (const SpriteSlice& slice : slices)
            if (slice.Area.left() == 15) areas.push_back(slice.Area);
        return areas;
    };
    const auto whole = BadgeBackgroundSlices(plate, sprite, border, 1, true, true);
    ASSERT_EQ(whole.size(), 9u);
    // The column is 200 - 15 - 15 = 170 wide, and its rows are 7, 30 - 7 = 23 and 0 high.
    EXPECT_THAT(middles(whole),
                testing::ElementsAre(QRectF(15, 0, 170, 7), QRectF(15, 7, 170, 23), QRectF(15, 30, 170, 0)));
    // The last flag drops the top middle slice, and the one before it, as the next check shows,
    // drops the centre. The other slices keep their place and size.
    EXPECT_THAT(middles(BadgeBackgroundSlices(plate, sprite, border, 1, true, false)),
                testing::ElementsAre(QRectF(15, 7, 170, 23), QRectF(15, 30, 170, 0)));
    EXPECT_THAT(middles(BadgeBackgroundSlices(plate, sprite, border, 1, false, true)),
                testing::ElementsAre(QRectF(15, 0, 170, 7), QRectF(15, 30, 170, 0)));
    // The sprite is stretched over the whole height: the top band shows the top 7/30 of it.
    EXPECT_EQ(whole[0].Source, QRectF(0, 0, 15.0 / 72, 7.0 / 30));
    // A plate narrower than its two edges shrinks both alike.
    const auto narrow = BadgeBackgroundSlices(QSizeF(20, 30), sprite, border, 1, true, true);
    // The two edges of 15 need 30 but have 20, so each becomes 15 * 20 / 30 = 10 and nothing is
    // left for the middle.
    EXPECT_EQ(narrow.front().Area.width(), 10);
    // The adjustment moves the top down by 7 and leaves the bottom, which makes an area at y = 30
    // with no height: the lower right corner.
    EXPECT_EQ(narrow.back().Area, QRectF(10, 23, 10, 7).adjusted(0, 7, 0, 0));
}

TEST(NameBadge, AnOverrideSpriteIsDrawnInPlaceOfTheSpriteWhileItIsSet) {
    // The bottom border is left out and counts as 0, as does the crown's top one below.
    const QVariantMap plate{{"address", "match/badge_plate"},
                            {"width", 72},
                            {"height", 30},
                            {"borderLeft", 15},
                            {"borderRight", 15},
                            {"borderTop", 7}};
    const QVariantMap crown{
        {"address", "match/badge_crown"}, {"width", 40}, {"height", 12}, {"borderLeft", 8}, {"borderRight", 8}};
    PlayerNameBadgeImage image;
    image.SetSprite(plate);
    image.SetOverrideSprite(crown);
    // The override leaves the sprite property alone, so the plate can come back once the override
    // is cleared.
    EXPECT_EQ(image.sprite(), plate);
    // The implicit size is the sum of opposite borders, the least the sliced image needs: 8 + 8
    // wide, and 0 high as the crown has no top or bottom border.
    EXPECT_EQ(QSizeF(image.implicitWidth(), image.implicitHeight()), QSizeF(16, 0)) << "the crown's edges";
    image.SetPixelsPerUnitMultiplier(2);
    EXPECT_EQ(QSizeF(image.implicitWidth(), image.implicitHeight()), QSizeF(8, 0)) << "the crown's edges in units";
    // The native size is the whole sprite divided by the multiplier, 40 / 2 by 12 / 2. It is taken
    // from whichever sprite is drawn at the time of the call.
    image.setNativeSize();
    EXPECT_EQ(image.size(), QSizeF(20, 6)) << "the crown's size in units";

    image.SetOverrideSprite({});
    // The plate's borders at multiplier 2: (15 + 15) / 2 = 15 and 7 / 2 = 3.5.
    EXPECT_EQ(QSizeF(image.implicitWidth(), image.implicitHeight()), QSizeF(15, 3.5)) << "the plate's edges again";
    image.setNativeSize();
    EXPECT_EQ(image.size(), QSizeF(36, 15));
}

/// Every avatar is a plain blue square, but for those whose address says it is missing.
struct PaintedAvatars : IImageBackendClient, Owner {
    // The address is taken by value because the coroutine reads it after its first wait, when the
    // caller's string may be gone.
    Task<ImageResult> GetImageAsTexture(std::string url) override {
        // The picture comes a frame after it was asked for, so a badge is first laid out without
        // it.
        co_await NextFrame();
        if (url.contains("missing")) co_return std::unexpected(BackendError("Not found"));
        QImage avatar(64, 64, QImage::Format_ARGB32_Premultiplied);
        avatar.fill(QColor(60, 200, 255));
        co_return avatar;
    }
};

/// Knows every player but "nobody", and answers after a second.
struct SlowProfiles : testing::NiceMock<MockHostedBackend>, Owner {
    SlowProfiles() {
        // The lambda only passes the id on and is no coroutine itself. Answer owns its copy of the
        // id across the wait of a second.
        ON_CALL(*this, GetPlayerProfile).WillByDefault([this](std::string id) { return Answer(std::move(id)); });
    }
    HostedTask<HostedPlayerProfile> Answer(std::string id) {
        co_await Delay(1s);
        if (id == "nobody") co_return std::unexpected(HostedError{.ErrorMessage = "No such player"});
        co_return HostedPlayerProfile{.PlayerId = id, .DisplayName = "Ada"};
    }
};

void InstallEventWidgetsSheet(Container& scene) {
    scene.Bind<SlowProfiles, IHostedBackend>();
    scene.Bind<TextChatModel>();
    // The shipped skins, not the ones made up above: the widths and the shortened names expected
    // from the screen depend on them.
    scene.BindValue(PlayerNameBadgeSkinData::Load());
    scene.Bind<EventRewardPanelModel>();
    scene.Bind<ComboBarModel>();
    scene.Bind<RoundResultStatsModel>();
    scene.Bind<PlayerTargetBadgesModel>();
    scene.Bind<EventSessionModel>();
    scene.Bind<PaintedAvatars, IImageBackendClient>();
    scene.Bind<ImageCacheService>();
}

class EventWidgets : public testing::Test {
protected:
    // The tests find the widgets through the sheet, so it has to be loaded before any of them
    // begins.
    EventWidgets() { simulation.Await(engine.Scenes().Load("Sheet")); }

    Simulation simulation;
    Engine engine{
        simulation.Folder("profile"),
        1,
        {{.Name = "Sheet", .Install = InstallEventWidgetsSheet, .View = TestView("match_view/EventWidgetsSheet.qml")}}};
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
};

TEST_F(EventWidgets, TheRewardPanelShowsPointsAndPositionInFixedEnglishWhileActive) {
    auto& panel = engine.Scenes().ContextOf("Sheet").Resolve<EventRewardPanelModel>();
    EXPECT_FALSE(screen.Shows("eventRewardPanel"));
    panel.Points.Set(120);
    // The field is spelled this way in the model.
    panel.Poisition.Set(3);
    panel.Active.Set(true);
    EXPECT_EQ(screen.TextOf("eventRewardPanel > points"), "POINTS 120");
    EXPECT_EQ(screen.TextOf("eventRewardPanel > position"), "POSITION 3");
}

TEST_F(EventWidgets, TheComboBarCelebratesEachRiseAboveTheComboBeforeIt) {
    auto& bar = engine.Scenes().ContextOf("Sheet").Resolve<ComboBarModel>();
    bar.PointsPerGoal.Set(12);
    bar.Active.Set(true);
    // The presenter is looked up once the bar is on the screen, hence after Active has been set.
    const auto* presenter = screen.WaitFor("comboBar").findChild<ComboBarPresenter*>();
    int gained = 0;
    // Connected before the first combo is set, so that no rise is lost.
    QObject::connect(presenter, &ComboBarPresenter::comboGained, [&] { ++gained; });
    // Combo and the rises counted so far, from the model's 0 that the bar found (no rise over the 1 it starts from).
    const std::vector<std::pair<int, int>> cases{{1, 1}, {2, 2}, {3, 3}, {0, 3}, {1, 4}, {1, 4}, {2, 5}};
    for (const auto& [combo, rises] : cases) {
        bar.Combo.Set(combo);
        EXPECT_EQ(gained, rises) << "at combo " << combo;
    }
    // The last combo is 2, so the goal is worth 2 * 12 = 24 points and the bar is two thirds full:
    // it fills at a combo of 3.
    EXPECT_EQ(screen.TextOf("comboBar"), "Goal +24");
    EXPECT_NEAR(presenter->fill(), 2.0 / 3, 1e-6);
}

TEST_F(EventWidgets, TheRoundStatisticsShowTheShareOfGoalsAndOfTheRest) {
    auto& stats = engine.Scenes().ContextOf("Sheet").Resolve<RoundResultStatsModel>();
    stats.Active.Set(true);
    const auto* presenter = screen.WaitFor("roundStatistics").findChild<RoundResultStatsPresenter*>();
    struct Case {
        int goals, saves, misses;
        int percent, notScored;
    };
    // The share is goals out of all shots: 3 of 3 + 1 + 2 is 50, and 1 of 3 is 33. Saves and
    // misses together make the rest. With no shots there is no share, and -1 says so. That case
    // has to stay last, since the dash is looked for after the loop.
    for (const Case& shots : {Case{3, 1, 2, 50, 3}, Case{1, 2, 0, 33, 2}, Case{0, 0, 4, 0, 4}, Case{0, 0, 0, -1, 0}}) {
        stats.Goals.Set(shots.goals);
        stats.Saves.Set(shots.saves);
        stats.Misses.Set(shots.misses);
        SCOPED_TRACE(fmt::format("{} {} {}", shots.goals, shots.saves, shots.misses));
        EXPECT_EQ(presenter->goalPercent(), shots.percent);
        EXPECT_EQ(presenter->goals(), shots.goals);
        EXPECT_EQ(presenter->notScored(), shots.notScored);
    }
    EXPECT_TRUE(screen.ShowsText("-")) << "nobody shot";
}

TEST_F(EventWidgets, AReceivedTextShowsAtOnceEmptyAndLivesFiveSecondsFromWhenItsSenderIsKnown) {
    simulation.AllowError("Failed to get player profile");
    auto& chat = engine.Scenes().ContextOf("Sheet").Resolve<TextChatModel>();
    chat.ChatEnabled.Set(true);
    chat.Active.Set(true);
    // Both bubbles appear before their senders are known, and the one from nobody goes again when
    // its lookup fails after a second.
    chat.OpponentMessages.Add({.PlayerId = "p1", .Message = "hello"});
    chat.OpponentMessages.Add({.PlayerId = "nobody", .Message = "unseen"});
    simulation.Step();
    ASSERT_EQ(screen.FindAll("otherBubble").size(), 2);
    EXPECT_FALSE(screen.ShowsText("hello"));

    simulation.Run(1.1s);
    ASSERT_EQ(screen.FindAll("otherBubble").size(), 1) << "a sender that cannot be looked up leaves no bubble";
    EXPECT_THAT(screen.TextOf("otherBubble"), testing::AllOf(testing::HasSubstr("Ada"), testing::HasSubstr("hello")));
    // The profile arrives at 1 s, so the bubble lives until about 6 s. It is still there at 1.1 +
    // 4.7 = 5.8 s and gone at 6.2 s; counted from the message it would have ended at 5 s.
    simulation.Run(4.7s);
    EXPECT_TRUE(screen.Shows("otherBubble"));
    simulation.Run(0.4s);
    EXPECT_FALSE(screen.Shows("otherBubble"));
}

TEST_F(EventWidgets, TargetBadgesStartFiveASecondInTheirOrderAndReplayWhenShownAgain) {
    Container& sheet = engine.Scenes().ContextOf("Sheet");
    auto& targets = sheet.Resolve<PlayerTargetBadgesModel>();
    // Round 5 would scale a badge by 0.75, which makes the check for a scale of 1 below tell
    // something.
    sheet.Resolve<EventSessionModel>().CurrentRound.Set(5);
    const auto names = [&] {
        std::vector<std::string> shown;
        // Badge items without a model may be among those found; they show nobody and are passed
        // over.
        for (const QQuickItem* badge : screen.FindAll("nameBadge"))
            if (badge->property("model").isValid()) shown.push_back(badge->property("text").toString().toStdString());
        return shown;
    };
    for (int index = 0; index < 10; ++index)
        targets.Badges.Add({.PlayerId = std::to_string(index),
                            .DisplayName = "Striker " + std::to_string(index) + (index == 3 ? " of the far left" : ""),
                            .SectorId = index == 1 ? std::nullopt : std::optional(index)});
    targets.Active.Set(true);
    simulation.Run(0.55s);
    // At 0, 0.2 and 0.4 s, to the frame; the second striker has not aimed, which costs a turn all the same.
    EXPECT_THAT(names(), testing::ElementsAre("Striker 0", "Striker 2"));
    // This is 2.25 s after the start. The tenth badge came at 9 * 0.2 = 1.8 s and the first leaves
    // at 2.5 s, so all nine that aimed are in view together.
    simulation.Run(1.7s);
    EXPECT_THAT(names(), testing::ElementsAre("Striker 0", "Striker 2", "Striker 3 of th...", "Striker 4", "Striker 5",
                                              "Striker 6", "Striker 7", "Striker 8", "Striker 9"));
    for (const QQuickItem* badge : screen.FindAll("nameBadge")) {
        if (!badge->property("model").isValid()) continue;
        SCOPED_TRACE(badge->property("text").toString().toStdString());
        EXPECT_EQ(badge->scale(), 1) << "whatever the round";
        // Each drifts from the cell it aims at by at most 16 units a side, and stays on the canvas.
        const QQuickItem& canvas = *badge->parentItem();
        // Measured in the canvas's own coordinates, the ones in which the cell is given.
        const QRectF drawn = badge->mapRectToItem(&canvas, badge->boundingRect());
        const QPointF cell = badge->property("cell").toPointF();
        EXPECT_LE(std::abs(drawn.center().y() - cell.y()), 16.01);
        const bool atAnEdge = drawn.left() < 2.01 || drawn.right() > canvas.width() - 2.01;
        // A badge held back by an edge may end up further than 16 units from its cell sideways, so
        // only the others are measured in that direction. The spare 0.01 is for rounding.
        if (!atAnEdge) EXPECT_LE(std::abs(drawn.center().x() - cell.x()), 16.01);
        EXPECT_GE(drawn.left(), 1.99);
        EXPECT_LE(drawn.right(), canvas.width() - 1.99);
        if (badge->property("text") == "Striker 3 of th...") EXPECT_NEAR(drawn.left(), 2, 0.01) << "the left edge's";
    }
    screen.Save("target_badges", 0s);
    // The last badge leaves at 1.8 + 2.5 = 4.3 s, well before the 5.25 s reached here.
    simulation.Run(3s);
    EXPECT_THAT(names(), testing::IsEmpty()) << "each goes 2.5 s after it came";

    targets.Active.Set(false);
    targets.Active.Set(true);
    simulation.Run(0.1s);
    EXPECT_THAT(names(), testing::ElementsAre("Striker 0"));
}

TEST_F(EventWidgets, EachBadgeLookDrawsItsPlateCrownAvatarAndCaptainMark) {
    // The index in this list is also the number in the item's name, so models[3] is shown by
    // badge3. Entries may be added at the end only if the sheet has items for them.
    const std::vector<PlayerNameBadgeModel> models{
        {.DisplayName = "Ada"},
        {.IsCaptain = true, .DisplayName = "Ada"},
        {.AvatarUrl = "http://avatars.test/ada.png", .DisplayName = "Ada"},
        {.LeaderboardsAllTimePosition = 1, .DisplayName = "Champion of all time"},
        {.IsVip = true, .DisplayName = "Valued Visitor"},
        {.HasTeamColor = true,
         .TeamColor = Rgba::FromBytes(0, 160, 255),
         .IsTeamLeader = true,
         .DisplayName = "Leader"},
        {.AvatarUrl = "http://avatars.test/missing.png", .DisplayName = "Ada"},
    };
    std::vector<QQuickItem*> badges;
    for (std::size_t index = 0; index < models.size(); ++index) {
        badges.push_back(&screen.WaitFor("badge" + std::to_string(index)));
        badges.back()->setProperty("model", QVariant::fromValue(models[index]));
    }
    // The same model as badge0 on an item drawn at another scale, for comparing their layout
    // widths.
    screen.WaitFor("grown").setProperty("model", QVariant::fromValue(models[0]));
    simulation.Run(0.2s);
    screen.Save("name_badges");

    const qreal plain = badges[0]->width();
    EXPECT_GT(plain, 28 + 20);
    // The mark takes 20 units of room, but it is pushed under the name's last letter, so the badge
    // grows by less than that.
    EXPECT_GT(badges[1]->width(), plain + 10) << "room for the mark, less its tuck under the last letter";
    EXPECT_LT(badges[1]->width(), plain + 20);
    EXPECT_EQ(badges[2]->width(), plain + 24) << "room for the avatar";
    EXPECT_TRUE(screen.Shows("badge2 > avatar"));
    // The room depends on the address, not on the picture, so a badge does not change its width
    // when a download fails.
    EXPECT_EQ(badges[6]->width(), plain + 24) << "room for an avatar all the same";
    EXPECT_FALSE(screen.Shows("badge6 > avatar")) << "no picture, no avatar";
    EXPECT_FALSE(screen.Shows("badge0 > avatar"));
    EXPECT_EQ(badges[3]->property("text").toString(), "Champion of all...");
    // Only the badge with a first place has a crown here; the plain one shows that the property is
    // not simply on.
    EXPECT_TRUE(badges[3]->property("hasTop").toBool());
    EXPECT_FALSE(badges[0]->property("hasTop").toBool());
    EXPECT_EQ(screen.WaitFor("grown").width(), plain) << "a scale changes how it is drawn, not its layout";

    // A single letter's mark tucks under it by a share of the letter's right edge, not of its advance.
    badges[0]->setProperty("model", QVariant::fromValue(PlayerNameBadgeModel{.DisplayName = "."}));
    badges[1]->setProperty("model", QVariant::fromValue(PlayerNameBadgeModel{.IsCaptain = true, .DisplayName = "."}));
    simulation.Run(0.1s);
    std::optional<QFont> font;
    // The name's text is recognised by a property that it has and its siblings lack. Its font is
    // taken from the item, so the measurements below match what is drawn.
    for (const QQuickItem* child : badges[0]->childItems())
        if (child->property("parentScaleOverride").isValid()) font = child->property("font").value<QFont>();
    ASSERT_TRUE(font) << "the name's text";
    const QFontMetricsF metrics(*font);
    const QRectF glyph = metrics.tightBoundingRect(".");
    // A condition for the next check to mean anything. With more than 0.5 units after the glyph,
    // tucking by the advance would differ by over 0.45 * 0.5 = 0.225, far beyond the tolerance of
    // 0.01.
    ASSERT_GT(metrics.horizontalAdvance(".") - glyph.right(), 0.5) << "a letter with room after it";
    EXPECT_NEAR(badges[1]->width() - badges[0]->width(), 20 - 0.45 * glyph.right(), 0.01);
}

} // namespace
} // namespace qd
