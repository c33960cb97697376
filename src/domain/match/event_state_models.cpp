/*
 * Writes the live event records as text for logs. Each method starts a record text with the type's
 * name, chains one call for each member with its label and value, and takes the finished string at
 * the end. Labels are plain strings, so a renamed or added member must be carried over here by
 * hand.
 */
#include "domain/match/event_state_models.h"

#include "domain/match/record_text.h"

namespace qd {

std::string HostPlayerModel::ToString() const {
    return RecordText("HostPlayerModel")("DisplayName", DisplayName)("AvatarUrl", AvatarUrl)("KeeperCard", KeeperCard)(
               "SectorId", SectorId)
        .Text();
}

std::string RoundStatistics::ToString() const {
    return RecordText("RoundStatistics")("Goals", Goals)("Misses", Misses)("Saves", Saves).Text();
}

// The amount is labelled "Reward" here but "coins" in JSON.
std::string EventReward::ToString() const {
    return RecordText("EventReward")("Points", Points)("Reward", Reward).Text();
}

// The host player, rewards and round statistics are handed over as whole records, not member by
// member.
std::string EventGameStateModel::ToString() const {
    return RecordText("EventGameStateModel")("Round", Round)("PlayerCount", PlayerCount)("State", State)(
               "StateEndsAt", StateEndsAt)("StateDuration", StateDuration)("LockedSectorIds", LockedSectorIds)(
               "EventLeaderboard", EventLeaderboard)("EventTierRewards", EventTierRewards)("HostPlayer", HostPlayer)(
               "RoundStats", RoundStats)
        .Text();
}

// The score history goes in as stored, with its "round-N" keys, and not through the reading that
// turns a missed goal into a save.
std::string EventPlayerStateModel::ToString() const {
    return RecordText("EventPlayerStateModel")("PlayerName", PlayerName)("Fans", Fans)(
               "LeaderboardPosition", LeaderboardPosition)("Points", Points)("Combo", Combo)("AvatarUrl", AvatarUrl)(
               "LockedSectorIds", LockedSectorIds)("Hype", Hype)("HypeCount", HypeCount)("SectorId", SectorId)(
               "ShotResultType", ShotResultType)("ScoreHistory", ScoreHistory)("StrikerCards", StrikerCards)
        .Text();
}

// The player id is logged although the badge's JSON mapping leaves it out.
std::string EventPlayerBadge::ToString() const {
    return RecordText("EventPlayerBadge")("PlayerId", PlayerId)("DisplayName", DisplayName)("SectorId", SectorId)
        .Text();
}

std::string EventPlayerBadgesModel::ToString() const {
    return RecordText("EventPlayerBadgesModel")("Badges", Badges).Text();
}

std::string EventListItem::ToString() const {
    return RecordText("EventListItem")("EventId", EventId)("EventType", EventType)("MaxReward", MaxReward)(
               "OpensAt", OpensAt)("StartsAt", StartsAt)
        .Text();
}

std::string EventListModel::ToString() const {
    return RecordText("EventListModel")("Events", Events).Text();
}

} // namespace qd
