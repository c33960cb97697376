/*
 * Puts card tiles, stats panels, leaderboard rows, goal grids and comparison widgets on one test
 * screen and checks what they show. A single fixture loads a scene whose installer binds the
 * inventory and an image client that reads from the assets. Helpers build models or take stats
 * from the scene's services, hand them to named views as properties or through a view's presenter,
 * and read the result back from the screen. One test runs the steps in turn on that one fixture,
 * so state carries over: the count-up step, for example, needs a tile that the tile step filled.
 */
#include <gmock/gmock.h>

#include "dashboard_pages/card_detail/cards_count_and_filter_presenter.h"
#include "dashboard_pages/card_upgrade/card_stats_comparison_presenter.h"
#include "domain/cards/card_configurations.h"
#include "domain/cards/card_stats_creator_service.h"
#include "domain/cards/game_card_model.h"
#include "domain/cards/inventory_model.h"
#include "domain/domain_installers.h"
#include "domain/grid/hexagon_grid_presenter.h"
#include "domain/leaderboard/leaderboard_entry.h"
#include "foundation/foundation_installer.h"
#include "foundation/images/image_cache_service.h"
#include "foundation/records/open_profile_request.h"
#include "platform/engine/engine.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/message_broker.h"
#include "platform/runtime/timers.h"
#include "support/screen.h"

namespace qd {
namespace {

using namespace GameCardModelCreator;
using HexagonGridUtils::GetPositionFromId;

/// Answers a URL with the shipped picture at its path.
struct ShippedImages : IImageBackendClient, Owner {
    // The host plays no part: a URL with the path /avatars/avatar_01.png is read from
    // art/avatars/avatar_01.png among the assets, so no server has to run.
    Task<ImageResult> GetImageAsTexture(std::string url) override {
        // Answering a frame late keeps the request asynchronous, so the picture is not there yet
        // when the view first asks.
        co_await NextFrame();
        co_return QImage(QString::fromStdString(Assets::Path("art" + QUrl(url.c_str()).path().toStdString())));
    }
};

void InstallSheets(Container& scene) {
    InstallPersistence(scene);
    InstallCommonUiComponents(scene);
    InstallCommonUi(scene);
    InstallMatchEssentials(scene);
    scene.Bind<InventoryModel>();
    scene.Bind<OnLoanCardsModel>();
    // Bound under its interface, so whatever asks the scene for an image client gets the pictures
    // from the assets.
    scene.Bind<ShippedImages, IImageBackendClient>();
    scene.Bind<ImageCacheService>();
}

struct Sheets : Owner {
    // Awaiting the load here lets the steps resolve services and find views without waiting for
    // the scene themselves.
    Sheets() { simulation.Await(engine.Scenes().Load("Sheets")); }

    template <class T>
    T& Get() {
        // Resolves from the scene's own context, where InstallSheets put its bindings, and not
        // from the engine's root.
        return engine.Scenes().ContextOf("Sheets").Resolve<T>();
    }

    // The property name must match the one the view declares: QObject::setProperty takes an
    // unknown name too, as a new dynamic property, and the view would then show nothing of the
    // value.
    template <class T>
    void Give(const std::string& view, const char* property, const T& value) {
        screen.WaitFor(view).setProperty(property, ToView<QVariant>(value));
    }

