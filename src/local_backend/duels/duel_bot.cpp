/*
 * Chooses a cell for the bot by giving each open cell a worth and drawing among the best. PickShot
 * and PickDive differ only in that worth, and both leave the choice to Pick.
 */
#include "local_backend/duels/duel_bot.h"

#include "domain/duel/duel_rules.h"

namespace qd::server {

namespace {

bool Contains(const std::vector<int>& cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

/// One of the few best cells, so that the bot cannot be read too easily.
int Pick(const std::function<int(int cell)>& worth, const std::vector<int>& lockedCells, int difficulty,
         Random& random) {
    // A difficulty of 30 lets the draws 0 to 29 go on to the ranking.
    if (random.Range(0, 100) >= difficulty) return DuelRules::RandomOpenCell(lockedCells, random);
    constexpr int Shortlist = 5;
    std::vector<std::pair<float, int>> ranking;
    // The random addition varies the order of cells of equal worth.
    for (int cell = 0; cell < HexagonGridUtils::CellCount; ++cell)
        if (!Contains(lockedCells, cell)) ranking.emplace_back(static_cast<float>(worth(cell)) + random.Value(), cell);
    std::ranges::sort(ranking, std::greater());
    // Needs at least Shortlist open cells, or `at` may throw.
    return ranking.at(random.Range(0, Shortlist)).second;
}

} // namespace

int DuelBot::PickShot(const StrikerCardAttributes& striker, const std::vector<int>& lockedCells, int difficulty,
                      Random& random) {
    const auto accuracy = [&](int cell) {
        return HexagonGridUtils::GetShotAccuracy(HexagonGridUtils::GetPositionFromId(cell), striker);
    };
    return Pick(accuracy, lockedCells, difficulty, random);
}

int DuelBot::PickDive(const KeeperCardAttributes& keeper, const StrikerCardAttributes& striker,
                      const std::vector<int>& lockedCells, int difficulty, Random& random) {
    // Green cells count twice: a dive that covers seven cells, two of them green, is worth 9. The
    // cell dived to is added to those that the reflexes reach.
    const auto coverage = [&](int cell) {
        std::vector<int> covered =
            HexagonGridUtils::GetReflexCells(HexagonGridUtils::GetPositionFromId(cell), keeper.Reflexes);
        covered.push_back(cell);
        const auto green =
            std::ranges::count_if(covered, [&](int each) { return Contains(striker.GreenSegments, each); });
        return static_cast<int>(std::ssize(covered) + green);
    };
    return Pick(coverage, lockedCells, difficulty, random);
}

} // namespace qd::server
