/*
 * Offers a list of content items to QML as rows, which are built anew each time the items input
 * changes.
 */
#pragma once

#include "platform/engine/presenter.h"

namespace qd {

class ContentItemsListPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A `std::vector<ContentItem>`.
    QD_INPUT(QVariant, items)
    QD_ROWS(rows)

private:
    void OnCreate() override { _items.Subscribe(*this, &ContentItemsListPresenter::Configure); }
    void Configure(const QVariant& items);
};

} // namespace qd
