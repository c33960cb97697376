/*
 * Decides the course of a duel: when it ends, who shoots, and how a shot turns out. For a shot,
 * `ResolveContest` first adjusts the two powers by the cells chosen, and `DecideShot` then draws
 * the result from them. The functions keep no state; chance comes from the `Random` passed in.
 */
#include "domain/duel/duel_rules.h"

#include "platform/runtime/random.h"

namespace qd {

bool DuelRules::IsMatchFinished(int round, int part, int score, int otherScore) {
    const int lead = std::abs(score - otherScore);
    // In round 3, 2:1 after part 1 plays on, but after part 2 it ends the match; a draw leads to a
    // further round under the same rule.
    if (round >= RegularRounds) return lead >= (part == 2 ? 1 : 2);
    return round == 2 && part == 2 && lead >= 2;
}

const StrikerCardAttributes& DuelRules::StrikerOfRound(const std::vector<StrikerCardAttributes>& strikers, int round) {
    if (strikers.empty()) throw std::logic_error("A side has no strikers");
    // With three strikers, rounds 1 to 4 give the indices 0, 1, 2, 0; round 0 also gives the
    // first.
    return strikers[std::max(0, round - 1) % strikers.size()];
}

int DuelRules::TeamOverall(const KeeperCardAttributes& keeper, const std::vector<StrikerCardAttributes>& strikers) {
    int sum = keeper.Power;
    for (const StrikerCardAttributes& striker : strikers) sum += striker.Power;
    // The divisor stays 4 whatever the number of strikers, so this is an average for a keeper and
    // three strikers, rounded up: 326 gives 82.
    return static_cast<int>(std::ceil(static_cast<float>(sum) / 4));
}

int DuelRules::PowerWithHype(const CardAttributes& card, int hypeCount) {
    return card.Power + hypeCount * card.HypeBonus;
}

int DuelRules::RandomOpenCell(const std::vector<int>& lockedCells, Random& random) {
    for (int attemptsLeft = 100;; --attemptsLeft) {
        const int cell = HexagonGridUtils::GetIdFromPosition(HexagonGridUtils::GetRandomPosition(random));
        // The last try accepts a locked cell, so the loop ends even when everything is locked.
        if (attemptsLeft == 0 || std::ranges::count(lockedCells, cell) == 0) return cell;
    }
}

DuelRules::ShotPowers DuelRules::ResolveContest(ShotPowers powers, GridPosition striker, GridPosition keeper,
                                                const std::vector<int>& reflexes) {
    const auto reaches = [&](int reflex) { return keeper + HexagonGridUtils::GetReflexesPosition(reflex) == striker; };
    if (striker == keeper) powers.Striker = 0;
    else if (std::ranges::none_of(reflexes, reaches)) powers.Keeper = 0;
    return powers;
}

int DuelRules::ShotChance(ShotPowers powers, int accuracy) {
    const auto total = static_cast<float>(powers.Striker + powers.Keeper);
    if (total == 0) return 0;
    // Powers of 75 and 25 with an accuracy of 50 give 37.5, rounded up to 38.
    return static_cast<int>(std::ceil(static_cast<float>(powers.Striker) / total * static_cast<float>(accuracy)));
}

ShotResultType DuelRules::DecideShot(ShotPowers powers, int accuracy, bool accuracyEnabled, Random& random,
                                     std::optional<float>* draw) {
    const int roll = random.Range(0, 100);
    // A striker without power skips the miss, and the draw below then always ends in a save.
    if (powers.Striker > 0 && ShotChance(powers, accuracy) < (accuracyEnabled ? roll : 0)) return ShotResultType::Miss;
    const float between = random.RangeInclusive(0.0f, static_cast<float>(powers.Striker + powers.Keeper));
    if (draw) *draw = between;
    return between < static_cast<float>(powers.Striker) ? ShotResultType::Goal : ShotResultType::Save;
}

} // namespace qd
