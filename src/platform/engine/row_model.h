#pragma once

#include <QAbstractListModel>
#include <vector>

namespace qd {

struct Row {
    /// A `QVariantMap` for the view to read, or a wrapped C++ object for the row's own presenter.
    QVariant Item;
    /// Chooses the delegate in a list with several.
    QString Kind;
};

/// Rows for a view; a delegate declares `required property var item`.
class RowModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    const std::vector<Row>& Rows() const { return _rows; }

    /// Keeps the delegates of rows whose kind stays, and so the list's position.
    void Set(std::vector<Row> rows);
    void Append(Row row);
    void RemoveAt(int index);
    /// Removes the first row with this item, if any.
    void Remove(const QVariant& item);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<Row> _rows;
};

} // namespace qd
