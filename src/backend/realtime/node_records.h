#pragma once

#include "domain/match/event_state_models.h"
#include "domain/match/game_state_model.h"

/// The nodes of the realtime database as domain records. Each throws `JsonError` for a node that it cannot read.
namespace qd::NodeRecords {

std::optional<PlayerStateModel> ReadPlayerState(const Json& node);
/// `playerId` tells the player's side from the opponent's.
GameStateModelPtr ReadGameState(const Json& node, const std::string& playerId);

EventListModelPtr ReadEventList(const Json& node);
EventGameStateModelPtr ReadEventGameState(const Json& node);
EventPlayerBadgesModelPtr ReadEventBadges(const Json& node);
EventPlayerStateModelPtr ReadEventPlayerState(const Json& node);

} // namespace qd::NodeRecords
