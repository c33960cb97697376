/*
 * Checks which tile a drag of the event scroller settles on, given the first tile's index and the
 * pointer's start and end positions, with -1 for no target.
 */
#include <gtest/gtest.h>

#include "dashboard/play/event_scroller_snap.h"

namespace qd {
namespace {

TEST(EventScrollerSnap, GoesToTheNeighbourThatThePointerPointsAtWithinTheTiles) {
    struct Case {
        int first;
        qreal from, to;
        int target;
    };
    // With three tiles the last index is 2. A rising position goes one tile on, held at 2, so both
    // 2 and 5 give 2. A falling one goes one back, and from tile 0 gives -1, as does a pointer
    // that did not move.
    for (const auto& [first, from, to, target] : std::vector<Case>{{2, 100, 200, 2},
                                                                   {0, 100, 200, 1},
                                                                   {1, 200, 100, 0},
                                                                   {0, 200, 100, -1},
                                                                   {1, 150, 150, -1},
                                                                   {5, 100, 200, 2}}) {
        EventScrollerSnap snap;
        snap.MaxDataElements = 3;
        snap.onBeginDrag(false, first, from);
        EXPECT_EQ(snap.onEndDrag(to), target) << first << " " << from << " → " << to;
    }
}

TEST(EventScrollerSnap, IgnoresADragThatBeginsWhileItTweensOrThatItDidNotSeeBegin) {
    EventScrollerSnap snap;
    snap.MaxDataElements = 3;
    EXPECT_EQ(snap.onEndDrag(200), -1);
    snap.onBeginDrag(true, 0, 100);
    EXPECT_EQ(snap.onEndDrag(200), -1);
    snap.onBeginDrag(false, 0, 100);
    EXPECT_EQ(snap.onEndDrag(200), 1);
    EXPECT_EQ(snap.onEndDrag(300), -1) << "one target a drag";
}

} // namespace
} // namespace qd
