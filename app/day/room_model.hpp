#pragma once
// The open rooms of the running day as a list the scene draws its tiles from. Each refresh compares
// what a tile shows with what it showed last and signals only the rows and roles that changed.
#include <QAbstractListModel>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "app/bridge/rows_model.hpp"

// RoomState has a field named `slots`, which Qt defines as a keyword macro.
#pragma push_macro("slots")
#undef slots
#include "engine/day/session.hpp"
#pragma pop_macro("slots")
#include "engine/record/game_save.hpp"

namespace pirel::app {

class RoomModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by Day")

 public:
  enum Role {
    RoomIdRole = Qt::UserRole + 1,
    FloorRole, SlotsRole, ThemeRole, DecosRole, TempRole, BandRole, DirtyRole, QueueRole,
    OccupiedRole, SpotsRole, BugsRole, SetRole, ThemeIconRole, DriftRole
  };
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // A new day: one row per open room, in `open` order.
  void reset(const GameSave& save, const DaySession& s);
  void clear();
  // Every frame.
  void refresh(const DaySession& s);
  Q_INVOKABLE int floorCount(int floor) const;

 private:
  struct Row {
    QString id;
    int floor = 1;
    int places = 0;
    QString theme, themeIcon;
    QString decos;  // the decorations' icons run together
    QString temp;
    QString band;  // "" in band, "hot", "cold"
    QString drift;  // why the room is not heading for its set point: "", "boiler", "hot"
    bool dirty = false;
    int queue = 0;
    QString occupied;  // one character per slot: '1' taken, '0' free
    // Stains and pests: a tile's list of each, kept while their ids stay, so a new stain does not
    // rebuild every stain and pest of the tile (and drop a press in progress on one).
    RowsModel* spots = nullptr;
    RowsModel* bugs = nullptr;
    std::vector<Id> spotIds, bugIds;
    int set = 0;
  };
  std::vector<Row> rows_;
  // The rows' lists go once their tiles have gone.
  void dropLists();
};

}  // namespace pirel::app
