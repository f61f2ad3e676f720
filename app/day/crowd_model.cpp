#include "app/day/crowd_model.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/guests.hpp"
#include "engine/content/staff.hpp"
#include "engine/day/barks.hpp"
#include "engine/record/progression.hpp"

// The room field `slots` is read below; these sources declare no Qt slots.
#undef slots

namespace pirel::app {

namespace {

QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }

constexpr double kGuestSpeed = 92, kFeverSpeed = 125, kExtraSpeed = 55;
constexpr double kSayTime = 2.3, kSayOut = 0.25;

std::string_view poseOf(std::string_view room) {
  static constexpr std::array<std::string_view, 5> bath{"hot", "cold", "outdoor", "pool", "skyspa"};
  static constexpr std::array<std::string_view, 3> lie{"sleep", "massage", "scrub"};
  static constexpr std::array<std::string_view, 12> sit{"theater", "pc", "nail", "hanjeungmak", "foodcourt", "hwangto",
                                                        "salt", "charcoal", "ice", "diner", "rest", "kids"};
  if (std::find(bath.begin(), bath.end(), room) != bath.end()) return "bath";
  if (std::find(lie.begin(), lie.end(), room) != lie.end()) return "lie";
  if (std::find(sit.begin(), sit.end(), room) != sit.end()) return "sit";
  return {};
}

// The bark group a room gives its guests, and the icon of what they do there.
struct RoomLook {
  std::string_view room, bark, activity;
};
constexpr std::array<RoomLook, 25> kRoomLooks{{
    {"hot", "hot", ""},           {"outdoor", "hot", ""},       {"cold", "cold", ""},         {"ice", "ice", ""},
    {"hwangto", "sauna", ""},     {"salt", "sauna", ""},        {"charcoal", "sauna", ""},    {"hanjeungmak", "sauna", "🔥"},
    {"diner", "diner", ""},       {"foodcourt", "diner", ""},   {"rest", "rest", ""},         {"sleep", "rest", ""},
    {"kids", "kids", ""},         {"karaoke", "karaoke", "🎤🎶"}, {"massage", "massage", "😌"}, {"theater", "theater", "🎬"},
    {"pc", "pc", "⌨️"},           {"gym", "gym", "💪"},         {"arcade", "arcade", "🕹️"},   {"billiards", "game", "🎱"},
    {"pingpong", "game", "🏓"},   {"nail", "nail", "💅"},       {"pool", "pool", "🏊"},       {"skyspa", "skyspa", "🌃"},
    {"scrub", "scrub", "🧽"},
}};

const RoomLook* roomLook(std::string_view room) {
  for (const auto& r : kRoomLooks) {
    if (r.room == room) return &r;
  }
  return nullptr;
}

constexpr double kReactionDelay = 0.5, kReplyDelay = 1.3, kEmoteEvery = 1.2;

constexpr std::array<std::string_view, 10> kExtraPics{"cu_regular", "cu_family", "cu_solo",  "cu_sport",  "cu_night",
                                                      "cu_couple",  "cu_student", "cu_office", "cu_gamer", "cu_grandpa"};

}  // namespace

int CrowdModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(figs_.size()); }

QHash<int, QByteArray> CrowdModel::roleNames() const {
  return {{FidRole, "fid"},   {GidRole, "gid"},         {KindRole, "kind"},     {PicRole, "pic"},     {XRole, "fx"},
          {YRole, "fy"},      {ZRole, "fz"},            {FlipRole, "flip"},     {TagsRole, "ftags"},  {ReqRole, "req"},
          {MoreRole, "more"}, {ChainRole, "chain"},     {ProgressRole, "progress"}, {UrgentRole, "urgent"},
          {SayRole, "say"},   {EmoteRole, "emote"},     {LabelRole, "label"}};
}

QVariant CrowdModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(figs_.size())) return {};
  const Figure& f = figs_[static_cast<std::size_t>(index.row())];
  const Shown& s = f.shown;
  switch (role) {
    case FidRole: return f.fid;
    case GidRole: return static_cast<double>(f.gid);
    case KindRole: return f.kind;
    case PicRole: return f.pic;
    case XRole: return s.x;
    case YRole: return s.y;
    case ZRole: return s.z;
    case FlipRole: return s.flip;
    case TagsRole: return s.tags;
    case ReqRole: return s.req;
    case MoreRole: return s.more;
    case ChainRole: return s.chain;
    case ProgressRole: return s.progress;
    case UrgentRole: return s.urgent;
    case SayRole: return s.say;
    case EmoteRole: return s.emote;
    case LabelRole: return f.label;
    default: return {};
  }
}

void CrowdModel::clear() {
  beginResetModel();
  figs_.clear();
  endResetModel();
  extrasMade_ = false;
  guestFigures_ = barks_ = 0;
  emit countsChanged();
}

