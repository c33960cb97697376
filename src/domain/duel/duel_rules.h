#pragma once

#include "domain/cards/card_attributes.h"
#include "domain/grid/hexagon_grid_utils.h"
#include "domain/match/match_enums.h"

namespace qd {

/// The rules of a duel, shared by the device and the backend.
namespace DuelRules {

constexpr int RegularRounds = 3;
/// The hype points that make one bonus.
constexpr int HypeForBonus = 10;
/// The backend sends the indices of clips multiplied by this.
constexpr int VideoIndexScale = 4096;

struct ShotPowers {
    int Striker = 0;
    int Keeper = 0;

    bool operator==(const ShotPowers&) const = default;
};

/// After `part` (1 or 2) of `round`, with the two sides' scores in either order.
bool IsMatchFinished(int round, int part, int score, int otherScore);

/// The strikers take turns; there must be at least one.
const StrikerCardAttributes& StrikerOfRound(const std::vector<StrikerCardAttributes>& strikers, int round);

int TeamOverall(const KeeperCardAttributes& keeper, const std::vector<StrikerCardAttributes>& strikers);

int PowerWithHype(const CardAttributes& card, int hypeCount);

/// The cell of a side that chose none: a low one that is not locked, if there is any.
int RandomOpenCell(const std::vector<int>& lockedCells, Random& random);

/// A keeper on the striker's cell takes the striker's power; a shot beyond the keeper's reach takes the keeper's.
ShotPowers ResolveContest(ShotPowers powers, GridPosition striker, GridPosition keeper,
                          const std::vector<int>& reflexes);

/// In percent, as shown on the striker's cell.
int ShotChance(ShotPowers powers, int accuracy);

/// Without `accuracyEnabled`, only a cell of negative accuracy is missed. `draw`, when given, receives the number drawn
/// between the two powers; a miss draws none.
ShotResultType DecideShot(ShotPowers powers, int accuracy, bool accuracyEnabled, Random& random,
                          std::optional<float>* draw = nullptr);

} // namespace DuelRules

} // namespace qd
