/*
 * Turns the day session's rooms into list rows for QML. reset() builds one Row per RoomState with
 * the record's theme and decoration icons, then calls refresh() at once to fill the live fields.
 * After that, refresh() runs each frame: it compares every live field with the stored copy and
 * emits one dataChanged per row, listing only the roles that differ. Stains and pests are not
 * roles. Each Row owns two RowsModel children whose contents are replaced only when that row's id
 * list changes.
 */
#include "app/day/room_model.hpp"

#include <cmath>

#include "engine/content/rooms.hpp"
#include "engine/day/upkeep.hpp"

// The room field `slots` is read below; these sources declare no Qt slots.
#undef slots

namespace pirel::app {

namespace {

// Built from pointer and length, so the view need not end in a null character.
QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }

}  // namespace

int RoomModel::rowCount(const QModelIndex& parent) const {
  // A flat list: any valid parent has no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QHash<int, QByteArray> RoomModel::roleNames() const {
  // The QML name "slots" is served from Row::places, the slot count.
  return {{RoomIdRole, "roomId"}, {FloorRole, "floor"},   {SlotsRole, "slots"},       {ThemeRole, "theme"},
          {DecosRole, "decos"},   {TempRole, "temp"},     {BandRole, "band"},         {DirtyRole, "dirty"},
          {QueueRole, "queue"},   {OccupiedRole, "occupied"}, {SpotsRole, "spots"},   {BugsRole, "bugs"},
          {SetRole, "setPoint"},
          {ThemeIconRole, "themeIcon"}, {DriftRole, "drift"}};
}

QVariant RoomModel::data(const QModelIndex& index, int role) const {
  // The row number is the position in rows_, which follows the order of s.rooms at reset.
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const Row& r = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case RoomIdRole: return r.id;
    case FloorRole: return r.floor;
    case SlotsRole: return r.places;
    case ThemeRole: return r.theme;
    case DecosRole: return r.decos;
    case TempRole: return r.temp;
    case BandRole: return r.band;
    case DirtyRole: return r.dirty;
    case QueueRole: return r.queue;
    case OccupiedRole: return r.occupied;
    // The lists go out as QObject pointers; the model stays their parent and owner.
    case SpotsRole: return QVariant::fromValue(static_cast<QObject*>(r.spots));
    case BugsRole: return QVariant::fromValue(static_cast<QObject*>(r.bugs));
    case SetRole: return r.set;
    case ThemeIconRole: return r.themeIcon;
    case DriftRole: return r.drift;
    default: return {};
  }
}

void RoomModel::dropLists() {
  for (Row& r : rows_) {
    // deleteLater defers the deletion to the event loop. Once this returns, the pointers in rows_
    // must not be used, which is why every caller clears rows_ right after.
    r.spots->deleteLater();
    r.bugs->deleteLater();
  }
}

void RoomModel::reset(const GameSave& save, const DaySession& s) {
  beginResetModel();
  // Called inside the reset bracket, so views let go of the old rows before their lists are
  // scheduled for deletion.
  dropLists();
  rows_.clear();
  for (const RoomState& rs : s.rooms) {
    Row r;
    r.spots = new RowsModel(this);
    r.bugs = new RowsModel(this);
    r.id = fromView(rs.id);
    // A room state without a definition is put on floor 1.
    r.floor = rs.def ? rs.def->floor : 1;
    r.places = static_cast<int>(rs.slots.size());
    // A theme id found in the record sets theme even when findTheme knows it not; then themeIcon
    // stays empty. Unknown decorations are skipped.
    if (auto it = save.themes.find(std::string(rs.id)); it != save.themes.end()) {
      r.theme = QString::fromStdString(it->second);
      if (const Theme* th = findTheme(it->second)) r.themeIcon = fromView(th->icon);
    }
    if (auto it = save.decos.find(std::string(rs.id)); it != save.decos.end()) {
      for (const auto& d : it->second) {
        if (const Decoration* deco = findDecoration(d)) r.decos += fromView(deco->icon);
      }
    }
    r.band = QStringLiteral("?");  // unset: the first refresh writes it
    rows_.push_back(std::move(r));
  }
  endResetModel();
  // refresh runs after endResetModel, so its dataChanged refers to the new rows. The "?" band
  // never equals "", "hot" or "cold", so the first refresh always writes band.
  refresh(s);
}