void CrowdModel::reset(const GameSave& save, const DaySession& s) {
  clear();
  roomOrder_.clear();
  for (auto id : s.open) roomOrder_.emplace_back(id);
  hasCat_ = s.hasCat;
  grade_ = s.grade;
  clock_ = 0;
  emoteT_ = 0;
  chatT_ = 3;
  later_.clear();
  story_ = save.story;
  frame_ = 0;
  facts_ = barkFacts(s);

  // Staff: the player, then the staff at work in table order, then the part-timers in hiring order.
  std::vector<Figure> staff;
  auto addStaff = [&](std::string id, QString pic, QString label) {
    Figure f;
    f.kind = 2;
    f.fid = QStringLiteral("s-") + QString::fromStdString(id);
    f.staffId = std::move(id);
    f.pic = std::move(pic);
    f.label = std::move(label);
    f.baseTags = QStringLiteral("npc n-") + QString::fromStdString(f.staffId);
    staff.push_back(std::move(f));
  };
  addStaff("player", QStringLiteral("st_player"), QStringLiteral("=") + QString::fromStdString(save.name));
  for (const Staff& st : kStaff) {
    if (staffWorks(save, st.id)) addStaff(std::string(st.id), QStringLiteral("st_") + fromView(st.id), QStringLiteral("name.") + fromView(st.id));
  }
  for (std::size_t k = 0; k < save.alba.size(); ++k) {
    const QString role = QString::fromStdString(save.alba[k].role);
    addStaff("alba" + std::to_string(k), QStringLiteral("st_") + role, QStringLiteral("alba.") + role);
  }
  const QPointF a = anchor("lobby");
  for (std::size_t k = 0; k < staff.size(); ++k) {
    staff[k].x = a.x() + (static_cast<double>(k) - 1.5) * 26;
    staff[k].y = a.y();
    staff[k].tx = a.x();
    staff[k].ty = a.y();
    staff[k].idle = 0.5 + static_cast<double>(k);
  }
  beginResetModel();
  figs_ = std::move(staff);
  endResetModel();
}

void CrowdModel::setView(double scrollY, double visibleH, double layerW, double windowH) {
  scrollY_ = scrollY;
  visibleH_ = visibleH;
  if (layerW > 0) layerW_ = layerW;
  windowH_ = windowH;
}

QRectF CrowdModel::box(std::string_view name) const {
  auto it = boxes_.find(name);
  if (it != boxes_.end()) return it->second;
  return {};
}

QPointF CrowdModel::anchor(std::string_view name) const {
  const QRectF b = box(name);
  return {b.x() + b.width() / 2, b.y() + b.height() * 0.78};
}

// Staff walk up to guests anywhere in a room, but never stand with their heads in the tile's top
// row, where they would hide the room's name and temperature button.
double CrowdModel::belowTileHead(double x, double y) const {
  constexpr double kTileHead = 28, kFigureHeight = 42;
  for (const auto& id : roomOrder_) {
    const QRectF b = box(id);
    if (x >= b.left() && x <= b.right() && y >= b.top() && y <= b.bottom()) {
      return std::min(b.bottom(), std::max(y, b.top() + kTileHead + kFigureHeight));
    }
  }
  return y;
}

// A guest in a room stands low enough that its request bubble (30 high, on its 42-high head) stays
// clear of the tile's name and temperature row: a tap meant for a bubble that was just served must
// not land on the room's name and open its sheet.
double CrowdModel::clearOfTileHead(const QRectF& room, double y) {
  constexpr double kTileHead = 28, kFigureHeight = 42, kBubble = 34;
  return std::min(room.bottom() - 2, std::max(y, room.top() + kTileHead + kFigureHeight + kBubble));
}

QPointF CrowdModel::pointIn(std::string_view room) {
  const QRectF b = box(room);
  return {b.x() + b.width() * (0.16 + 0.68 * draw()), b.y() + b.height() * (0.5 + 0.4 * draw())};
}

CrowdModel::Figure* CrowdModel::find(const QString& fid) {
  for (auto& f : figs_) {
    if (f.fid == fid) return &f;
  }
  return nullptr;
}

const CrowdModel::Figure* CrowdModel::find(const QString& fid) const {
  for (const auto& f : figs_) {
    if (f.fid == fid) return &f;
  }
  return nullptr;
}

QString CrowdModel::guestFid(double gid) const {
  const QString fid = QStringLiteral("g") + QString::number(static_cast<qint64>(gid));
  return find(fid) ? fid : QString();
}

QVariantMap CrowdModel::pos(const QString& fid) const {
  const Figure* f = find(fid);
  if (!f) return {};
  return {{QStringLiteral("x"), f->x}, {QStringLiteral("y"), f->y}};
}