    // Builds a card from its configuration and a made-up holding, without touching the inventory.
    // The id has to be one that the configuration knows. Below the highest level the holding also
    // gets what level + 1 asks for at the card's rarity: Card(108, 2, 1) carries the needs of
    // level 3, which its tile shows as 1/3. At the highest level the requirements keep their
    // default.
    GameCardPtr Card(int id, int level, int quantity, CardOwnership ownership = CardOwnership::Owned) {
        const auto& cards = Get<CardConfigurations>();
        CardHolding holding{.Ownership = ownership, .Quantity = quantity, .Level = level};
        if (level < GameCard::MaxLevel) {
            holding.NextLevelRequirements = Get<LevelRequirementsConfiguration>().GetNextLevelRequirements(
                cards.GameCardConfigurationByCardId(id)->Rarity, level + 1);
        }
        // Keepers are looked up first, and an id that is not a keeper's is taken for a striker's.
        if (const auto* keeper = cards.KeeperCardConfigurationByCardId(id))
            return std::make_shared<KeeperCard>(*keeper, holding);
        return std::make_shared<StrikerCard>(*cards.StrikerCardConfigurationByCardId(id), holding);
    }

    GameCardModelPtr Listed(int id, int level, int quantity, CardOwnership ownership = CardOwnership::Owned) {
        return CreateForCardsInMyCardsScroller(*Card(id, level, quantity, ownership));
    }

    // The view must carry a presenter of this type, since qobject_cast gives null for any other
    // and the result is dereferenced.
    template <class Presenter>
    Presenter& PresenterOf(const std::string& view) {
        return *qobject_cast<Presenter*>(screen.WaitFor(view).property("presenter").value<QObject*>());
    }

    HexagonGridPresenter& Grid(const std::string& view) {
        return *screen.WaitFor(view).property("presenter").value<HexagonGridPresenter*>();
    }

    /// The ids of the view's cells whose property has this value.
    std::set<int> Cells(const std::string& view, const char* property, const char* value) {
        // The grid is sought among the view's descendants, so this also works on a view that
        // merely contains one, such as a stats panel, while Grid needs the view itself to expose
        // the presenter. A set makes the order of the cells irrelevant to the comparison.
        std::set<int> ids;
        for (const auto* cell : screen.WaitFor(view).findChild<HexagonGridPresenter*>()->Hexagons())
            if (cell->property(property) == value) ids.insert(cell->GridId());
        return ids;
    }

    void ShowTiles();
    void CountCopiesUp();
    void ShowStats();
    void ShowRows();
    void ShowGrids();
    void ShowCardWidgets();

