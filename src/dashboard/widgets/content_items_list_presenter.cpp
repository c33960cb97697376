/*
 * Turns content items into rows for a QML view, with the look taken from each item's config and
 * the amount already formatted as text.
 */
#include "dashboard/widgets/content_items_list_presenter.h"

#include "domain/content/content_item.h"

namespace qd {

void ContentItemsListPresenter::Configure(const QVariant& items) {
    std::vector<Row> contentRows;
    // A variant that holds something else gives an empty vector, and so an empty list.
    for (const ContentItem& item : items.value<std::vector<ContentItem>>()) {
        const ContentItemConfig& look = item.ContentItemConfig;
        contentRows.push_back({QVariantMap{
            {"term", QString::fromStdString(look.Text)},
            {"icon", QString::fromStdString(look.Icon)},
            {"iconColor", QString::fromStdString(look.IconColor)},
            {"gradientColor", QString::fromStdString(look.RowGradientColor)},
            {"amount", QString::fromStdString(item.Amount.Formatted("x"))},
            {"isTotal", item.Type == ContentItemType::TotalCards},
        }});
    }
    // Replaces the rows as a whole, so nothing of the former items remains.
    _rows.Set(std::move(contentRows));
}

} // namespace qd