QVariantMap CrowdModel::offscreen(double scrollY, double visibleH) const {
  // A bubble sits on its figure's head: the figure is 42 high, the bubble 30 above it.
  int up = 0, down = 0;
  double upTop = -1e9, downTop = 1e9;
  for (const Figure& f : figs_) {
    if (f.kind != 0 || f.shown.req.isEmpty()) continue;
    const double bottom = f.shown.y - 44;
    const double top = bottom - 30;
    if (bottom < scrollY + 8) {
      ++up;
      upTop = std::max(upTop, top);
    } else if (top > scrollY + visibleH - 8) {
      ++down;
      downTop = std::min(downTop, top);
    }
  }
  return {{QStringLiteral("up"), up}, {QStringLiteral("down"), down}, {QStringLiteral("upTop"), upTop}, {QStringLiteral("downTop"), downTop}};
}

// The row below the tiles at height y where figures cross between floors.
double CrowdModel::gapRow(double y) const {
  for (const auto& id : roomOrder_) {
    const QRectF b = box(id);
    if (b.isEmpty()) continue;
    if (y >= b.top() - 6 && y <= b.bottom() + 14) return b.bottom() + 10;
  }
  return std::nan("");
}

void CrowdModel::retarget(Figure& f, const Guest& g, const DaySession& s) {
  f.way.clear();
  const QRectF lobby = box("lobby");
  const QRectF room = g.room.empty() ? QRectF() : box(g.room);
  switch (g.state) {
    case GuestState::Enter:
      f.tx = lobby.x() + lobby.width() * (0.14 + 0.34 * draw());
      f.ty = lobby.y() + lobby.height() * (0.7 + 0.2 * draw());
      break;
    case GuestState::Leave:
    case GuestState::Gone:
      f.tx = lobby.x() + lobby.width() * (0.78 + 0.18 * draw());
      f.ty = lobby.y() + lobby.height() * 0.85;
      break;
    case GuestState::Walk:
      if (room.isEmpty()) return;
      f.tx = room.x() + room.width() * (0.3 + 0.4 * draw());
      f.ty = room.y() + room.height() * 0.96;
      break;
    case GuestState::Wait: {
      if (room.isEmpty()) return;
      int place = 0;
      if (const RoomState* rs = findRoomState(s, g.room)) {
        const auto it = std::find(rs->queue.begin(), rs->queue.end(), g.id);
        if (it != rs->queue.end()) place = static_cast<int>(it - rs->queue.begin());
      }
      f.tx = room.right() - 10 - 13 * place;
      f.ty = room.bottom() + 12;
      break;
    }
    case GuestState::In:
      if (room.isEmpty()) return;
      f.tx = room.x() + room.width() * (0.16 + 0.68 * draw());
      f.ty = clearOfTileHead(room, room.y() + room.height() * (0.5 + 0.4 * draw()));
      break;
  }
  // Figures change floors along the corridors, never straight through the tiles.
  if (std::abs(f.ty - f.y) < 130) return;
  if (g.state == GuestState::Walk) {
    const double gap = gapRow(f.ty);
    if (std::isnan(gap)) return;
    f.way = {QPointF(5, f.y), QPointF(5, gap), QPointF(f.tx, gap)};
  } else if (g.state == GuestState::Leave || g.state == GuestState::Gone) {
    const double corridor = layerW_ - 22;
    const double gap = gapRow(f.y);
    if (!std::isnan(gap)) f.way.emplace_back(f.x, gap);
    f.way.emplace_back(corridor, std::isnan(gap) ? f.y : gap);
    f.way.emplace_back(corridor, f.ty);
  }
}

void CrowdModel::move(Figure& f, double speed, double dt) {
  while (!f.way.empty() && std::hypot(f.way.front().x() - f.x, f.way.front().y() - f.y) <= 3) f.way.erase(f.way.begin());
  const double hx = f.way.empty() ? f.tx : f.way.front().x();
  const double hy = f.way.empty() ? f.ty : f.way.front().y();
  const double dx = hx - f.x, dy = hy - f.y;
  const double dist = std::hypot(dx, dy);
  f.moving = dist > 1.5 || !f.way.empty();
  if (!f.moving || dist <= 0) return;
  const double stepLen = std::min(dist, speed * dt);
  f.x += dx / dist * stepLen;
  f.y += dy / dist * stepLen;
  if (dx < -1) f.flip = true;
  else if (dx > 1) f.flip = false;
}

