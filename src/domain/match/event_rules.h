#pragma once

/// The rules of a live event that the device shows and the backend applies.
namespace qd::EventRules {

constexpr int Rounds = 5;
/// The combo multiplies a goal's points. It starts at 1, grows with each goal in a row, and falls back otherwise.
constexpr int MaxCombo = 3;

/// What a goal is worth before the combo.
constexpr int GetRoundPoints(int roundNumber) {
    return roundNumber < 2 ? 10 : 2 * roundNumber + 8;
}

} // namespace qd::EventRules
