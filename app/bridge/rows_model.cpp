#include "app/bridge/rows_model.hpp"

namespace pirel::app {

namespace {

constexpr int kModelDataRole = Qt::UserRole + 1;

QVariant idOf(const QVariant& row) { return row.toMap().value(QStringLiteral("id")); }

}  // namespace

int RowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant RowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count() || role != kModelDataRole) return {};
  return rows_.at(index.row());
}

QHash<int, QByteArray> RowsModel::roleNames() const { return {{kModelDataRole, "modelData"}}; }

void RowsModel::set(const QVariantList& rows) {
  const int before = count();
  // Rows whose id is gone leave, from the back so the indexes stay right.
  for (int i = count() - 1; i >= 0; --i) {
    const QVariant id = idOf(rows_.at(i));
    const bool stays = std::any_of(rows.begin(), rows.end(), [&](const QVariant& r) { return idOf(r) == id; });
    if (stays) continue;
    beginRemoveRows({}, i, i);
    rows_.removeAt(i);
    endRemoveRows();
  }
  // What is left must be the new list's first rows, in order; otherwise start over.
  bool inOrder = rows_.size() <= rows.size();
  for (int i = 0; inOrder && i < count(); ++i) inOrder = idOf(rows_.at(i)) == idOf(rows.at(i));
  if (!inOrder) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
    if (count() != before) emit countChanged();
    return;
  }
  for (int i = 0; i < count(); ++i) {
    if (rows_.at(i) == rows.at(i)) continue;
    rows_[i] = rows.at(i);
    emit dataChanged(index(i), index(i));
  }
  if (rows.size() > rows_.size()) {
    beginInsertRows({}, count(), static_cast<int>(rows.size()) - 1);
    for (qsizetype i = rows_.size(); i < rows.size(); ++i) rows_.append(rows.at(i));
    endInsertRows();
  }
  if (count() != before) emit countChanged();
}

}  // namespace pirel::app