bool CrowdModel::bark(const QString& fid, const QString& group, bool forced) {
  Figure* f = find(fid);
  if (!f) return false;
  const std::string g = group.toStdString();
  if (barkLines(g) == 0 || !f->say.isEmpty()) return false;
  const int limit = windowH_ < 720 ? 1 : 2;
  if (!forced && barks_ >= limit) return false;
  // The line is the engine's pick among those that fit the day (no praise for a stopped boiler).
  const std::string key = barkKey(g, facts_, draw());
  if (key.empty()) return false;
  f->say = QString::fromStdString(key);
  f->sayT = kSayTime + kSayOut;
  ++barks_;
  emit countsChanged();
  return true;
}

void CrowdModel::emote(const QString& fid, const QString& text, int ms) {
  if (Figure* f = find(fid)) {
    f->emote = text;
    f->emoteT = ms / 1000.0;
  }
}

void CrowdModel::tag(const QString& fid, const QString& tag, int ms) {
  if (Figure* f = find(fid)) f->timed[tag] = ms / 1000.0;
}

void CrowdModel::sendStaff(const QString& id, const QString& target) {
  const QRectF b = box(target.toStdString());
  if (b.isEmpty()) return;
  sendStaffTo(id, b.x() + b.width() / 2, b.y() + b.height() * 0.78);
}

void CrowdModel::sendStaffTo(const QString& id, double x, double y) {
  Figure* f = find(QStringLiteral("s-") + id);
  if (!f) return;
  if (id != QLatin1String("player") && draw() < 0.5) {
    bark(f->fid, id.startsWith(QLatin1String("alba")) ? QStringLiteral("albaJob") : id + QStringLiteral("Job"), true);
  }
  if (id == QLatin1String("taesik")) f->timed[QStringLiteral("working")] = 2.5;
  f->tx = x + (draw() - 0.5) * 30;
  f->ty = belowTileHead(f->tx, y);
  f->job = 2.5;
}

void CrowdModel::tickSpeech(Figure& f, double dt) {
  if (!f.say.isEmpty()) {
    f.sayT -= dt;
    if (f.sayT <= 0) {
      f.say.clear();
      barks_ = std::max(0, barks_ - 1);
      emit countsChanged();
    }
  }
  if (!f.emote.isEmpty()) {
    f.emoteT -= dt;
    if (f.emoteT <= 0) f.emote.clear();
  }
  for (auto it = f.timed.begin(); it != f.timed.end();) {
    it->second -= dt;
    it = it->second <= 0 ? f.timed.erase(it) : std::next(it);
  }
}

QString CrowdModel::tagsOf(const Figure& f, const Guest* g, const DaySession& s) const {
  QString t = f.baseTags;
  if (g) {
    t += QLatin1Char(' ') + fromView(guestStateName(g->state));
    t += g->angry ? QStringLiteral(" angry") : g->mood >= 75 ? QStringLiteral(" hi") : g->mood >= 45 ? QStringLiteral(" mid") : QStringLiteral(" lo");
    if (g->state == GuestState::Wait) t += QStringLiteral(" waiting");
    if (g->state == GuestState::In && !g->req && !f.moving) {
      const auto pose = poseOf(g->room);
      if (!pose.empty()) t += QLatin1Char(' ') + fromView(pose);
    }
  } else if (f.kind == 1 && !f.moving) {
    const auto pose = poseOf(f.room);
    if (!pose.empty()) t += QLatin1Char(' ') + fromView(pose);
  }
  if (f.moving) t += QStringLiteral(" walking");
  if (f.byeT >= 0) t += QStringLiteral(" bye");
  for (const auto& [tag, left] : f.timed) t += QLatin1Char(' ') + tag;
  (void)s;
  return t;
}

void CrowdModel::update(const DaySession& s, double dt, bool stepped) {
  ++frame_;
  fever_ = s.feverT > 0;
  facts_ = barkFacts(s);
  if (stepped) {
    clock_ += dt;
    updateGuests(s, dt, stepped);
    updateExtras(s, dt, stepped);
    chats(s);
    runLater(s);
    updateStaff(s, dt, stepped);
  }
  publish(s);
}

