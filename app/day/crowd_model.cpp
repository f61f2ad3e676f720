#include "app/day/crowd_model.hpp"

// The model side of the crowd: its rows, what each row shows, and the per-frame update that moves
// the figures (crowd_walk.cpp) and lets them speak (crowd_talk.cpp).
#include <algorithm>
#include <array>
#include <cmath>

#include "app/day/crowd_common.hpp"
#include "app/day/declutter.hpp"
#include "engine/content/staff.hpp"
#include "engine/record/progression.hpp"

// The room field `slots` is read below; these sources declare no Qt slots.
#undef slots

namespace pirel::app {

using crowd::fromView;

namespace {

// How many depth steps one band of the sprite layer holds (20 steps are 120 px of a guest's walk).
constexpr int kBandDepth = 20;
// The raise of a figure with a request bubble (above all others) or with speech (above the silent).
constexpr int kRaiseReq = 100000, kRaiseSay = 50000;
// The patience shown under a request bubble, in percent steps.
constexpr int kProgressStep = 4;
// Beyond the band drawn every frame, how far out a figure is still drawn.
constexpr double kAwayMargin = 100;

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

// The picture's flags, read from the figure's tags as the delegate read them.
int lookOf(const QString& tags) {
  int look = 0;
  if (tags.contains(QLatin1String(" fume"))) look |= CrowdModel::Fume;
  if (tags.contains(QLatin1String(" lie"))) look |= CrowdModel::Lie;
  if (tags.contains(QLatin1String(" bye"))) look |= CrowdModel::Bye;
  if (tags.contains(QLatin1String(" hat"))) look |= CrowdModel::Hat;
  return look;
}

}  // namespace

int CrowdModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(figs_.size()); }

QHash<int, QByteArray> CrowdModel::roleNames() const {
  return {{FidRole, "fid"},   {GidRole, "gid"},         {KindRole, "kind"},     {PicRole, "pic"},     {XRole, "fx"},
          {YRole, "fy"},      {ZRole, "fz"},            {FlipRole, "flip"},     {TagsRole, "ftags"},  {ReqRole, "req"},
          {MoreRole, "more"}, {ChainRole, "chain"},     {ProgressRole, "progress"}, {UrgentRole, "urgent"},
          {SayRole, "say"},   {EmoteRole, "emote"},     {LabelRole, "label"},   {LookRole, "look"}};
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
    case LookRole: return s.look;
    default: return {};
  }
}

