/*
 * Gives roles and round states their wire spelling, leaving every round state but one to the
 * general enum conversion.
 */
#include "domain/match/match_enums.h"

namespace qd {
namespace {

constexpr std::string_view WireShotReplay = "ShootReplay";

} // namespace

void WriteJson(Json& json, PlayerRole role) {
    WriteJson(json, std::string(role == PlayerRole::Striker ? "striker" : "keeper"));
}

void WriteJson(Json& json, RoundState state) {
    WriteJson(json, state == RoundState::ShotReplay ? std::string(WireShotReplay) : ToString(state));
}

void ReadJson(const Json& json, RoundState& state) {
    // The explicit template argument picks the general reader; without it this overload would call
    // itself endlessly.
    if (EqualsIgnoreCase(FromJson<std::string>(json), WireShotReplay)) state = RoundState::ShotReplay;
    else ReadJson<RoundState>(json, state);
}

} // namespace qd