void CrowdModel::updateGuests(const DaySession& s, double dt, bool) {
  // New figures for guests that appeared since the last frame.
  std::map<Id, std::size_t> at;
  for (std::size_t i = 0; i < figs_.size(); ++i) {
    if (figs_[i].kind == 0) at[figs_[i].gid] = i;
  }
  const QRectF lobby = box("lobby");
  for (const Guest& g : s.custs) {
    if (g.gone() || at.count(g.id)) continue;
    Figure f;
    f.kind = 0;
    f.gid = g.id;
    f.fid = QStringLiteral("g") + QString::number(g.id);
    f.pic = QStringLiteral("cu_") + fromView(g.celeb.empty() ? g.type : g.celeb);
    f.baseTags = QStringLiteral("cust t-") + fromView(g.type) + QStringLiteral(" v") + QString::number(g.variant);
    if (g.gold) f.baseTags += QStringLiteral(" gold");
    if (!g.named.empty()) f.baseTags += QStringLiteral(" named");
    if (g.mem) f.baseTags += QStringLiteral(" mem");
    if (!g.celeb.empty()) f.baseTags += QStringLiteral(" is-celeb");
    if (g.grp != 0) f.baseTags += QStringLiteral(" in-group");
    if (!g.named.empty()) f.label = QStringLiteral("reg.") + fromView(g.named);
    else if (!g.celeb.empty()) f.label = QStringLiteral("celeb.") + fromView(g.celeb);
    f.x = lobby.x() + 4;
    f.y = lobby.y() + lobby.height() * 0.85;
    f.tx = f.x;
    f.ty = f.y;
    const int row = static_cast<int>(figs_.size());
    beginInsertRows({}, row, row);
    figs_.push_back(std::move(f));
    endInsertRows();
    Figure& made = figs_.back();
    if (const Nation* nat = g.nat.empty() ? nullptr : findNation(g.nat); nat && (g.grp == 0 || draw() < 0.3)) {
      if (made.say.isEmpty()) {
        made.say = QStringLiteral("=") + fromView(nat->greeting);
        made.sayT = kSayTime + kSayOut;
        ++barks_;
      }
    } else if (draw() < 0.45) {
      const auto group = g.type == "tourist" ? "tourist" : g.type == "vip" ? "vip" : "enter";
      bark(made.fid, QString::fromLatin1(group));
    }
    at[g.id] = figs_.size() - 1;
  }

  const double speed = fever_ ? kFeverSpeed : kGuestSpeed;
  std::vector<int> removeRows;
  for (std::size_t i = 0; i < figs_.size(); ++i) {
    Figure& f = figs_[i];
    if (f.kind != 0) continue;
    tickSpeech(f, dt);
    const Guest* g = findGuest(s, f.gid);
    if (f.byeT >= 0) {
      f.byeT -= dt;
      if (f.byeT <= 0) removeRows.push_back(static_cast<int>(i));
      continue;
    }
    if (!g) {
      removeRows.push_back(static_cast<int>(i));
      continue;
    }
    const int state = static_cast<int>(g->state);
    if (state != f.last) {
      const int before = f.last;
      f.last = state;
      retarget(f, *g, s);
      f.next = s.t + 2 + 3 * draw();
      if (g->state == GuestState::In) later_.push_back({.fid = f.fid, .at = clock_ + kReactionDelay});
      if (g->state == GuestState::Wait && draw() < 0.5) bark(f.fid, QStringLiteral("wait"));
      if (g->state == GuestState::Leave && before >= 0 && !g->angry && g->mood >= 70 && draw() < 0.5) bark(f.fid, QStringLiteral("bye"));
    } else if (g->state == GuestState::Wait) {
      retarget(f, *g, s);
    } else if ((g->state == GuestState::Enter || g->state == GuestState::In) && !g->req && s.t > f.next) {
      retarget(f, *g, s);
      f.next = s.t + 2.5 + 4 * draw();
    }
    double v = speed;
    if (g->state == GuestState::Walk) {
      double remaining = 0;
      QPointF from(f.x, f.y);
      for (const QPointF& w : f.way) {
        remaining += std::hypot(w.x() - from.x(), w.y() - from.y());
        from = w;
      }
      remaining += std::hypot(f.tx - from.x(), f.ty - from.y());
      v = std::min(520.0, std::max(speed, remaining / std::max(0.6, g->t + 0.15)));
    }
    move(f, v, dt);
    if (g->gone() && f.way.empty() && std::hypot(f.tx - f.x, f.ty - f.y) <= 3) f.byeT = 0.6;
  }
  for (auto it = removeRows.rbegin(); it != removeRows.rend(); ++it) {
    Figure& f = figs_[static_cast<std::size_t>(*it)];
    if (!f.say.isEmpty()) barks_ = std::max(0, barks_ - 1);
    beginRemoveRows({}, *it, *it);
    figs_.erase(figs_.begin() + *it);
    endRemoveRows();
  }
  int live = 0;
  for (const auto& f : figs_) live += f.kind == 0 ? 1 : 0;
  if (live != guestFigures_ || !removeRows.empty()) {
    guestFigures_ = live;
    emit countsChanged();
  }
}

