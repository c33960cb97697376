#pragma once

#include <functional>

#include "ball.h"
#include "crowd.h"
#include "figure.h"
#include "goal.h"
#include "paint.h"

namespace qd::clips {

// The colour of the keeping side.
enum class Team { Blue, Red };

struct Footage {
    float duration;
    // Paints the whole picture at a moment of the clip.
    std::function<void(QPainter&, float)> draw;
};

// Holds the parts that are painted once, and stages the scenes in front of them. Its footage may be drawn on any
// thread.
class Studio {
public:
    Studio();

    [[nodiscard]] Footage Waiting(Team keeping, int variant) const;
    [[nodiscard]] Footage Live(Team keeping, const Shot& shot) const;
    [[nodiscard]] Footage Replay(Team keeping, const Shot& shot) const;
    // The camera pulls back from the player's own man to the view of the match.
    [[nodiscard]] Footage Intro(Team keeping) const;
    void DrawEmptyGoal(QPainter& painter) const;

private:
    struct Moment {
        float time = 0;
        Pose keeper;
        Pose striker;
        Ball ball{};
        NetImpact impact{};
        bool cheering = false;
        std::function<void()> drawTrail = [] {};
    };

    [[nodiscard]] Footage Staged(Team keeping, const Shot& shot, float trailLength) const;
    void Draw(QPainter& painter, Team keeping, const Moment& moment) const;
    [[nodiscard]] Kit KeeperKit(Team team) const;
    [[nodiscard]] Kit StrikerKit(Team team) const;

    Layer _stadium;
    Crowd _crowd;
    Layer _net{GoalArea};
    Layer _frame{GoalArea};
    QPolygonF _keeperNumber;
    QPolygonF _strikerNumber;
};

} // namespace qd::clips
