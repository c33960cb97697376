/*
 * Stores the rows of a list and announces each change to the views in the narrowest terms it can,
 * so that they keep the delegates of rows that stay. Each insertion or removal is wrapped in the
 * begin and end calls that Qt's models require around the change itself.
 */
#include "platform/engine/row_model.h"

namespace qd {
namespace {
enum Role { ItemRole = Qt::UserRole, KindRole };
} // namespace

void RowModel::Set(std::vector<Row> rows) {
    const int oldCount = rowCount();
    const int newCount = static_cast<int>(rows.size());
    // The length of the common start in which the kinds agree. Old kinds A, A, B against new A, B,
    // B keep 1 row; the other two are removed and two are inserted.
    const int kept =
        static_cast<int>(std::ranges::mismatch(_rows, rows, {}, &Row::Kind, &Row::Kind).in1 - _rows.begin());

    if (kept < oldCount) {
        beginRemoveRows({}, kept, oldCount - 1);
        _rows.resize(kept);
        endRemoveRows();
    }
    if (kept < newCount) beginInsertRows({}, kept, newCount - 1);
    // This also replaces the items of the kept rows, which the `dataChanged` below reports; their
    // kinds are equal, so only the item role is named.
    _rows = std::move(rows);
    if (kept < newCount) endInsertRows();
    if (kept > 0) Q_EMIT dataChanged(index(0), index(kept - 1), {ItemRole});
    if (newCount != oldCount) Q_EMIT countChanged();
}

void RowModel::Append(Row row) {
    beginInsertRows({}, rowCount(), rowCount());
    _rows.push_back(std::move(row));
    endInsertRows();
    Q_EMIT countChanged();
}

// The index must be that of an existing row; it is not checked here.
void RowModel::RemoveAt(int index) {
    beginRemoveRows({}, index, index);
    _rows.erase(_rows.begin() + index);
    endRemoveRows();
    Q_EMIT countChanged();
}

void RowModel::Remove(const QVariant& item) {
    if (const auto found = std::ranges::find(_rows, item, &Row::Item); found != _rows.end())
        RemoveAt(static_cast<int>(found - _rows.begin()));
}

int RowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Row& row = _rows.at(index.row());
    return role == KindRole ? row.Kind : row.Item;
}

QHash<int, QByteArray> RowModel::roleNames() const {
    return {{ItemRole, "item"}, {KindRole, "kind"}};
}

} // namespace qd