void CrowdModel::updateExtras(const DaySession& s, double dt, bool) {
  if (s.open.empty()) return;
  if (!extrasMade_) {
    extrasMade_ = true;
    const int n = std::min(20, 4 + 2 * (grade_ - 1) + story_ / 3);
    std::vector<std::string_view> pics(kExtraPics.begin(), kExtraPics.end());
    if (grade_ >= 2) pics.push_back("cu_foreigner");
    if (grade_ >= 4) pics.push_back("cu_foreigner");
    for (int k = 0; k < n; ++k) {
      Figure f;
      f.kind = 1;
      f.fid = QStringLiteral("x") + QString::number(k);
      const bool cat = k == 0 && hasCat_;
      f.pic = cat ? QStringLiteral("ee_cat") : fromView(pics[static_cast<std::size_t>(k) % pics.size()]);
      f.baseTags = QStringLiteral("cust extra") + (cat ? QStringLiteral(" is-cat") : QString());
      if (!cat && k % 3 == 1) f.baseTags += QStringLiteral(" hat");
      f.room = std::string(s.open[static_cast<std::size_t>(k) % s.open.size()]);
      const QPointF p = pointIn(f.room);
      f.x = f.tx = p.x();
      f.y = f.ty = p.y();
      f.next = 3 * draw();
      const int row = static_cast<int>(figs_.size());
      beginInsertRows({}, row, row);
      figs_.push_back(std::move(f));
      endInsertRows();
    }
  }
  // Crowded days thin the extras out: above 40 guests, one fewer for every three more.
  int total = 0;
  for (const auto& f : figs_) total += f.kind == 1 ? 1 : 0;
  const int shown = std::max(2, total - std::max(0, (guestFigures_ - 40) / 3));
  int k = 0;
  for (auto& f : figs_) {
    if (f.kind != 1) continue;
    f.hidden = k++ >= shown;
    tickSpeech(f, dt);
    if (f.hidden) continue;
    if (s.t > f.next) {
      f.next = s.t + 3 + 6 * draw();
      if (draw() < 0.25) {
        const QRectF lobby = box("lobby");
        f.tx = lobby.x() + lobby.width() * (0.15 + 0.7 * draw());
        f.ty = lobby.y() + lobby.height() * 0.82;
        f.room = "lobby";
      } else {
        if (f.room == "lobby" || draw() >= 0.5) f.room = std::string(s.open[static_cast<std::size_t>(draw() * static_cast<double>(s.open.size())) % s.open.size()]);
        const QPointF p = pointIn(f.room);
        f.tx = p.x();
        f.ty = p.y();
      }
      const double d = draw();
      const bool cat = f.baseTags.contains(QLatin1String("is-cat"));
      static const std::array<const char*, 12> emotes{"📸", "📱", "🙆", "🥚", "🧃", "💬", "😴", "🎶", "🍪", "🤳", "💦", "👋"};
      if (d < 0.12) bark(f.fid, QStringLiteral("local"));
      else if (d < 0.45 && !cat) emote(f.fid, QString::fromUtf8(emotes[static_cast<std::size_t>(draw() * 12) % 12]), 1800);
    }
    move(f, kExtraSpeed, dt);
  }
}

void CrowdModel::updateStaff(const DaySession& s, double dt, bool) {
  ambientEmotes(s, dt);
  for (std::size_t i = 0; i < figs_.size(); ++i) {
    Figure& f = figs_[i];
    if (f.kind == 3) {
      updateDriver(f, dt);
      if (f.script < 0) {
        const int row = static_cast<int>(i--);
        if (!f.say.isEmpty()) barks_ = std::max(0, barks_ - 1);
        beginRemoveRows({}, row, row);
        figs_.erase(figs_.begin() + row);
        endRemoveRows();
      }
      continue;
    }
    if (f.kind != 2) continue;
    tickSpeech(f, dt);
    f.job -= dt;
    const double speed = (f.job > 0 ? 210 : 70) * (fever_ ? 1.4 : 1);
    const double dist = std::hypot(f.tx - f.x, f.ty - f.y);
    if (dist > 2) {
      move(f, speed, dt);
      continue;
    }
    f.moving = false;
    f.idle -= dt;
    if (f.idle > 0 || f.job > 0 || s.open.empty()) continue;
    f.idle = 2.5 + 4 * draw();
    if (draw() < 0.22) {
      QString group = QString::fromStdString(f.staffId);
      if (f.staffId == "player") group = fever_ ? QStringLiteral("playerFever") : QStringLiteral("player");
      else if (f.staffId.rfind("alba", 0) == 0) group = QStringLiteral("alba");
      bark(f.fid, group);
    }
    std::vector<std::string_view> area;
    for (auto id : s.open) {
      const Room* r = findRoom(id);
      if (f.staffId == "taesik" && !(r && r->heated)) continue;
      if (f.staffId == "bokhee" && id != "diner" && id != "rest" && id != "foodcourt") continue;
      area.push_back(id);
    }
    if (area.empty()) area = s.open;
    std::string_view where = area[static_cast<std::size_t>(draw() * static_cast<double>(area.size())) % area.size()];
    if (draw() < 0.2) where = "lobby";
    const QPointF a = anchor(where);
    f.tx = a.x() + (draw() - 0.5) * 50;
    f.ty = belowTileHead(f.tx, a.y());
  }
}

