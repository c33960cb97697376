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

void InstallGridSheet(Container& scene) {
    InstallPersistence(scene);
    InstallCommonUi(scene);
    scene.BindValue(MatchConfig{});
    scene.Bind<HexagonGridModel>();
    scene.Bind<ZoneSelectorModel>();
    scene.Bind<CardsPanelModel>();
}

class Grid : public testing::Test {
protected:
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
        const auto* cell =
            screen.FindAll("goalGrid > cell" + std::to_string(id)).front()->property("cell").value<HexagonPresenter*>();
        return cell->state() == "Active" ? (cell->role() + " " + cell->state()).toStdString() : "";
    }
    const MatchHexagonGridPresenter& Presenter() {
        return *screen.FindAll("goalGrid").front()->parentItem()->parentItem()->findChild<MatchHexagonGridPresenter*>();
    }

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
    EXPECT_EQ(Painted(3), "Striker Active");
    EXPECT_EQ(Painted(5), "Keeper Active");
    EXPECT_TRUE(Presenter().laserVisible());
    EXPECT_EQ(Presenter().strikerCell(), 3);
}

TEST_F(Grid, APositionWithNoCellLeavesTheCellShownBefore) {
    simulation.AllowError("Striker Hexagon with position (40, 40) not found");
    auto& grid = Get<HexagonGridModel>();
    grid.StrikerPosition.Set(GetPositionFromId(4));
    grid.StrikerPosition.Set(GridPosition{40, 40});
    simulation.Step();
    EXPECT_EQ(simulation.CountMessages("Striker Hexagon with position (40, 40) not found"), 1);
    EXPECT_EQ(Painted(4), "Striker Active");
    EXPECT_EQ(Presenter().strikerCell(), 4);

    grid.StrikerPosition.Set(std::nullopt);
    EXPECT_EQ(Painted(4), "");
    EXPECT_EQ(Presenter().strikerCell(), -1) << "the laser folds onto the ball";
}

} // namespace
} // namespace qd
