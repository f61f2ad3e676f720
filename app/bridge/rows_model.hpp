#pragma once
// A short list of plain rows (maps) for a QML Repeater whose values change while the rows stay: a
// group's check-in ring, a skill's cooldown. A plain list as the model makes the Repeater destroy and
// rebuild every delegate on each change, which drops a press in progress and costs a frame; here a
// row that keeps its `id` keeps its delegate and only its `modelData` changes.
#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pirel::app {

class RowsModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the bridges")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return static_cast<int>(rows_.size()); }
  const QVariantList& rows() const { return rows_; }
  // Takes the new rows: rows whose `id` is gone are removed, the rows that stay change in place
  // (moved, if the order changed) and new ones are inserted where they stand. The list is never
  // reset, so no delegate is rebuilt for a row that stays.
  void set(const QVariantList& rows);

 signals:
  void countChanged();

 private:
  QVariantList rows_;
};

}  // namespace pirel::app