void CrowdModel::bye(Id gid) {
  for (Figure& f : figs_) {
    if (f.kind == 0 && f.gid == gid && f.byeT < 0) f.byeT = 0.6;
  }
}

void CrowdModel::delivery() {
  Figure f;
  f.kind = 3;
  f.fid = QStringLiteral("d") + QString::number(static_cast<qint64>(clock_ * 1000));
  f.staffId = "delivery";
  f.pic = QStringLiteral("st_delivery");
  f.label = QStringLiteral("sup.driver");
  f.baseTags = QStringLiteral("npc n-delivery");
  f.script = 0;
  updateDriver(f, 0);
  const int row = static_cast<int>(figs_.size());
  beginInsertRows({}, row, row);
  figs_.push_back(std::move(f));
  endInsertRows();
}

// In from the lobby's left edge to 62 % of its width by 40 % of 5.2 s, a stand until 60 %, and back.
// 2.1 s in, the goods are on the shelf and the driver says so.
void CrowdModel::updateDriver(Figure& f, double dt) {
  constexpr double kWalk = 5.2, kGoods = 2.1;
  tickSpeech(f, dt);
  const double before = f.script;
  f.script += dt;
  if (before < kGoods && f.script >= kGoods) {
    emit effect(QStringLiteral("shelf"), QStringLiteral("sparkle"), 10);
    bark(f.fid, QStringLiteral("delivery"), true);
  }
  const double p = f.script / kWalk;
  if (p >= 1) {
    f.script = -1;
    return;
  }
  const QRectF lobby = box("lobby");
  const double from = lobby.x() + 6, to = lobby.x() + lobby.width() * 0.62;
  f.y = lobby.y() + lobby.height() * 0.85;
  f.x = p < 0.4 ? from + (to - from) * p / 0.4 : p < 0.6 ? to : to - (to - from) * (p - 0.6) / 0.4;
  f.moving = p < 0.4 || p >= 0.6;
  f.flip = p >= 0.6;
}

void CrowdModel::runLater(const DaySession& s) {
  for (std::size_t i = 0; i < later_.size();) {
    if (later_[i].at > clock_) {
      ++i;
      continue;
    }
    const Later due = later_[i];
    later_.erase(later_.begin() + static_cast<std::ptrdiff_t>(i));
    Figure* f = find(due.fid);
    if (!f) continue;
    if (due.reply) bark(f->fid, QStringLiteral("reply"));
    else roomReaction(*f, s);
  }
}

// Half a second after entering a room a guest shows what it makes of it: steam or a shiver in the
// baths, and a line about the temperature, the dirt or the room itself.
void CrowdModel::roomReaction(Figure& f, const DaySession& s) {
  const Guest* g = findGuest(s, f.gid);
  if (!g || g->state != GuestState::In || g->room.empty()) return;
  const RoomState* rs = findRoomState(s, g->room);
  if (!rs) return;
  const std::string_view room = g->room;
  if (room == "hot" || room == "cold" || room == "outdoor") {
    emit effect(f.fid, room == "cold" ? QStringLiteral("ice") : QStringLiteral("steam"), 5);
    if (draw() < 0.3) emit sound(QStringLiteral("splash"));
  } else if (room == "hwangto" || room == "salt" || room == "charcoal") {
    emit effect(f.fid, QStringLiteral("steam"), 4);
  }
  std::string_view group;
  if (!inBand(*rs)) {
    group = rs->cur > rs->def->hi ? "tooHot" : "tooCold";
  } else if (rs->dirt > 55) {
    group = "dirty";
  } else if (g->type == "couple" || g->type == "vip" || g->type == "tourist") {
    group = g->type;
  } else if (!g->nat.empty() && draw() < 0.6) {
    group = "foreign";
  } else {
    const RoomLook* look = roomLook(room);
    group = look && !look->bark.empty() ? look->bark : "rest";
  }
  const bool always = group == "tooHot" || group == "tooCold" || group == "dirty";
  if (always || draw() < 0.55) bark(f.fid, fromView(group));
}

