#pragma once

// Where the goal stands in the match clips, in canvas units. The clip generator films to these figures and the match
// screen lays its grid out by them. The picture is centred on the canvas and cropped, never scaled.
namespace qd::GoalMouth {

inline constexpr float PictureWidth = 375;
inline constexpr float PictureHeight = 875;

inline constexpr float Width = 0.92F * PictureWidth;
// Two regular hexagons: the top row of cells is centred on the crossbar and the bottom row on the goal line.
inline constexpr float Height = Width * 0.34641F;
inline constexpr float Left = (PictureWidth - Width) / 2;

constexpr float Top(float canvasHeight) {
    return canvasHeight / 2 - 140;
}

// The middle of the ball on the penalty spot.
constexpr float BallY(float canvasHeight) {
    return canvasHeight / 2 + 105;
}

} // namespace qd::GoalMouth