void CrowdModel::clear() {
  beginResetModel();
  figs_.clear();
  freeRows_.clear();
  items_.clear();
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

CrowdModel::Figure* CrowdModel::find(const QString& fid) {
  return const_cast<Figure*>(std::as_const(*this).find(fid));
}

const CrowdModel::Figure* CrowdModel::find(const QString& fid) const {
  if (fid.isEmpty()) return nullptr;
  for (const auto& f : figs_) {
    if (f.kind >= 0 && f.fid == fid) return &f;
  }
  return nullptr;
}

CrowdModel::Figure& CrowdModel::add(Figure&& f) {
  if (freeRows_.empty()) {
    const int row = static_cast<int>(figs_.size());
    beginInsertRows({}, row, row);
    figs_.push_back(std::move(f));
    endInsertRows();
    return figs_.back();
  }
  const std::size_t row = freeRows_.back();
  freeRows_.pop_back();
  figs_[row] = std::move(f);
  const QModelIndex at = index(static_cast<int>(row));
  emit dataChanged(at, at);
  return figs_[row];
}

void CrowdModel::release(std::size_t row) {
  Figure& f = figs_[row];
  if (!f.say.isEmpty()) barks_ = std::max(0, barks_ - 1);
  f = Figure{};
  f.kind = -1;
  freeRows_.push_back(row);
  const QModelIndex at = index(static_cast<int>(row));
  emit dataChanged(at, at);
  place(row);
}

void CrowdModel::attach(int row, QQuickItem* item, QQuickItem* layer) {
  if (row < 0 || row >= static_cast<int>(figs_.size()) || !item || !layer) return;
  // A new layer (a new day screen) starts new bands.
  if (layer != layer_) {
    layer_ = layer;
    bands_.clear();
  }
  const auto at = static_cast<std::size_t>(row);
  if (items_.size() < figs_.size()) items_.resize(figs_.size());
  items_[at] = item;
  place(at);
}

// Figures are drawn by depth. Were they all children of the sprite layer, every change of one
// figure's depth would restack the whole layer: the scene graph takes every figure after the
// change out of the drawing and puts it back. So they are drawn in bands of depth, each a child of
// the layer stacked at its band's depth, and a change restacks only the few figures of one band.
// A band never holds figures of two raises, so the order is the same as one stack by depth.
QQuickItem* CrowdModel::band(int key) {
  QPointer<QQuickItem>& b = bands_[key];
  if (!b && layer_) {
    auto* item = new QQuickItem(layer_);
    item->setObjectName(QStringLiteral("band"));
    item->setZ(key);
    item->setSize(layer_->size());
    // The figures' parts keep inside the layer's width, which they read from their parent.
    QObject::connect(layer_, &QQuickItem::widthChanged, item, [item, layer = layer_.data()] { item->setSize(layer->size()); });
    QObject::connect(layer_, &QQuickItem::heightChanged, item, [item, layer = layer_.data()] { item->setSize(layer->size()); });
    b = item;
  }
  return b;
}

void CrowdModel::place(std::size_t row) {
  QQuickItem* item = row < items_.size() ? items_[row].data() : nullptr;
  if (!item) return;
  const Shown& s = figs_[row].shown;
  const bool shown = figs_[row].kind >= 0 && s.x > -500 && !s.away;
  if (shown) {
    const int raise = s.z >= kRaiseReq ? kRaiseReq : s.z >= kRaiseSay ? kRaiseSay : 0;
    const int depth = s.z - raise;
    if (QQuickItem* b = band(raise + (depth >= 0 ? depth / kBandDepth : -1) * kBandDepth); b && item->parentItem() != b) item->setParentItem(b);
    item->setPosition(QPointF(s.x - item->width() / 2, s.y - item->height()));
    item->setZ(s.z);
  }
  item->setVisible(shown);
}

QQuickItem* CrowdModel::itemOf(const QString& fid) const {
  for (std::size_t i = 0; i < figs_.size() && i < items_.size(); ++i) {
    if (figs_[i].kind >= 0 && figs_[i].fid == fid) return items_[i].data();
  }
  return nullptr;
}

std::vector<std::size_t> CrowdModel::nearRows() const {
  std::vector<std::pair<int, std::size_t>> near;
  for (std::size_t i = 0; i < figs_.size() && i < items_.size(); ++i) {
    QQuickItem* item = items_[i].data();
    if (item && item->isVisible()) near.emplace_back(figs_[i].shown.z, i);
  }
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::size_t> rows;
  rows.reserve(near.size());
  for (const auto& [z, row] : near) rows.push_back(row);
  return rows;
}

QList<QQuickItem*> CrowdModel::nearItems() const {
  QList<QQuickItem*> out;
  for (const std::size_t row : nearRows()) out.append(items_[row].data());
  return out;
}

void CrowdModel::declutter(double top, double bottom) {
  const std::vector<std::size_t> rows = nearRows();
  std::vector<FigureParts> parts;
  parts.reserve(rows.size());
  for (const std::size_t row : rows) {
    const QQuickItem* item = items_[row].data();
    const Figure& f = figs_[row];
    // A figure's parts lie at its own origin, and the figure at the sprite layer's.
    const auto part = [&](bool has, const char* name) -> std::optional<QRectF> {
      const auto* p = has ? item->property(name).value<QQuickItem*>() : nullptr;
      if (!p) return std::nullopt;
      return QRectF(item->position() + p->position(), p->size());
    };
    parts.push_back({QRectF(item->position(), item->size()), part(!f.shown.req.isEmpty(), "bubbleItem"),
                     part(!f.shown.say.isEmpty(), "sayItem"), part(!f.label.isEmpty(), "labelItem")});
  }
  const std::vector<PartsShown> shown = pirel::app::declutter(parts, top, bottom, heads_);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QQuickItem* item = items_[rows[i]].data();
    if (shown[i].say) item->setProperty("sayShown", *shown[i].say);
    if (shown[i].label) item->setProperty("labelShown", *shown[i].label);
  }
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

CrowdModel::TagKey CrowdModel::tagKey(const Figure& f, const Guest* g) const {
  TagKey k;
  if (g) {
    k.state = static_cast<int>(g->state);
    k.mood = g->angry ? 0 : g->mood >= 75 ? 1 : g->mood >= 45 ? 2 : 3;
    if (g->state == GuestState::In && !g->req && !f.moving) k.pose = poseOf(g->room);
  } else if (f.kind == 1 && !f.moving) {
    k.pose = poseOf(f.room);
  }
  k.moving = f.moving;
  k.bye = f.byeT >= 0;
  k.timedRev = f.timedRev;
  return k;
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

void CrowdModel::publish(const DaySession& s) {
  const double bandTop = scrollY_ - 200, bandBottom = scrollY_ + visibleH_ + 200;
  for (std::size_t i = 0; i < figs_.size(); ++i) {
    Figure& f = figs_[i];
    if (f.kind < 0) continue;
    Shown next = f.shown;
    const Guest* g = f.kind == 0 ? findGuest(s, f.gid) : nullptr;
    // Far from the view a figure is drawn only every sixth frame, staggered by where it stands.
    const bool inBandNow = f.y >= bandTop && f.y <= bandBottom;
    if (inBandNow || (frame_ + static_cast<long>(std::floor(f.x))) % 6 == 0) {
      next.x = f.hidden ? -1000 : std::round(f.x);
      next.y = std::round(f.y);
      next.depth = static_cast<int>(std::lround(10 + f.y / (f.kind == 2 ? 10 : 6)));
      next.flip = f.flip;
      const TagKey key = tagKey(f, g);
      if (!f.tagKey || !(*f.tagKey == key)) {
        next.tags = tagsOf(f, g, s);
        next.look = lookOf(next.tags);
        f.tagKey = key;
      }
    }
    next.say = f.say;
    next.emote = f.emote;
    if (g && g->req && !g->gone()) {
      const Request& r = *g->req;
      if (r.k != f.reqK || next.req.isEmpty()) {
        next.req = fromView(r.k);
        f.reqK = r.k;
      }
      if (r.more != f.moreK) {
        next.more = fromView(r.more);
        f.moreK = r.more;
      }
      next.chain = r.chain;
      const double frac = r.max > 0 ? std::max(0.0, r.t / r.max) : 0;
      // In steps of 4 %: the bar under a bubble is some 40 px long, and every step is a signal
      // and a redrawn bar; at 1 % the waiting guests' bars were most of what the crowd signalled.
      next.progress = kProgressStep * static_cast<int>(std::lround(frac * 100 / kProgressStep));
      next.urgent = frac < 0.3;
    } else {
      next.req.clear();
      next.more.clear();
      f.reqK = f.moreK = {};
      next.chain = false;
      next.progress = -1;
      next.urgent = false;
    }
    // A figure with a request stands above every figure without one, so no other figure or its
    // speech covers the bubble the player acts on; one that speaks stands above the silent ones,
    // so its words are not hidden behind a head. Worked out here rather than in the delegate,
    // whose binding would read both texts every time the figure moved.
    next.z = next.depth + (!next.req.isEmpty() ? kRaiseReq : !next.say.isEmpty() ? kRaiseSay : 0);
    // Far out of view a figure is not drawn at all, so the drawing and each restack skip it.
    next.away = f.y < bandTop - kAwayMargin || f.y > bandBottom + kAwayMargin;
    QList<int>& roles = roles_;
    roles.clear();
    const Shown& was = f.shown;
    const bool moved = next.x != was.x || next.y != was.y || next.z != was.z || next.away != was.away;
    QQuickItem* item = i < items_.size() ? items_[i].data() : nullptr;
    if (!item) {
      if (next.x != was.x) roles << XRole;
      if (next.y != was.y) roles << YRole;
      if (next.z != was.z) roles << ZRole;
    }
    if (next.flip != was.flip) roles << FlipRole;
    if (next.tags != was.tags) roles << TagsRole;
    if (next.look != was.look) roles << LookRole;
    if (next.req != was.req) roles << ReqRole;
    if (next.more != was.more) roles << MoreRole;
    if (next.chain != was.chain) roles << ChainRole;
    if (next.progress != was.progress) roles << ProgressRole;
    if (next.urgent != was.urgent) roles << UrgentRole;
    if (next.say != was.say) roles << SayRole;
    if (next.emote != was.emote) roles << EmoteRole;
    if (roles.isEmpty() && !moved) continue;
    f.shown = std::move(next);
    if (moved) place(i);
    if (roles.isEmpty()) continue;
    const QModelIndex at = index(static_cast<int>(i));
    emit dataChanged(at, at, roles);
  }
}

}  // namespace pirel::app