// Every 1.2 s some guests in the rooms show how they feel. Nobody looks at guests far out of view,
// so those are skipped.
void CrowdModel::ambientEmotes(const DaySession& s, double dt) {
  emoteT_ -= dt;
  if (emoteT_ > 0) return;
  emoteT_ = kEmoteEvery;
  for (Figure& f : figs_) {
    if (f.kind != 0 || f.byeT >= 0 || !inView(f)) continue;
    const Guest* g = findGuest(s, f.gid);
    if (!g || g->state != GuestState::In || g->room.empty()) continue;
    if (draw() > 0.35) continue;
    const std::string_view room = g->room;
    const RoomLook* look = roomLook(room);
    if (g->type == "couple") emote(f.fid, QStringLiteral("💕"), 1400);
    else if (room == "sleep") emote(f.fid, QStringLiteral("z z"), 1600);
    else if ((room == "diner" || room == "foodcourt") && !g->req) emote(f.fid, QStringLiteral("🍜"), 1400);
    else if (look && !look->activity.empty() && draw() < 0.6) emote(f.fid, fromView(look->activity), 1400);
    else if ((room == "hot" || room == "outdoor") && draw() < 0.3) emote(f.fid, QStringLiteral("♨"), 1400);
    else if (room == "ice" && draw() < 0.3) emote(f.fid, QStringLiteral("🥶"), 1400);
    else if (g->mood > 88 && draw() < 0.25) emote(f.fid, QStringLiteral("😊"), 1400);
  }
}

// Every 3 to 6 s two guests sharing a room have a word: one speaks, the other answers 1.3 s later.
void CrowdModel::chats(const DaySession& s) {
  chatT_ -= 1.0 / 60;
  if (chatT_ > 0) return;
  chatT_ = 3 + 3 * draw();
  std::map<std::string_view, std::vector<const Figure*>> byRoom;
  for (const Figure& f : figs_) {
    if (f.kind != 0 || f.byeT >= 0) continue;
    const Guest* g = findGuest(s, f.gid);
    if (g && g->state == GuestState::In && !g->req && !g->room.empty()) byRoom[g->room].push_back(&f);
  }
  std::vector<const std::vector<const Figure*>*> pairs;
  for (const auto& [room, list] : byRoom) {
    if (list.size() >= 2) pairs.push_back(&list);
  }
  if (pairs.empty()) return;
  const auto& list = *pairs[static_cast<std::size_t>(draw() * static_cast<double>(pairs.size())) % pairs.size()];
  const Guest* first = findGuest(s, list[0]->gid);
  bark(list[0]->fid, first && first->type == "couple" ? QStringLiteral("couple") : QStringLiteral("chat"));
  later_.push_back({.fid = list[1]->fid, .at = clock_ + kReplyDelay, .reply = true});
}

void CrowdModel::publish(const DaySession& s) {
  const double bandTop = scrollY_ - 200, bandBottom = scrollY_ + visibleH_ + 200;
  for (std::size_t i = 0; i < figs_.size(); ++i) {
    Figure& f = figs_[i];
    Shown next = f.shown;
    const Guest* g = f.kind == 0 ? findGuest(s, f.gid) : nullptr;
    // Far from the view a figure is drawn only every sixth frame, staggered by where it stands.
    const bool inBandNow = f.y >= bandTop && f.y <= bandBottom;
    if (inBandNow || (frame_ + static_cast<long>(std::floor(f.x))) % 6 == 0) {
      next.x = f.hidden ? -1000 : std::round(f.x);
      next.y = std::round(f.y);
      next.z = static_cast<int>(std::lround(10 + f.y / (f.kind == 2 ? 10 : 6)));
      next.flip = f.flip;
      next.tags = tagsOf(f, g, s);
    }
    next.say = f.say;
    next.emote = f.emote;
    if (g && g->req && !g->gone()) {
      const Request& r = *g->req;
      next.req = fromView(r.k);
      next.more = fromView(r.more);
      next.chain = r.chain;
      const double frac = r.max > 0 ? std::max(0.0, r.t / r.max) : 0;
      next.progress = static_cast<int>(std::lround(frac * 100));
      next.urgent = frac < 0.3;
    } else {
      next.req.clear();
      next.more.clear();
      next.chain = false;
      next.progress = -1;
      next.urgent = false;
    }
    QList<int> roles;
    const Shown& was = f.shown;
    if (next.x != was.x) roles << XRole;
    if (next.y != was.y) roles << YRole;
    if (next.z != was.z) roles << ZRole;
    if (next.flip != was.flip) roles << FlipRole;
    if (next.tags != was.tags) roles << TagsRole;
    if (next.req != was.req) roles << ReqRole;
    if (next.more != was.more) roles << MoreRole;
    if (next.chain != was.chain) roles << ChainRole;
    if (next.progress != was.progress) roles << ProgressRole;
    if (next.urgent != was.urgent) roles << UrgentRole;
    if (next.say != was.say) roles << SayRole;
    if (next.emote != was.emote) roles << EmoteRole;
    if (roles.isEmpty()) continue;
    f.shown = std::move(next);
    const QModelIndex at = index(static_cast<int>(i));
    emit dataChanged(at, at, roles);
  }
}

}  // namespace pirel::app
