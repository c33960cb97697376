#pragma once

#include "dashboard_pages/line_up/game_card_with_stats_model.h"
#include "platform/engine/row_model.h"

namespace qd {

/// One row a position, as CardSlot.qml takes it: `position`, `cardType`, and for a member `cardId`, `card` and `stats`.
std::vector<Row> CardSlotRows(const TeamGameCardWithStatsModel& members, const std::vector<TeamPosition>& positions);

/// The position that a row names.
TeamPosition SlotPosition(const QString& name);

} // namespace qd