    // Each of these three is built from the ones before it: the engine keeps its profile in the
    // simulation's folder, and the screen takes its stage from the engine. Reordering them would
    // use a member before it exists; destruction runs the other way.
    Simulation simulation;
    Engine engine{simulation.Folder("profile"),
                  1,
                  {{.Name = "Sheets", .Install = InstallSheets, .View = TestView("journeys/CardSheet.qml")}}};
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
};

void Sheets::ShowTiles() {
    // The position in this list is the tile's number, so the expectations below depend on the
    // order: new cards belong at the end.
    const std::vector tiles{Listed(108, 2, 1),
                            Listed(11, 5, 7),
                            Listed(104, 1, 2),
                            Listed(2, 3, 4),
                            Listed(105, 0, 3),
                            Listed(107, 0, 9, CardOwnership::Unowned),
                            CreateMatchCardModel(*Card(112, 4, 0), false),
                            CreateRewardCard(*Card(21, 1, 0), "Valderraz"),
                            CreateMatchCardModel(*Card(0, 5, 1, CardOwnership::OnLoan), true),
                            Listed(102, 2, 5),
                            Listed(120, 1, 3),
                            Listed(134, 3, 2),
                            Listed(138, 4, 9),
                            Listed(147, 5, 0)};
    for (std::size_t index = 0; index < tiles.size(); ++index) Give(fmt::format("tile{}", index), "card", tiles[index]);
    screen.Save("card_tiles");

    EXPECT_EQ(screen.TextOf("tile0"), "1 Okonwe 2 1/3");
    EXPECT_TRUE(screen.Shows("tile0 > flag"));
    // Seven copies are held, but at level 5 there is nothing left to count them against.
    EXPECT_EQ(screen.TextOf("tile1 > progress"), "MAX");
    EXPECT_EQ(screen.TextOf("tile4 > level"), "-");
    EXPECT_TRUE(screen.Shows("tile5 > unowned"));
    EXPECT_FALSE(screen.Shows("tile7 > progress"));
    // The arrow needs enough copies, a level to go to and ownership: tile0 has 1 copy of 3, tile1
    // is at the highest level, and tile5 has nine copies of a card that is not owned.
    for (const auto& [tile, callsForUpgrade] :
         std::map<int, bool>{{0, false}, {1, false}, {2, true}, {4, true}, {5, false}})
        EXPECT_EQ(screen.Shows(fmt::format("tile{} > upgradeArrow", tile)), callsForUpgrade) << tile;

    // Starts at -1 because tile8 shows card 0: starting at 0, a press that requested nothing would
    // pass.
    int requested = -1;
    tiles[8]->CardDetailRequested.Subscribe(*this, [&](int cardId) { requested = cardId; });
    screen.Press("tile8");
    EXPECT_EQ(requested, 0);
    // The handler writes to a local by reference, so its subscription must end before this
    // function returns.
    Release();
}

void Sheets::CountCopiesUp() {
    int finished = 0;
    // The holding has all 13 copies from the start; the animation data says how many to show first
    // and how many to count up. With before at 8, the tile starts at 8 and counts 5 more.
    const auto prepare = [&](int level, int before) {
        const auto model =
            CreateGameCardReadyForProgressAnimation(*Card(104, level, 13), before, 13 - before, "Veldkamp");
        model->ProgressAnimation->AnimationFinished = [&] { ++finished; };
        Give("tile0", "card", model);
    };
    const auto play = [&](int level, int before) {
        prepare(level, before);
        // The function belongs to the tile's QML, so it can be called only by name through the
        // meta-object.
        QMetaObject::invokeMethod(&screen.WaitFor("tile0"), "playProgressAnimation");
    };
    const auto fill = [&] { return screen.WaitFor("tile0 > progress").property("value").toDouble(); };

    // Enough copies before the count-up do not call for the upgrade until it counts them.
    prepare(3, 11);
    simulation.Step(2);
    EXPECT_FALSE(screen.Shows("tile0 > upgradeArrow"));
    // 11 copies of 10 would be 1.1, and the bar stops at 1.
    EXPECT_DOUBLE_EQ(fill(), 1);

    // Each step shows its count while the bar runs on from it to the next copy.
    play(3, 8);
    for (int copies = 8; copies <= 13; ++copies) {
        screen.WaitFor(fmt::format("tile0 > {}/10", copies), 0.2s);
        // One copy is a tenth of the bar, so a tolerance of 0.04 still tells neighbouring counts
        // apart: 0.8 at 8 copies, 0.9 at 9, and 1 from 10 on.
        EXPECT_NEAR(fill(), std::min(copies / 10.0, 1.0), 0.04) << copies;
        simulation.Step(2); // the arrow fades in
        EXPECT_EQ(screen.Shows("tile0 > upgradeArrow"), copies >= 10) << copies;
        // Holds at 13 copies as well: the end is reported some time after the last count appears,
        // within the second that runs next.
        EXPECT_EQ(finished, 0);
    }
    simulation.Run(1s);
    EXPECT_EQ(finished, 1);

    // The first of these is replaced while it counts, and never finishes. The highest level needs no copies,
    // so every count reaches its target.
    play(3, 8);
    play(5, 8);
    simulation.Step(2);
    EXPECT_TRUE(screen.Shows("tile0 > upgradeArrow"));
    simulation.Run(2s);
    // Three animations have been played by now and one of them was replaced, which leaves two
    // finishes.
    EXPECT_EQ(finished, 2);
    // Card gives level 5 no requirements, hence the zero; a listed card at that level shows MAX
    // instead.
    EXPECT_EQ(screen.TextOf("tile0 > progress"), "13/0");
    screen.Save("card_tile_highest_counted_up");

    simulation.AllowError("without progress animation data");
    // tile1 still holds the listed card from ShowTiles, which was made without animation data.
    QMetaObject::invokeMethod(&screen.WaitFor("tile1"), "playProgressAnimation");
    // The message has a no-break space after the bracket, written as an escape because it looks
    // like an ordinary one, which would not match.
    EXPECT_EQ(simulation.CountMessages("[GameCardPresenter]\u00a0Trying to play progress animation on card without "
                                       "progress animation data"),
              1);
}

void Sheets::ShowStats() {
    const auto& stats = Get<CardStatsCreatorService>();
    const auto striker = stats.GetAbsoluteStatsForLevel(101, 3);
    const auto keeper = stats.GetAbsoluteStatsForLevel(2, 2);
    // The keeper view gets the striker first and the keeper afterwards, so what is checked below
    // has replaced the drawing of another card type.
    for (const auto* view : {"striker", "keeper", "smallStriker"}) Give(view, "stats", striker);
    for (const auto* view : {"keeper", "smallKeeper"}) Give(view, "stats", keeper);

    EXPECT_EQ(screen.TextOf("striker > accuracy > value"), "64%");
    EXPECT_EQ(Cells("striker", "segment", "Green"), std::set({1, 8}));
    EXPECT_EQ(Cells("striker", "segment", "Red"), std::set({3, 6, 10}));
    EXPECT_EQ(screen.TextOf("keeper > defence > value"), "5");
    EXPECT_EQ(Cells("keeper", "state", "Active"), std::set({8}));
    EXPECT_EQ(Cells("keeper", "state", "Highlighted"), std::set({1, 4, 5, 11, 12}));
    EXPECT_EQ(Cells("keeper", "segment", "Default").size(), 17u);
    // This view is given no stats at all, and shows dashes where the numbers would be.
    EXPECT_EQ(screen.TextOf("empty"), "- Power - Hype - Bonus - Defense");

    // Differences are signed and coloured by their sign; a keeper's defence is none, so it stays as it was drawn.
    Give("strikerGains", "stats", stats.GetDiffStatsForLevel(101, 3, 101, 2));
    // The absolute stats draw a defence of 5 and the reflexes first, so that there is something
    // for the difference to leave alone.
    Give("keeperGains", "stats", keeper);
    // The first card and level minus the second: level 1 against level 2 gives -4 Power, where
    // level 3 against level 2 gave the striker +3.
    Give("keeperGains", "stats", stats.GetDiffStatsForLevel(2, 1, 2, 2));
    // QColor::name() gives lower-case #rrggbb, which is how the expected colours have to be spelt.
    const auto colorOf = [&](const std::string& what) {
        return screen.WaitFor(what).property("color").value<QColor>().name().toStdString();
    };
    EXPECT_EQ(screen.TextOf("strikerGains"), "+3 Power 0 Hype +1 Bonus +3% Accuracy");
    EXPECT_EQ(colorOf("strikerGains > skill > value"), "#adfc4e");
    EXPECT_EQ(Cells("strikerGains", "segment", "Red"), Cells("striker", "segment", "Red"));
    EXPECT_EQ(screen.TextOf("keeperGains"), "-4 Power 0 Hype -1 Bonus 5 Defense");
    EXPECT_EQ(colorOf("keeperGains > skill > value"), "#ff0000");
    EXPECT_EQ(colorOf("keeperGains > hype > value"), "#ffffff");
    EXPECT_EQ(Cells("keeperGains", "state", "Highlighted"), Cells("keeper", "state", "Highlighted"));
}

void Sheets::ShowRows() {
    // Places count from 0 and are shown from 1, so place 0 reads "1"; -1 means no place and reads
    // as a dash.
    Give("row0", "entry", LeaderboardEntry{"A", 0, "Harbour Kestrels", "http://backend/avatars/avatar_01.png", 12480});
    Give("row1", "entry",
         LeaderboardEntry{"B", 1, "<b>The Unbeatable Wanderers of", "http://backend/avatars/avatar_03.png", 9310});
    Give("row2", "entry", LeaderboardEntry{"C", 2, "You", "http://backend/avatars/avatar_07.png", 860});
    Give("row3", "entry", LeaderboardEntry{"D", -1, "Newcomer", "", 0});

    EXPECT_EQ(screen.TextOf("row0 > place"), "1");
    EXPECT_EQ(screen.TextOf("row3 > place"), "-");
    // The tag is shown as plain text, and the name is cut after 25 characters. The profile request
    // below still carries the whole name.
    EXPECT_EQ(screen.TextOf("row1 > name"), "<b>The Unbeatable Wandere");
    // Only the first three places have a ribbon and a border, in their medal's colour.
    for (const auto& [row, medal] :
         std::map<int, std::string>{{0, "#f3c501"}, {1, "#cdcdcd"}, {2, "#edac6e"}, {3, ""}}) {
        const auto border =
            screen.WaitFor(fmt::format("row{} > background", row)).property("borderColor").value<QColor>();
        // The alpha is tested first because name() leaves it out: a transparent border would
        // otherwise come back as a colour.
        EXPECT_EQ(border.alpha() == 0 ? "" : border.name().toStdString(), medal) << row;
        EXPECT_EQ(screen.Shows(fmt::format("row{} > ribbon", row)), !medal.empty()) << row;
    }

    OpenProfileRequest request;
    Get<MessageBroker>().Receive<OpenProfileRequest>().Subscribe(*this, [&](const auto& sent) { request = sent; });
    screen.Press("row1");
    EXPECT_EQ(request, (OpenProfileRequest{"B", "<b>The Unbeatable Wanderers of"}));
    Release();
}

void Sheets::ShowGrids() {
    // Makes a cell the chosen one for a side, and returns it so that the caller can go on to make
    // it the active shot.
    const auto choose = [](HexagonGridPresenter& grid, int id, PlayerRole role, HexagonContext side) -> auto& {
        auto& cell = *grid.GetHexagonAt(GetPositionFromId(id));
        cell.SetRole(role);
        cell.SetContext(side);
        cell.SetState(HexagonState::Active);
        // These numbers are not the ids of the cells to light: around cell 3 they light 0, 7 and
        // 10, as checked below.
        if (role == PlayerRole::Keeper) grid.HighlightReflexes(cell.GridPosition(), {0, 1, 2, 3, 15});
        return cell;
    };
    for (const auto* view : {"aiming", "keeping", "shot", "onlyActive"}) {
        Grid(view).SetTooltipsEnabled(true);
        Grid(view).SetAccuracy(40);
    }
    Grid("aiming").SetStrikerGrid({3, 10, 15}, {2, 3, 6});
    Grid("aiming").SetLockedSegments({0, 12});
    choose(Grid("aiming"), 9, PlayerRole::Striker, HexagonContext::Player).SetActiveShot();
    Grid("keeping").SetRole(PlayerRole::Keeper);
    choose(Grid("keeping"), 3, PlayerRole::Keeper, HexagonContext::Player);
    choose(Grid("shot"), 11, PlayerRole::Keeper, HexagonContext::Opponent);
    choose(Grid("shot"), 2, PlayerRole::Striker, HexagonContext::Player).SetActiveShot();
    Grid("onlyActive").SetLockedSegments({0});
    Grid("onlyActive").SetGridRenderMode(GridRenderMode::RenderOnlyActive);
    Grid("onlyActive").ResetAllHexagons();
    // The choice comes last, on cells already reset under the new render mode.
    choose(Grid("onlyActive"), 8, PlayerRole::Keeper, HexagonContext::Opponent).SetActiveShot();
    screen.Save("goal_grids", 1.2s);

    // Cell 3 is in both lists given to SetStrikerGrid and does not turn green, so being in the
    // first list outweighs the second.
    EXPECT_EQ(Cells("aiming", "segment", "Green"), std::set({2, 6}));
    EXPECT_EQ(screen.FindAll("aiming > lock").size(), 2u);
    EXPECT_EQ(screen.TextOf("aiming > tooltip"), "Your goal chance");
    EXPECT_EQ(screen.TextOf("keeping"), "Your defense");
    EXPECT_EQ(Cells("keeping", "state", "Highlighted"), std::set({0, 7, 10}));
    // Two cells are chosen on this grid, yet a single tooltip appears.
    EXPECT_EQ(screen.FindAll("shot > tooltip").size(), 1u);
    EXPECT_EQ(Cells("onlyActive", "state", "Hidden").size(), 11u);
    EXPECT_FALSE(screen.Shows("onlyActive > lock"));
    EXPECT_EQ(screen.TextOf("onlyActive"), "40%");

    // A chosen cell that is locked shows its lock beside the ball.
    Grid("aiming").SetLockedSegments({0, 9, 12});
    EXPECT_TRUE(screen.Shows("aiming > cell9 > lock"));
    EXPECT_TRUE(screen.Shows("aiming > cell9 > ball"));
    // Puts the two locks back, which the count after the resize relies on.
    Grid("aiming").SetLockedSegments({0, 12});

    // A chosen cell that is lit fades its glove out in 0.3 s and its colour to half in 1 s.
    // At rest, its glove goes at once.
    auto& keeper = *Grid("keeping").GetHexagonAt(GetPositionFromId(3));
    const QQuickItem& keeperCell = screen.WaitFor("keeping > cell3");
    keeper.SetState(HexagonState::Highlighted);
    simulation.Run(0.15s);
    // 0.15 s is half of the glove's fade, hence about 0.5, while the colour has covered just a
    // small part of its slower way and is still above 0.6.
    EXPECT_NEAR(keeperCell.property("symbolOpacity").toDouble(), 0.5, 0.15);
    EXPECT_GT(keeperCell.property("fill").toDouble(), 0.6);
    keeper.SetState(HexagonState::Active);
    simulation.Run(0.4s);
    EXPECT_EQ(keeperCell.property("symbolOpacity").toDouble(), 1.0);
    keeper.SetState(HexagonState::Default);
    // No time runs between the change of state and this reading, so a fade of any length would
    // fail here.
    EXPECT_EQ(keeperCell.property("symbolOpacity").toDouble(), 0.0);
    keeper.SetState(HexagonState::Active);
    simulation.Run(0.4s);

    Grid("aiming").SetAccuracy(70);
    simulation.Run(0.25s);
    // On its way from 40 to 70 the number counts up instead of jumping: after 0.25 s it reads
    // somewhere from 50 to 69.
    EXPECT_THAT(screen.TextOf("aiming > percent"), testing::MatchesRegex("[56].%"));
    screen.WaitFor("aiming > 70%", 0.4s);

    // Laid out again at another size, the grids still show their locks, choices and chances.
    screen.Resize(375, 667);
    simulation.Run(0.5s);
    EXPECT_EQ(screen.FindAll("aiming > lock").size(), 2u);
    EXPECT_EQ(screen.FindAll("shot > tooltip").size(), 1u);
    EXPECT_EQ(screen.TextOf("onlyActive"), "40%");
    screen.Save("goal_grids_small");
}

void Sheets::ShowCardWidgets() {
    const auto& stats = Get<CardStatsCreatorService>();
    auto& keeper = PresenterOf<CardStatsComparisonPresenter>("keeperComparison");
    auto& striker = PresenterOf<CardStatsComparisonPresenter>("strikerComparison");
    const auto keeperAt2 = stats.GetAbsoluteStatsForLevel(2, 2);
    const auto strikerAt3 = stats.GetAbsoluteStatsForLevel(101, 3);

    // Without a level the main card has no numbers: a keeper shows his reflexes all the same, a striker a bare goal.
    keeper.Configure({0, CardType::Keeper, keeperAt2, stats.GetDiffStatsForLevel(2, 1, 2, 2)});
    striker.Configure({0, CardType::Striker, strikerAt3, stats.GetDiffStatsForLevel(101, 3, 101, 2)});
    EXPECT_EQ(screen.TextOf("keeperComparison > main"), "- Power - Hype - Bonus - Defense");
    EXPECT_EQ(Cells("keeperComparison > main", "state", "Highlighted"), std::set({1, 4, 5, 11, 12}));
    EXPECT_EQ(screen.TextOf("strikerComparison > main"), "- Power - Hype - Bonus - Accuracy");
    EXPECT_EQ(Cells("strikerComparison > main", "segment", "Red"), std::set<int>());
    EXPECT_EQ(screen.TextOf("strikerComparison > comparison"), "+3 Power 0 Hype +1 Bonus +3% Accuracy");
    EXPECT_EQ(Cells("strikerComparison > comparison", "segment", "Red"), std::set({3, 6, 10}));
    screen.Save("card_stats_comparison_level_0");

    keeper.Configure({2, CardType::Keeper, keeperAt2, stats.GetDiffStatsForLevel(2, 1, 2, 2)});
    striker.Configure({3, CardType::Striker, strikerAt3, stats.GetDiffStatsForLevel(101, 3, 101, 2)});
    EXPECT_EQ(screen.TextOf("keeperComparison > main > defence > value"), "5");
    // With a level of his own the main keeper shows his numbers and lights no reflexes; they are
    // lit on the comparison instead, the reverse of level 0.
    EXPECT_EQ(Cells("keeperComparison > main", "state", "Highlighted"), std::set<int>());
    EXPECT_EQ(Cells("keeperComparison > comparison", "state", "Highlighted"), std::set({1, 4, 5, 11, 12}));
    EXPECT_EQ(screen.TextOf("strikerComparison > main > accuracy > value"), "64%");
    EXPECT_EQ(Cells("strikerComparison > main", "segment", "Red"), std::set({3, 6, 10}));

    // The sort button goes two ways, and writes its filter as it is.
    auto& counts = PresenterOf<CardsCountAndFilterPresenter>("countAndFilter");
    std::vector<CardsFilter> asked;
    counts.ConfigureText(3, 44);
    counts.ConfigureAction([&](CardsFilter filter) { asked.push_back(filter); });
    EXPECT_EQ(screen.TextOf("countAndFilter"), "3 44 RARITY");
    // Three presses show that the button returns to where it began: it starts at RARITY, so the
    // order is level, rarity, level.
    for (const auto* text : {"LEVEL", "RARITY", "LEVEL"}) {
        screen.Press("countAndFilter > sort");
        EXPECT_EQ(screen.TextOf("countAndFilter > sort"), text);
    }
    EXPECT_EQ(asked, (std::vector{CardsFilter::Level, CardsFilter::Rarity, CardsFilter::Level}));
    screen.Save("card_stats_comparison");
}

TEST(Journey, CardViews) {
    Sheets sheets;
    sheets.ShowTiles();
    sheets.CountCopiesUp();

    // The tile steps run on the sheet that the scene opens with; each later group needs its own
    // sheet brought up before its views are used.
    sheets.Give("sheets", "sheet", QString("panels"));
    sheets.ShowStats();
    sheets.ShowRows();
    // Saved here because the picture shows the work of both steps above.
    sheets.screen.Save("card_stats_and_rows");

    sheets.Give("sheets", "sheet", QString("grids"));
    sheets.ShowGrids();

    sheets.Give("sheets", "sheet", QString("widgets"));
    sheets.ShowCardWidgets();
}

} // namespace
} // namespace qd
