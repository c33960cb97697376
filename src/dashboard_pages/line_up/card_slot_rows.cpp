/*
 * Turns a line-up into view rows, one for each requested position in the order given, and turns a
 * row's position name back into the enum.
 */
#include "dashboard_pages/line_up/card_slot_rows.h"

#include "platform/engine/view_value.h"

namespace qd {

std::vector<Row> CardSlotRows(const TeamGameCardWithStatsModel& members, const std::vector<TeamPosition>& positions) {
    std::vector<Row> rows;
    for (const TeamPosition position : positions) {
        const CardType type = position == TeamPosition::Keeper ? CardType::Keeper : CardType::Striker;
        QVariantMap slot{{"position", ToView<QString>(position)}, {"cardType", ToView<QString>(type)}};
        // An empty position still gets its row, with just `position` and `cardType`, so the row
        // count equals the number of positions.
        if (const auto& member = members.At(position)) {
            slot["cardId"] = member->GameCardModel->CardId;
            slot["card"] = QVariant::fromValue(member->GameCardModel);
            // A card at level 0 has no stats yet: its block stays empty.
            if (member->GameCardModel->Level != 0) slot["stats"] = QVariant::fromValue(member->CardStatsModel);
        }
        rows.push_back({slot});
    }
    return rows;
}

TeamPosition SlotPosition(const QString& name) {
    // The name must be one that ParseEnum knows, since value() insists on a result.
    return ParseEnum<TeamPosition>(name.toStdString()).value();
}

} // namespace qd
