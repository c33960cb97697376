/*
 * Drives a small navigation graph through its model and checks what happens to triggers that
 * arrive while an edge is still running. A trigger changes the path first and then runs the edge's
 * task, during which the in-progress flag is up if the edge is guarded. The tests differ mainly in
 * the overlap mode given to the controller, and simulated time decides when an edge ends.
 */
#include <gtest/gtest.h>

#include "foundation/navigation/navigation_controller.h"
#include "support/simulation.h"

namespace qd {
namespace {

enum class Room { Hall, Shop, Cellar, Attic };
enum class Go { Shop, Back, Down, Up };

struct House : NavigationController<Room, Go> {
    explicit House(NavigationModel<Room, Go>& model, WhileTransitioning overlap,
                   TransitionOverlayModel* overlay = nullptr)
        : NavigationController("House", model, Room::Hall, overlap, overlay) {
        AddEdge(Room::Hall, Go::Shop, Room::Shop, [] { return Delay(1s); });
        AddEdge(Room::Shop, Go::Down, Room::Cellar, [] { return Delay(1s); });
        AddEdge(Room::Shop, Go::Back, Room::Hall, CompletedTask);
        // With no co_ keyword in it, this lambda is an ordinary function and throws at the call,
        // before any task exists.
        AddEdge(Room::Hall, Go::Down, Room::Cellar, [] -> Task<> { throw std::runtime_error("No stairs"); });
        // The machine accepts this move but no edge is registered for it, which produces the
        // "Unexpected transition" error.
        Machine.Permit(Room::Cellar, Go::Up, Room::Attic);
        Initialize();
    }
};

struct Navigation : testing::Test {
    // Members are destroyed in reverse order, so the simulation outlives the model, and the house
    // local to each test goes before both.
    Simulation simulation;
    NavigationModel<Room, Go> model;
};

TEST_F(Navigation, ThePathChangesAtOnceAndAGuardDropsTriggersUntilTheEdgeEnds) {
    House house(model, WhileTransitioning::Drop);
    // Back is not permitted in the hall, so it throws to the caller and leaves the guard down.
    EXPECT_THROW(model.Navigate.Execute(Go::Back), std::logic_error);
    EXPECT_FALSE(model.TransitionInProgress.Value());

    model.Navigate.Execute(Go::Shop);
    model.Navigate.Execute(Go::Back);
    EXPECT_EQ(model.CurrentPath.Value(), Room::Shop);
    EXPECT_TRUE(model.TransitionInProgress.Value());
    EXPECT_EQ(simulation.CountMessages("trigger Back while transitioning, ignoring (current state Shop)"), 1);

    simulation.Run(1.1s);
    EXPECT_FALSE(model.TransitionInProgress.Value());
    model.Navigate.Execute(Go::Back);
    EXPECT_EQ(model.CurrentPath.Value(), Room::Hall);
    EXPECT_EQ(model.PreviousPath.Value(), Room::Shop);
}

TEST_F(Navigation, WithoutAGuardEdgesOverlap) {
    House house(model, WhileTransitioning::Fire);
    model.Navigate.Execute(Go::Shop);
    model.Navigate.Execute(Go::Back);
    EXPECT_EQ(model.CurrentPath.Value(), Room::Hall);
}

TEST_F(Navigation, AFailedOrMissingEdgeIsReportedAndLowersTheGuard) {
    House house(model, WhileTransitioning::Drop);
    for (const auto& [trigger, error] :
         {std::pair{Go::Down, "No stairs"}, {Go::Up, "Unexpected transition Cellar → Attic"}}) {
        simulation.AllowError(error);
        model.Navigate.Execute(trigger);
        EXPECT_EQ(simulation.CountMessages(error), 1);
        EXPECT_FALSE(model.TransitionInProgress.Value());
    }
}

TEST_F(Navigation, ByDefaultTheEdgeOutOfTheInitialPathIsUnguardedAndLiftsTheOverlayOnTheSecondLateFrame) {
    TransitionOverlayModel overlay;
    int finished = 0;
    Owner owner;
    overlay.FinishTransition.Subscribe(owner, [&] { ++finished; });
    House house(model, WhileTransitioning::Default, &overlay);

    model.Navigate.Execute(Go::Shop);
    // Down is accepted while the first edge still runs, as that one left the initial path. Its own
    // edge is guarded, so Up is dropped.
    model.Navigate.Execute(Go::Down);
    EXPECT_EQ(model.CurrentPath.Value(), Room::Cellar);
    model.Navigate.Execute(Go::Up);
    EXPECT_EQ(simulation.CountMessages("trigger Up while transitioning, ignoring (current state Cellar)"), 1);

    ASSERT_TRUE(simulation.RunUntil([&] { return !model.TransitionInProgress.Value(); }, 2s));
    // The flag falls one frame before the overlay is told to finish, and further frames must not
    // repeat the signal.
    EXPECT_EQ(finished, 0);
    simulation.Step();
    EXPECT_EQ(finished, 1);
    simulation.Step(5);
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace qd
