/*
 * Plays one striker's part in a live event. Shoot decides the shot against the host and then
 * updates points, combo, hype and locked cells together, so it must run once a round, after the
 * cells have been chosen.
 */
#include "local_backend/events/event_striker.h"

#include "domain/duel/duel_rules.h"
#include "domain/match/event_rules.h"
#include "platform/runtime/random.h"

namespace qd::server {
namespace {

ShotResultType DecideShot(const EventStriker& striker, const StrikerCardAttributes& card, const HostPlayerModel& host,
                          Random& random) {
    // Both cells are dereferenced unchecked: Shoot tests the striker's, and the caller must have
    // set the host's.
    const GridPosition target = HexagonGridUtils::GetPositionFromId(*striker.Cell);
    const DuelRules::ShotPowers powers =
        DuelRules::ResolveContest({DuelRules::PowerWithHype(card, striker.HypeCount), host.KeeperCard.Power}, target,
                                  HexagonGridUtils::GetPositionFromId(*host.SectorId), host.KeeperCard.Reflexes);
    // Players shoot as in a duel. The crowd also misses, or hundreds would share the first place.
    return DuelRules::DecideShot(powers, HexagonGridUtils::GetShotAccuracy(target, card), !striker.IsPlayer(), random);
}

} // namespace

EventStriker EventStriker::OfTheCrowd(Random& random) {
    StrikerCardAttributes card;
    card.Power = random.Range(18, 50);
    card.Accuracy = random.Range(35, 80);
    return {.Cards = {card}};
}

void EventStriker::Shoot(int round, const HostPlayerModel& host, Random& random) {
    const StrikerCardAttributes& card = DuelRules::StrikerOfRound(Cards, round);
    if (Cell) {
        Result = DecideShot(*this, card, host, random);
        Scored[round] = Result == ShotResultType::Goal;
    }
    // Without a cell, Result is still what the caller left, so it has to be reset before each
    // round.
    if (Result != ShotResultType::Goal) {
        Combo = 1;
        return;
    }
    // The combo multiplies before it grows, so a first goal counts once and the next in a row
    // twice.
    Points += EventRules::GetRoundPoints(round) * Combo;
    Combo = std::min(Combo + 1, EventRules::MaxCombo);
    LockedCells.push_back(*Cell);
    Hype += card.Hype;
    // Whole multiples of HypeForBonus become bonuses for later shots, and the remainder is carried
    // over.
    HypeCount += Hype / DuelRules::HypeForBonus;
    Hype %= DuelRules::HypeForBonus;
}

} // namespace qd::server