void RoomModel::clear() {
  beginResetModel();
  dropLists();
  rows_.clear();
  endResetModel();
}

int RoomModel::floorCount(int floor) const {
  int n = 0;
  for (const Row& r : rows_) n += r.floor == floor ? 1 : 0;
  return n;
}

void RoomModel::refresh(const DaySession& s) {
  // Only the shorter list is walked: rooms added to the session after reset get no row until the
  // next reset.
  const std::size_t n = std::min(rows_.size(), s.rooms.size());
  for (std::size_t i = 0; i < n; ++i) {
    const RoomState& rs = s.rooms[i];
    Row& r = rows_[i];
    QList<int> changed;

    // Rounds half up: 21.5 gives "22°", 21.4 gives "21°", -0.5 gives "0°".
    const QString temp = QString::number(static_cast<long long>(std::floor(rs.cur + 0.5))) + QStringLiteral("°");
    if (temp != r.temp) { r.temp = temp; changed << TempRole; }

    QString band;
    // Out of band reads hot only above hi + 0.5; every other out-of-band value reads cold. With hi
    // 40, an out-of-band 40.6 is hot and an out-of-band 40.4 is cold.
    if (!inBand(rs)) band = rs.cur > rs.def->hi + 0.5 ? QStringLiteral("hot") : QStringLiteral("cold");
    if (band != r.band) { r.band = band; changed << BandRole; }

    const std::string_view why = roomDrift(s, rs).why;
    const QString drift = QString::fromUtf8(why.data(), static_cast<qsizetype>(why.size()));
    if (drift != r.drift) { r.drift = drift; changed << DriftRole; }

    // Dirt above 50 is dirty; exactly 50 is not.
    const bool dirty = rs.dirt > 50;
    if (dirty != r.dirty) { r.dirty = dirty; changed << DirtyRole; }

    const int queue = static_cast<int>(rs.queue.size());
    if (queue != r.queue) { r.queue = queue; changed << QueueRole; }

    QString occ;
    // Id 0 marks a free slot: slots {7, 0, 3} give "101".
    for (Id id : rs.slots) occ += id != 0 ? QLatin1Char('1') : QLatin1Char('0');
    if (occ != r.occupied) { r.occupied = occ; changed << OccupiedRole; }

    // Stains and pests come and go by id: only a different set of ids changes a tile's lists, and
    // those keep the stains and pests that stay.
    std::vector<Id> spotIds;
    for (const Spot& sp : rs.spots) spotIds.push_back(sp.id);
    // The id vectors compare element by element in order, so a reordering also counts as a change.
    if (spotIds != r.spotIds) {
      r.spotIds = spotIds;
      QVariantList spots;
      for (const Spot& sp : rs.spots) {
        // Ids go to QML as doubles.
        spots.append(QVariantMap{{QStringLiteral("id"), static_cast<double>(sp.id)}, {QStringLiteral("x"), sp.x}, {QStringLiteral("y"), sp.y}});
      }
      // The spot list is not added to changed: the SpotsRole pointer stays the same, only the
      // list's contents are replaced.
      r.spots->set(spots);
    }
    std::vector<Id> bugIds;
    for (const Bug& b : rs.bugs) bugIds.push_back(b.id);
    if (bugIds != r.bugIds) {
      r.bugIds = bugIds;
      QVariantList bugs;
      for (const Bug& b : rs.bugs) {
        bugs.append(QVariantMap{{QStringLiteral("id"), static_cast<double>(b.id)}, {QStringLiteral("x"), b.x},
                                {QStringLiteral("y"), b.y}, {QStringLiteral("k"), fromView(b.k)}});
      }
      r.bugs->set(bugs);
    }
    if (rs.set != r.set) { r.set = rs.set; changed << SetRole; }

    if (!changed.isEmpty()) {
      const QModelIndex at = index(static_cast<int>(i));
      // One signal per row that changed, covering only that row and the roles collected above.
      emit dataChanged(at, at, changed);
    }
  }
}

}  // namespace pirel::app
