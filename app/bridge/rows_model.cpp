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
  // Then row by row: a row already there but further down moves up (its delegate goes with it), a
  // new one is put in its place, and one whose values changed is signalled. The snack bar's stock
  // is ordered by what is left, so its order changes as the day sells.
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const QVariant& row = rows.at(i);
    const QVariant id = idOf(row);
    if (i < count() && idOf(rows_.at(i)) == id) {
      if (rows_.at(i) != row) {
        rows_[i] = row;
        emit dataChanged(index(i), index(i));
      }
      continue;
    }
    int from = -1;
    for (int j = i + 1; j < count() && from < 0; ++j) {
      if (idOf(rows_.at(j)) == id) from = j;
    }
    if (from < 0) {
      beginInsertRows({}, i, i);
      rows_.insert(i, row);
      endInsertRows();
      continue;
    }
    beginMoveRows({}, from, from, {}, i);
    rows_.move(from, i);
    endMoveRows();
    if (rows_.at(i) != row) {
      rows_[i] = row;
      emit dataChanged(index(i), index(i));
    }
  }
  if (count() != before) emit countChanged();
}

}  // namespace pirel::app
