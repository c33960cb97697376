/*
 * Writes the state of an online duel, and the signed-in player's own node, as text for logs. The
 * members follow the order in which the records list them for comparison and hashing, so a new
 * member belongs in both places.
 */
#include "domain/match/game_state_model.h"

#include "domain/match/record_text.h"

namespace qd {

std::string GameStatePlayerModel::ToString() const {
    return RecordText("GameStatePlayerModel")("PlayerId", PlayerId)("PlayerName", PlayerName)("AvatarUrl", AvatarUrl)(
               "Power", Power)("BasePowerUsed", BasePowerUsed)("Hype", Hype)("HypeCount", HypeCount)(
               "SectorId", SectorId)("KeeperCard", KeeperCard)("Role", Role)("Score", Score)(
               "ScoreHistory", ScoreHistory)("StrikerCards", StrikerCards)
        .Text();
}

// Both sides are passed as whole player records, labelled by their part in the duel as the
// signed-in player sees it.
std::string GameStateModel::ToString() const {
    return RecordText("GameStateModel")("Part", Part)("Round", Round)("ShotIndex", ShotIndex)(
               "WaitingVideoIndex", WaitingVideoIndex)("NextWaitingVideoIndex", NextWaitingVideoIndex)(
               "ShotResultType", ShotResultType)("StrikerSegment", StrikerSegment)("State", State)(
               "StateEndsAt", StateEndsAt)("StateDuration", StateDuration)("LockedSectorIds", LockedSectorIds)(
               "Player", Player)("Opponent", Opponent)
        .Text();
}

std::string PlayerStateInput::ToString() const {
    return RecordText("PlayerStateInput")("ActionSegment", ActionSegment)("ActionSegmentAllowed", ActionSegmentAllowed)
        .Text();
}

// An empty game id here means that the player is in no duel.
std::string PlayerStateModel::ToString() const {
    return RecordText("PlayerStateModel")("GameId", GameId)("Input", Input).Text();
}

} // namespace qd
