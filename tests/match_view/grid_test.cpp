/*
 * Drives the goal grid of a match through its models and checks what the view paints in answer.
 * The fixture boots an engine with one scene, Sheet, and hands out that scene's models by
 * reference. A test sets roles, positions and accuracy on them, lets simulated time pass where
 * something needs it, and reads cells, labels and presenter properties back from the screen.
 * Simulation, engine and screen are built anew for each test, so no model state carries over.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "domain/grid/hexagon_grid_model.h"
#include "domain/grid/hexagon_grid_utils.h"
#include "domain/grid/hexagon_presenter.h"
#include "foundation/foundation_installer.h"
#include "match/hud/widget_models.h"
#include "match/session/match_kind.h"
#include "match_view/grid/grid_presenters.h"
#include "platform/engine/engine.h"
#include "platform/runtime/container.h"
#include "support/screen.h"

namespace qd {
namespace {

using HexagonGridUtils::GetPositionFromId;

// The presenters and the tests share the instances bound here, which is why setting a model in a
// test changes the picture.
void InstallGridSheet(Container& scene) {
    InstallPersistence(scene);
    InstallCommonUi(scene);
    // As in the tutorial, whose grid labels the player's chosen cell
    scene.BindValue(MatchConfig{.HexagonTooltipsEnabled = true});
    scene.Bind<HexagonGridModel>();
    scene.Bind<ZoneSelectorModel>();
    scene.Bind<CardsPanelModel>();
}

class Grid : public testing::Test {
protected:
    // The scene has to finish loading before the first Get, since the models are resolved from its
    // context.
    Grid() {
        simulation.Await(engine.Scenes().Load("Sheet"));
        Get<ZoneSelectorModel>().Active.Set(true);
        Get<CardsPanelModel>().MatchState.Set(MatchState::InProgress);
    }

    template <class T>
    T& Get() {
        return engine.Scenes().ContextOf("Sheet").Resolve<T>();
    }
    /// A cell's role and state, as "Striker Active", or "" for a cell at rest.
    std::string Painted(int id) {
        // The cell number is part of the object name, so id 3 looks up goalGrid > cell3. The
        // presenter behind the item is read, not its pixels.
        const auto* cell =
            screen.FindAll("goalGrid > cell" + std::to_string(id)).front()->property("cell").value<HexagonPresenter*>();
        return cell->state() == "Active" ? (cell->role() + " " + cell->state()).toStdString() : "";
    }
    const MatchHexagonGridPresenter& Presenter() {
        // The search starts two visual parents above the grid item, so the QML has to keep that
        // nesting depth.
        return *screen.FindAll("goalGrid").front()->parentItem()->parentItem()->findChild<MatchHexagonGridPresenter*>();
    }

    // Declaration order matters: the engine takes its folder from the simulation, and the screen
    // takes the stage from the engine's root.
    Simulation simulation;
    Engine engine{simulation.Folder("profile"),
                  1,
                  {{.Name = "Sheet", .Install = InstallGridSheet, .View = TestView("match_view/GridSheet.qml")}}};
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
};

TEST_F(Grid, AKeeperSeesTheStrikersCellAndTheLaserOnlyWithTheOpponentsChoice) {
    auto& grid = Get<HexagonGridModel>();
    grid.PlayerRole.Set(PlayerRole::Keeper);
    grid.StrikerPosition.Set(GetPositionFromId(3));
    grid.KeeperPosition.Set(GetPositionFromId(5));
    simulation.Step();
    EXPECT_EQ(Painted(3), "");
    EXPECT_EQ(Painted(5), "Keeper Active");
    EXPECT_FALSE(Presenter().laserVisible());

    grid.ShowOpponent.Set(true);
    // No step is needed after the switch: the presenters answer a Set before it returns.
    EXPECT_EQ(Painted(3), "Striker Active");
    EXPECT_EQ(Painted(5), "Keeper Active");
    EXPECT_TRUE(Presenter().laserVisible());
    EXPECT_EQ(Presenter().strikerCell(), 3);
}

TEST_F(Grid, APositionWithNoCellLeavesTheCellShownBefore) {
    simulation.AllowError("Striker Hexagon with position (40, 40) not found");
    auto& grid = Get<HexagonGridModel>();
    grid.StrikerPosition.Set(GetPositionFromId(4));
    // The model accepts (40, 40); it is the view that finds no cell, reports it once and keeps
    // cell 4. An empty position is different: it clears the cell, and -1 stands for none.
    grid.StrikerPosition.Set(GridPosition{40, 40});
    simulation.Step();
    EXPECT_EQ(simulation.CountMessages("Striker Hexagon with position (40, 40) not found"), 1);
    EXPECT_EQ(Painted(4), "Striker Active");
    EXPECT_EQ(Presenter().strikerCell(), 4);

    grid.StrikerPosition.Set(std::nullopt);
    EXPECT_EQ(Painted(4), "");
    EXPECT_EQ(Presenter().strikerCell(), -1) << "the laser folds onto the ball";
}

TEST_F(Grid, AChosenCellsLabelStaysInsideTheGoalAndLeavesTheOtherChoiceInView) {
    auto& grid = Get<HexagonGridModel>();
    grid.ShowOpponent.Set(true);
    grid.ShotAccuracy.Set(42);
    // The whole first ring: a shot in the keeper's reach shows among the highlighted cells.
    KeeperCardAttributes keeper;
    keeper.Reflexes = {0, 1, 2, 3, 4, 5};
    grid.KeeperAttributes.Set(keeper);
    const QRectF goal = screen.RectOf(*screen.FindAll("goalGrid").front());
    int labels = 0;
    // Each role meets every pair of cells, 2 * CellCount * CellCount in all, both players on one
    // cell included. The inner loop variable keeper hides the attributes of the same name, which
    // the model has already been given.
    for (const PlayerRole role : {PlayerRole::Striker, PlayerRole::Keeper}) {
        grid.PlayerRole.Set(role);
        for (int striker = 0; striker < HexagonGridUtils::CellCount; ++striker) {
            for (int keeper = 0; keeper < HexagonGridUtils::CellCount; ++keeper) {
                grid.StrikerPosition.Set(GetPositionFromId(striker));
                grid.KeeperPosition.Set(GetPositionFromId(keeper));
                // The symbols grow into their place.
                simulation.Run(0.31s);
                const std::string pair = fmt::format("{} on {}, the other on {}", ToString(role),
                                                     role == PlayerRole::Striker ? striker : keeper,
                                                     role == PlayerRole::Striker ? keeper : striker);
                for (const QQuickItem* label : screen.FindAll("tooltip")) {
                    const QRectF place = screen.RectOf(*label);
                    EXPECT_TRUE(goal.contains(place)) << pair << ": the label leaves the goal";
                    for (const char* symbol : {"percent", "ball", "glove"})
                        for (const QQuickItem* covered : screen.FindAll(symbol))
                            EXPECT_FALSE(place.intersects(screen.RectOf(*covered)))
                                << pair << ": the label covers a " << symbol;
                    ++labels;
                }
            }
        }
    }
    // Without this floor the test would pass with no label at all, since the checks above run once
    // per label found.
    EXPECT_GT(labels, 450) << "a label for most pairs";
}

} // namespace
} // namespace qd
