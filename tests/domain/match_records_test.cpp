/*
 * Pins down the values that a match passes around: how state records print, compare and hash, how
 * the hexagon grid maps ids to places, and how wire names and video clips are read. The grid tests
 * build on each other's mapping, since most of them turn an id into a position before they ask
 * anything else. Expected texts and numbers are written out in full, so a changed field order or
 * cell layout shows up here.
 */
#include <gtest/gtest.h>
#include <numeric>

#include "domain/grid/hexagon_grid_presenter.h"
#include "domain/match/event_state_models.h"
#include "domain/match/game_state_model.h"
#include "domain/video/video_model.h"
#include "platform/runtime/random.h"

namespace qd {
namespace {

using namespace HexagonGridUtils;

// An empty optional prints nothing after its equals sign, which leaves two spaces before the
// closing brace. Lists print only as the word List, whatever they hold, and booleans print as True
// or False.
TEST(StateRecords, PrintTheirFieldsInOrderWithNestedRecordsInTheirOwnForm) {
    EXPECT_EQ((PlayerStateModel{"g1", PlayerStateInput{ActionSegment::Left, std::nullopt}}.ToString()),
              "PlayerStateModel { GameId = g1, Input = PlayerStateInput { ActionSegment = Left, "
              "ActionSegmentAllowed =  } }");
    GameStateModel duel{.Part = 2, .LockedSectorIds = {3}};
    duel.Player.PlayerId = "a";
    duel.Player.BasePowerUsed = true;
    const std::string text = duel.ToString();
    EXPECT_TRUE(text.starts_with("GameStateModel { Part = 2, Round = 0, ShotIndex = 0, WaitingVideoIndex = , "))
        << text;
    EXPECT_TRUE(text.contains("LockedSectorIds = List, Player = GameStatePlayerModel { PlayerId = a, PlayerName = , "
                              "AvatarUrl = , Power = 0, BasePowerUsed = True, "))
        << text;
    EXPECT_TRUE(text.contains("KeeperCard = KeeperCardAttributes, Role = Striker")) << text;
    EXPECT_EQ((EventPlayerBadgesModel{{{"p", "Pia", 4}}}.ToString()), "EventPlayerBadgesModel { Badges = List }");
    EXPECT_EQ((EventPlayerBadge{"p", "Pia", 4}.ToString()),
              "EventPlayerBadge { PlayerId = p, DisplayName = Pia, SectorId = 4 }");
}

TEST(StateRecords, CompareValuesByValueAndCollectionsByIdentityAndHashAlikeWhenEqual) {
    const HostPlayerModel host{"Hal", "a.png", {}, 4};
    const EventListItem item{"e1", "cup", 50, DateTime(1s), DateTime(2s)};
    const RoundStatistics round{1, 2, 3};
    // Equal values: equal and hashed alike.
    EXPECT_EQ(item, (EventListItem{"e1", "cup", 50, DateTime(1s), DateTime(2s)}));
    EXPECT_EQ(item.Hash(), (EventListItem{"e1", "cup", 50, DateTime(1s), DateTime(2s)}.Hash()));
    EXPECT_EQ(round.Hash(), (RoundStatistics{1, 2, 3}.Hash()));
    const PlayerStateModel player{"g1", PlayerStateInput{ActionSegment::Left, true}};
    EXPECT_EQ(player.Hash(), (PlayerStateModel{"g1", PlayerStateInput{ActionSegment::Left, true}}.Hash()));
    EXPECT_NE(player.Hash(), (PlayerStateModel{"g1", PlayerStateInput{ActionSegment::Left, false}}.Hash()));
    // A missing input must hash differently from one that is present, not merely from one with
    // other fields.
    EXPECT_NE(player.Hash(), (PlayerStateModel{"g1", std::nullopt}.Hash()));
    // One field apart: unequal.
    for (const RoundStatistics& other :
         {RoundStatistics{0, 2, 3}, RoundStatistics{1, 0, 3}, RoundStatistics{1, 2, 0}}) {
        EXPECT_NE(round, other);
        EXPECT_NE(round.Hash(), other.Hash());
    }
    EXPECT_NE(item, (EventListItem{"e1", "cup", 50, DateTime(1s), DateTime(3s)}));
    // A record equals itself, a copy does not: its card attributes and lists are other instances.
    EXPECT_EQ(host, host);
    EXPECT_FALSE(host == HostPlayerModel(host));
    const EventListModel events{{item}};
    EXPECT_EQ(events, events);
    EXPECT_EQ(events.Hash(), events.Hash());
    EXPECT_FALSE(events == EventListModel(events));
    const GameStateModel duel{.Part = 1};
    EXPECT_EQ(duel, duel);
    EXPECT_NE(duel, GameStateModel(duel));
}

TEST(HexagonGrid, IdsPositionsAndCoordinatesAgree) {
    // Going from id to position and back must give the same id for each cell, which also rules out
    // two cells sharing a position.
    for (int id = 0; id < CellCount; ++id) EXPECT_EQ(GetIdFromPosition(GetPositionFromId(id)), id);
    EXPECT_EQ(GetIdFromPosition({6, 1}), 13);
    // A point that is no cell's centre gives -1 and is not drawn to the nearest cell.
    EXPECT_EQ(GetIdFromPosition({6, 1.5}), -1);
    EXPECT_EQ(GetIdFromPosition({6.000009f, 1}), 13) << "within 0.00001 it is the same place";
    EXPECT_EQ(GetIdFromPosition({6.00002f, 1}), -1);
    // 17 is one past the last cell, and an unknown id gives the position -1, -1 in place of an
    // error.
    EXPECT_EQ(GetPositionFromId(17), (GridPosition{-1, -1}));

    // Rows lie 0.2598 apart in V: cell 10 is in the fourth row, at 3 x 0.2598 = 0.7794, and cell
    // 15 in the fifth, at 1.0392, so V may exceed 1. The unknown id -1 falls on the origin.
    for (const auto& [id, u, v] :
         {std::tuple(0, 0.2f, 0.f), std::tuple(6, 0.95f, 0.25980762f), std::tuple(10, 0.05f, 0.7794229f),
          std::tuple(15, 0.5f, 1.0392305f), std::tuple(-1, 0.f, 0.f)}) {
        EXPECT_FLOAT_EQ(GetPositionCoordinates(id).U, u) << id;
        EXPECT_FLOAT_EQ(GetPositionCoordinates(id).V, v) << id;
    }
}

TEST(HexagonGrid, RedWinsOverGreenAndIsNotClamped) {
    // Cell 4 is both red and green and ends at -10 like the purely red cell 3. Red takes 30 off
    // the base accuracy of 20, and the negative value has to survive because it is what makes a
    // shot miss.
    const StrikerCardAttributes striker{{}, 20, {3, 4}, {4, 5}};
    for (const auto& [cell, accuracy] : std::map<int, int>{{3, -10}, {4, -10}, {5, 100}, {6, 20}})
        EXPECT_EQ(GetShotAccuracy(GetPositionFromId(cell), striker), accuracy) << cell;
}

TEST(HexagonGrid, ARandomCellIsAnyOfTheThreeLowerRows) {
    Random random(1);
    std::set<int> picked;
    // With ten cells and 300 draws, a cell left out by chance is next to impossible. Comparing the
    // whole set also shows that cells 0 to 6 are not drawn.
    for (int draw = 0; draw < 300; ++draw) picked.insert(GetIdFromPosition(GetRandomPosition(random)));
    EXPECT_EQ(picked, (std::set{7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST(HexagonGrid, CellsAreLaidOutOnTheLatticeWithTheirTextsTowardsTheGoal) {
    const HexagonGridPresenter grid;
    ASSERT_EQ(grid.Hexagons().size(), std::size_t(CellCount));
    const auto cell = [&](int id) { return grid.GetHexagonAt(GetPositionFromId(id)); };
    // Adds up the four differences, because edges computed in floating point need not match the
    // written decimals exactly.
    const auto near = [](QRectF a, QRectF b) {
        return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()) + std::abs(a.width() - b.width()) +
                   std::abs(a.height() - b.height()) <
               1e-6;
    };
    // The centre cell sits in the middle of the frame; a top cell shows its lower half inside it, a bottom one its
    // upper half, and a side one four fifths of its width.
    EXPECT_TRUE(near(cell(8)->visiblePart(), {0.4, 0.25, 0.2, 0.5}));
    EXPECT_TRUE(near(cell(1)->visiblePart(), {0.4, 0, 0.2, 0.25}));
    EXPECT_TRUE(near(cell(15)->visiblePart(), {0.4, 0.75, 0.2, 0.25}));
    EXPECT_TRUE(near(cell(3)->visiblePart(), {0, 0, 0.16, 0.5}));
    struct Case {
        int Id;
        QString Alignment;
        QPointF Pivot, Anchors;
    };
    // The anchors keep the text off the part that the frame cuts away: cell 3 loses its left side
    // and starts at 0.3, cell 13 at the right edge stops at 0.7. Top and bottom cells move the
    // text and the lock instead.
    for (const auto& [id, alignment, pivot, anchors] :
         {Case{0, "Bottom", {0.5, 0.2}, {0, 1}}, Case{16, "Top", {0.5, 0.8}, {0, 1}}, Case{3, "", {0.5, 0.5}, {0.3, 1}},
          Case{13, "", {0.5, 0.5}, {0, 0.7}}, Case{8, "", {0.5, 0.5}, {0, 1}}}) {
        EXPECT_EQ(cell(id)->PercentAlignment(), alignment) << id;
        EXPECT_EQ(cell(id)->LockPivot(), pivot) << id;
        EXPECT_EQ(cell(id)->PercentAnchors(), anchors) << id;
    }
}

TEST(HexagonGrid, ARebuildKeepsTheGridsSettingsAndDropsThoseOfItsCells) {
    HexagonGridPresenter grid;
    grid.SetTooltipsEnabled(true);
    grid.SetRole(PlayerRole::Keeper);
    // The lock belongs to the cell and is lost when CreateGrid runs, while role and tooltips are
    // kept by the grid and given to the new cells.
    grid.SetLockedSegments({8});
    grid.CreateGrid();
    auto& centre = *grid.GetHexagonAt(GetPositionFromId(CentreCellId));
    EXPECT_FALSE(centre.locked());
    EXPECT_EQ(centre.role(), "Keeper");
    centre.SetState(HexagonState::Active);
    EXPECT_TRUE(centre.tooltip());

    grid.SetTooltipsEnabled(false);
    grid.CreateGrid();
    // CreateGrid builds the cells again, so the centre is looked up anew and the earlier reference
    // is left alone.
    auto& rebuilt = *grid.GetHexagonAt(GetPositionFromId(CentreCellId));
    rebuilt.SetState(HexagonState::Active);
    EXPECT_FALSE(rebuilt.tooltip());
    EXPECT_FALSE(rebuilt.percentShown()) << "a keeper's cell shows no chance";
}

TEST(HexagonGrid, ReflexesStopAtTheFrame) {
    std::vector<int> all(18);
    std::iota(all.begin(), all.end(), 0);
    // Of the 18 reflexes only 12 land on a cell from the centre; the others are dropped without
    // leaving a gap. The vectors are compared in order, so the sequence matters too.
    EXPECT_EQ(GetReflexCells(GetPositionFromId(8), all), (std::vector{1, 5, 12, 15, 11, 4, 2, 9, 16, 14, 7, 0}));
    EXPECT_EQ(GetReflexCells(GetPositionFromId(1), {11, 12, 13}), (std::vector{12, 15, 11}));
    EXPECT_EQ(GetReflexCells(GetPositionFromId(15), {6, 7, 17}), (std::vector{1, 5, 4}));
    // Cell 3 lies at the left edge, so two of its three reflexes point out of the frame and only
    // cell 10 remains.
    EXPECT_EQ(GetReflexCells(GetPositionFromId(3), {0, 3, 15}), std::vector{10});
}

TEST(MatchRecords, EnumerationsUseTheirWireNames) {
    const std::vector states{RoundState::ShotReplay, RoundState::Shooting, RoundState::Failed};
    // ShotReplay travels as "ShootReplay". Reading also accepts a number, here 8 for Failed, but
    // writing gives the name.
    EXPECT_EQ(FromJsonText<std::vector<RoundState>>(R"(["ShootReplay", "Shooting", 8])"), states);
    EXPECT_EQ(ToJsonText(states), R"(["ShootReplay","Shooting","Failed"])");
    EXPECT_THROW(FromJsonText<RoundState>(R"("Warmup")"), JsonError);
    EXPECT_EQ(ToJsonText(PlayerRole::Keeper), R"("keeper")");
}

TEST(MatchRecords, ARoundWithoutAShotHasNoResult) {
    // The history is keyed by "round-" and the number. True reads as a goal and false as a save,
    // and an absent key must not be mistaken for false.
    const EventPlayerStateModel player{.ScoreHistory = {{"round-1", true}, {"round-3", false}}};
    EXPECT_EQ(player.ResultOfRound(1), ShotResultType::Goal);
    EXPECT_EQ(player.ResultOfRound(2), ShotResultType::None);
    EXPECT_EQ(player.ResultOfRound(3), ShotResultType::Save);
}

TEST(VideoSelection, PicksAmongTheNearClipsElseTheNearest) {
    // The spellings are mixed on purpose of coverage: "GOAL" and "goal", "u" and "U", "RED" and
    // "blue" all have to be understood.
    const auto videos = FromJsonText<CardVideos>(R"({
        "waiting_videos": [{"waiting_video_urls": {"BLUE": "w0"}}, {"waiting_video_urls": {"blue": "w1"}}],
        "shots": [{"result": "SAVE", "u": 0.5, "v": 0, "shot_video_urls": {"RED": "save"}},
                  {"result": "GOAL", "u": 1, "v": 1, "shot_video_urls": {"RED": "far"}},
                  {"result": "GOAL", "u": 0.25, "v": 0, "shot_video_urls": {"RED": "left"},
                   "replay_video_urls": {"RED": "left again"}},
                  {"result": "goal", "U": 0.75, "V": 0, "shot_video_urls": {"RED": "right"}}]})");
    const auto pick = [&](ShotResultType result, float tolerance, int index) {
        return VideoModel::FindClosestVideos(videos, {0.5, 0}, result, CardVideos::VideoTeamColor::Red, tolerance,
                                             index);
    };
    // Seen from 0.5, 0, the left and right goal clips are both 0.25 away and within 0.3, and index
    // 3, past the end of the two, still yields one. The save clip lies nearer but has the wrong
    // result.
    EXPECT_EQ(pick(ShotResultType::Goal, 0.3f, 3).Shot, "right");
    // The limit is strict: at 0.25 neither clip counts as near, so the index is ignored and the
    // first of the two nearest is taken.
    EXPECT_EQ(pick(ShotResultType::Goal, 0.25f, 3).Shot, "left");
    EXPECT_EQ(pick(ShotResultType::Goal, 0, 0).Replay, "left again");
    // The fallback stays within the wanted result; with no clip of a miss the address is empty.
    EXPECT_EQ(pick(ShotResultType::Miss, 1, 0).Shot, "");
    EXPECT_EQ(VideoModel::GetWaitingVideoUrl(videos, 7, CardVideos::VideoTeamColor::Blue), "w1");
}

TEST(VideoSelection, TheFirstDocumentStandsInForAMissingQuality) {
    VideoModel model;
    const auto high = std::make_shared<CardVideos>();
    const auto medium = std::make_shared<CardVideos>();
    model.PlayerVideos.Add(VideoQuality::High, high);
    model.PlayerVideos.Add(VideoQuality::Medium, medium);
    // The preferred quality has no document yet. True allows High, which was added first, to stand
    // in, while false insists on the preferred one and gets null.
    EXPECT_EQ(model.GetCurrentVideos(true), high);
    EXPECT_FALSE(model.GetCurrentVideos(false));
    model.PrefferedQuality.Set(VideoQuality::Medium);
    EXPECT_EQ(model.GetCurrentVideos(true), medium);
}

} // namespace
} // namespace qd
