/*
 * Moves the day's figures across the scene: guests (kind 0) follow their engine state between the
 * lobby, a room's queue and spots inside rooms; extras (kind 1) wander among the open rooms; staff
 * (kind 2) walk to jobs and idle spots; and a delivery driver (kind 3) plays a fixed timed walk.
 * Every position is taken from the named boxes that setBox records, so these methods only give
 * sensible places once the screen has reported its tiles. Each update sets a target (tx, ty) and
 * sometimes a list of way points, and move() then steps the figure toward the first way point,
 * dropping the ones it has reached, and finally toward the target.
 */
#include "app/day/crowd_model.hpp"

// Where the figures go: the places in the rooms and the lobby, the corridors between floors, and
// the guests, extras, staff and the delivery driver walking there.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/day/crowd_common.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"

// The room field `slots` is read below; these sources declare no Qt slots.
#undef slots

namespace pirel::app {

using crowd::fromView;
using crowd::kReactionDelay;
using crowd::kSayOut;
using crowd::kSayTime;
using crowd::kTileHead;

namespace {

// Speeds are in layer units per second, because move() multiplies them by dt. Guests switch to
// kFeverSpeed during fever, while extras always walk at kExtraSpeed.
constexpr double kGuestSpeed = 92, kFeverSpeed = 125, kExtraSpeed = 55;

// updateExtras hands these pictures out by the extra's index, and at higher grades it appends
// foreigner pictures to the same pool.
constexpr std::array<std::string_view, 10> kExtraPics{"cu_regular", "cu_family", "cu_solo",  "cu_sport",  "cu_night",
                                                      "cu_couple",  "cu_student", "cu_office", "cu_gamer", "cu_grandpa"};

}  // namespace

// An unknown name gives a default QRectF, which is empty, so callers such as sendStaff, retarget
// and gapRow can test isEmpty to skip rooms the screen has not placed.
QRectF CrowdModel::box(std::string_view name) const {
  auto it = boxes_.find(name);
  if (it != boxes_.end()) return it->second;
  return {};
}

// The anchor is the horizontal centre, 78 % of the way down. For example, a box at (100, 200) that
// is 80 by 100 gives (140, 278); an unknown box gives (0, 0).
QPointF CrowdModel::anchor(std::string_view name) const {
  const QRectF b = box(name);
  return {b.x() + b.width() / 2, b.y() + b.height() * 0.78};
}

// Staff walk up to guests anywhere in a room, but never stand with their heads in the tile's top
// row, where they would hide the room's name and temperature button.
double CrowdModel::belowTileHead(double x, double y) const {
  // The first room in roomOrder_ that contains the point decides. y is raised to at least top +
  // kTileHead + 42 and capped at the tile's bottom. A point outside every room keeps its y.
  constexpr double kFigureHeight = 42;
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
  // The floor is top + kTileHead + 76 and the ceiling is bottom − 2. Because min is applied last,
  // a room too short for both leaves the figure at bottom − 2.
  constexpr double kFigureHeight = 42, kBubble = 34;
  return std::min(room.bottom() - 2, std::max(y, room.top() + kTileHead + kFigureHeight + kBubble));
}

QPointF CrowdModel::pointIn(std::string_view room) {
  // The point lies in the middle 68 % of the width (16 % to 84 %) and between 50 % and 90 % of the
  // height, using two separate draws.
  const QRectF b = box(room);
  return {b.x() + b.width() * (0.16 + 0.68 * draw()), b.y() + b.height() * (0.5 + 0.4 * draw())};
}

// The row below the tiles at height y where figures cross between floors.
double CrowdModel::gapRow(double y) const {
  // A tile claims y when y lies from 6 above its top to 14 below its bottom, and the crossing row
  // is 10 below that tile's bottom. When no placed tile matches, the result is NaN, which callers
  // check with isnan.
  for (const auto& id : roomOrder_) {
    const QRectF b = box(id);
    if (b.isEmpty()) continue;
    if (y >= b.top() - 6 && y <= b.bottom() + 14) return b.bottom() + 10;
  }
  return std::nan("");
}

void CrowdModel::retarget(Figure& f, const Guest& g, const DaySession& s) {
  // Old way points are always dropped first. When the guest's room has no box, the Walk, Wait and
  // In cases return early and keep the previous target.
  f.way.clear();
  const QRectF lobby = box("lobby");
  const QRectF room = g.room.empty() ? QRectF() : box(g.room);
  switch (g.state) {
    case GuestState::Enter:
      // Arriving guests pick a spot in the left half of the lobby, 14 % to 48 % across and 70 % to
      // 90 % down.
      f.tx = lobby.x() + lobby.width() * (0.14 + 0.34 * draw());
      f.ty = lobby.y() + lobby.height() * (0.7 + 0.2 * draw());
      break;
    case GuestState::Leave:
    case GuestState::Gone:
      // Leaving and gone guests head for the lobby's right end, between 78 % and 96 % across.
      f.tx = lobby.x() + lobby.width() * (0.78 + 0.18 * draw());
      f.ty = lobby.y() + lobby.height() * 0.85;
      break;
    case GuestState::Walk:
      if (room.isEmpty()) return;
      // Walking guests aim at the room's bottom line (96 % down), somewhere in the middle 40 % of
      // its width.
      f.tx = room.x() + room.width() * (0.3 + 0.4 * draw());
      f.ty = room.y() + room.height() * 0.96;
      break;
    case GuestState::Wait: {
      if (room.isEmpty()) return;
      int place = 0;
      if (const RoomState* rs = findRoomState(s, g.room)) {
        const auto it = std::find(rs->queue.begin(), rs->queue.end(), g.id);
        // place is the guest's index in the room queue, or 0 when the guest is not queued.
        if (it != rs->queue.end()) place = static_cast<int>(it - rs->queue.begin());
      }
      // Queued guests stand in a line that runs leftward from the room's right edge, 13 units
      // apart and 12 below the room. For example, place 2 stands at right − 36.
      f.tx = room.right() - 10 - 13 * place;
      f.ty = room.bottom() + 12;
      break;
    }
    case GuestState::In:
      if (room.isEmpty()) return;
      f.tx = room.x() + room.width() * (0.16 + 0.68 * draw());
      // Inside the room a guest uses the same spread as pointIn, then is pushed down far enough to
      // clear the tile head.
      f.ty = clearOfTileHead(room, room.y() + room.height() * (0.5 + 0.4 * draw()));
      break;
  }
  // Figures change floors along the corridors, never straight through the tiles.
  if (std::abs(f.ty - f.y) < 130) return;
  if (g.state == GuestState::Walk) {
    const double gap = gapRow(f.ty);
    if (std::isnan(gap)) return;
    // Walkers to another floor go to x = 5 at their current height, run along the left edge to the
    // gap row under the target room, cross to the target x, and then step up to the target.
    f.way = {QPointF(5, f.y), QPointF(5, gap), QPointF(f.tx, gap)};
  } else if (g.state == GuestState::Leave || g.state == GuestState::Gone) {
    // Leavers drop to the gap row under their current floor (when one exists), cross to a corridor
    // 22 units inside the layer's right edge, and then run along it to the target height.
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
  // A figure still counts as moving while way points remain, even when it is within 1.5 of the
  // next one.
  f.moving = dist > 1.5 || !f.way.empty();
  // The dist <= 0 test keeps the division below from dividing by zero.
  if (!f.moving || dist <= 0) return;
  // The step is capped at the remaining distance so the figure never overshoots. For example, at
  // speed 92 and dt 1/60 the step is about 1.53.
  const double stepLen = std::min(dist, speed * dt);
  f.x += dx / dist * stepLen;
  f.y += dy / dist * stepLen;
  // Facing changes only past ±1 horizontally, so near-vertical motion keeps the current facing.
  if (dx < -1) f.flip = true;
  else if (dx > 1) f.flip = false;
}

void CrowdModel::sendStaff(const QString& id, const QString& target) {
  const QRectF b = box(target.toStdString());
  // A box that is unknown or empty is ignored, and the staff member stays put.
  if (b.isEmpty()) return;
  sendStaffTo(id, b.x() + b.width() / 2, b.y() + b.height() * 0.78);
}

void CrowdModel::sendStaffTo(const QString& id, double x, double y) {
  // Staff figures are found under "s-" plus their staff id.
  Figure* f = find(QStringLiteral("s-") + id);
  if (!f) return;
  // Anyone but the player announces the job half the time. Passing forced = true lets the bark
  // through even when the window's bark limit is reached.
  if (id != QLatin1String("player") && draw() < 0.5) {
    bark(f->fid, id.startsWith(QLatin1String("alba")) ? QStringLiteral("albaJob") : id + QStringLiteral("Job"), true);
  }
  if (id == QLatin1String("taesik")) {
    // taesik also gets the timed "working" tag for 2.5 s, which tickSpeech later removes.
    f->timed[QStringLiteral("working")] = 2.5;
    ++f->timedRev;
  }
  // x is jittered by ±15 and then kept below the tile head of whatever room it falls in.
  f->tx = x + (draw() - 0.5) * 30;
  f->ty = belowTileHead(f->tx, y);
  // While job > 0, updateStaff walks the figure at job speed and keeps it from picking an idle
  // spot.
  f->job = 2.5;
}

void CrowdModel::updateGuests(const DaySession& s, double dt, bool) {
  // New figures for guests that appeared since the last frame.
  known_.clear();
  for (const Figure& f : figs_) {
    if (f.kind == 0) known_.push_back(f.gid);
  }
  std::sort(known_.begin(), known_.end());
  const std::size_t knownBefore = known_.size();
  const QRectF lobby = box("lobby");
  for (const Guest& g : s.custs) {
    // The search covers only the ids gathered above. Guests that are already gone never get a
    // figure.
    if (g.gone() || std::binary_search(known_.begin(), known_.begin() + static_cast<std::ptrdiff_t>(knownBefore), g.id)) continue;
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
    // New guests appear at the lobby's left edge, 85 % down, and stay there until a state change
    // retargets them.
    f.x = lobby.x() + 4;
    f.y = lobby.y() + lobby.height() * 0.85;
    f.tx = f.x;
    f.ty = f.y;
    Figure& made = add(std::move(f));
    // A guest with a known nation greets in its own words: always when alone, and 30 % of the time
    // when it is part of a group. The line is set directly rather than through bark, so the bark
    // limit does not apply, but it still counts in barks_.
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
  }

  const double speed = fever_ ? kFeverSpeed : kGuestSpeed;
  bool removed = false;
  for (std::size_t i = 0; i < figs_.size(); ++i) {
    Figure& f = figs_[i];
    if (f.kind != 0) continue;
    tickSpeech(f, dt);
    const Guest* g = findGuest(s, f.gid);
    // A non-negative byeT means the figure is fading out. When it reaches zero the figure is
    // released.
    if (f.byeT >= 0) {
      f.byeT -= dt;
      if (f.byeT <= 0) {
        release(i);
        removed = true;
      }
      continue;
    }
    // A figure whose guest is no longer in the session is released at once.
    if (!g) {
      release(i);
      removed = true;
      continue;
    }
    const int state = static_cast<int>(g->state);
    // f.last stores the guest state the figure last acted on. On any change the figure retargets
    // and schedules its next idle move 2 to 5 s of day time later.
    if (state != f.last) {
      const int before = f.last;
      f.last = state;
      retarget(f, *g, s);
      f.next = s.t + 2 + 3 * draw();
      // On entering a room, a room reaction is queued kReactionDelay ahead, for runLater to play.
      if (g->state == GuestState::In) later_.push_back({.fid = f.fid, .at = clock_ + kReactionDelay});
      if (g->state == GuestState::Wait && draw() < 0.5) bark(f.fid, QStringLiteral("wait"));
      // The goodbye bark needs a previously recorded state (before >= 0), a guest that is not
      // angry, and a mood of at least 70.
      if (g->state == GuestState::Leave && before >= 0 && !g->angry && g->mood >= 70 && draw() < 0.5) bark(f.fid, QStringLiteral("bye"));
    } else if (g->state == GuestState::Wait) {
      retarget(f, *g, s);
    } else if ((g->state == GuestState::Enter || g->state == GuestState::In) && !g->req && s.t > f.next) {
      retarget(f, *g, s);
      f.next = s.t + 2.5 + 4 * draw();
    }
    double v = speed;
    // A walker's speed is set so it covers the rest of its path in the guest's remaining walk time
    // g->t. For example, 300 units with t = 1 gives 300 / 1.15 ≈ 261. The speed is never below the
    // base speed or above 520, and the divisor is at least 0.6.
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
    // A gone guest that has reached its target with no way points left starts a 0.6 s fade.
    if (g->gone() && f.way.empty() && std::hypot(f.tx - f.x, f.ty - f.y) <= 3) f.byeT = 0.6;
  }
  int live = 0;
  for (const auto& f : figs_) live += f.kind == 0 ? 1 : 0;
  // Listeners are told when the number of guest figures changes or when any figure was released
  // this frame.
  if (live != guestFigures_ || removed) {
    guestFigures_ = live;
    emit countsChanged();
  }
}

void CrowdModel::updateExtras(const DaySession& s, double dt, bool) {
  // No extras appear until at least one room is open.
  if (s.open.empty()) return;
  if (!extrasMade_) {
    extrasMade_ = true;
    // The crowd of extras grows with grade and story, up to 20. For example, grade 3 and story 7
    // give 4 + 4 + 2 = 10.
    const int n = std::min(20, 4 + 2 * (grade_ - 1) + story_ / 3);
    std::vector<std::string_view> pics(kExtraPics.begin(), kExtraPics.end());
    // Grade 2 adds one foreigner picture and grade 4 adds a second, which makes foreigners more
    // common in the pool.
    if (grade_ >= 2) pics.push_back("cu_foreigner");
    if (grade_ >= 4) pics.push_back("cu_foreigner");
    for (int k = 0; k < n; ++k) {
      Figure f;
      f.kind = 1;
      f.fid = QStringLiteral("x") + QString::number(k);
      // When hasCat_ is set, the first extra is the cat. The cat gets no hat and no emotes.
      const bool cat = k == 0 && hasCat_;
      f.pic = cat ? QStringLiteral("ee_cat") : fromView(pics[static_cast<std::size_t>(k) % pics.size()]);
      f.baseTags = QStringLiteral("cust extra") + (cat ? QStringLiteral(" is-cat") : QString());
      if (!cat && k % 3 == 1) f.baseTags += QStringLiteral(" hat");
      // Extras start in the open rooms in turn: extra k goes to open room k modulo the room count.
      f.room = std::string(s.open[static_cast<std::size_t>(k) % s.open.size()]);
      const QPointF p = pointIn(f.room);
      f.x = f.tx = p.x();
      f.y = f.ty = p.y();
      f.next = 3 * draw();
      add(std::move(f));
    }
  }
  // Crowded days thin the extras out: above 40 guests, one fewer for every three more.
  int total = 0;
  for (const auto& f : figs_) total += f.kind == 1 ? 1 : 0;
  // Above 40 guest figures, one extra is hidden for every 3 guests beyond 40, but at least 2 stay
  // visible. For example, 10 extras and 52 guests show 10 − 4 = 6. The hidden ones are the later
  // extras in figs_ order.
  const int shown = std::max(2, total - std::max(0, (guestFigures_ - 40) / 3));
  int k = 0;
  for (auto& f : figs_) {
    if (f.kind != 1) continue;
    f.hidden = k++ >= shown;
    // Hidden extras still count down their speech and emotes, but they do not move.
    tickSpeech(f, dt);
    if (f.hidden) continue;
    if (s.t > f.next) {
      f.next = s.t + 3 + 6 * draw();
      // A quarter of the time the extra heads for the lobby. Otherwise it moves to a random open
      // room when coming from the lobby, or on a coin flip, and then picks a point there.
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
      // One draw chooses the flavour: below 0.12 a "local" bark; from 0.12 to 0.45 a random emote
      // for 1.8 s (never for the cat); and nothing above that.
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
  // Ambient guest emotes ride on the staff update, so they run once per staff update.
  ambientEmotes(s, dt);
  for (std::size_t i = 0; i < figs_.size(); ++i) {
    Figure& f = figs_[i];
    if (f.kind == 3) {
      updateDriver(f, dt);
      // The driver's script turns negative when its walk is over, and that is when its figure is
      // released.
      if (f.script < 0) release(i);
      continue;
    }
    if (f.kind != 2) continue;
    tickSpeech(f, dt);
    f.job -= dt;
    // Staff move at 210 while a job is pending and 70 otherwise, and 1.4 times faster during
    // fever.
    const double speed = (f.job > 0 ? 210 : 70) * (fever_ ? 1.4 : 1);
    const double dist = std::hypot(f.tx - f.x, f.ty - f.y);
    // The idle countdown only runs once the figure is within 2 of its target.
    if (dist > 2) {
      move(f, speed, dt);
      continue;
    }
    f.moving = false;
    f.idle -= dt;
    // A new idle spot is chosen every 2.5 to 6.5 s, but only after the job timer has run out and
    // while rooms are open.
    if (f.idle > 0 || f.job > 0 || s.open.empty()) continue;
    f.idle = 2.5 + 4 * draw();
    // 22 % of the idle moves come with a bark. The group is the staff id, except that the player
    // uses a fever variant and every alba* shares "alba".
    if (draw() < 0.22) {
      QString group = QString::fromStdString(f.staffId);
      if (f.staffId == "player") group = fever_ ? QStringLiteral("playerFever") : QStringLiteral("player");
      else if (f.staffId.rfind("alba", 0) == 0) group = QStringLiteral("alba");
      bark(f.fid, group);
    }
    std::vector<std::string_view> area;
    for (auto id : s.open) {
      const Room* r = findRoom(id);
      // taesik keeps to heated rooms, and rooms that findRoom does not know are skipped for him.
      // bokhee keeps to the diner, rest and food court.
      if (f.staffId == "taesik" && !(r && r->heated)) continue;
      if (f.staffId == "bokhee" && id != "diner" && id != "rest" && id != "foodcourt") continue;
      area.push_back(id);
    }
    // When no open room suits the staff member, any open room will do.
    if (area.empty()) area = s.open;
    std::string_view where = area[static_cast<std::size_t>(draw() * static_cast<double>(area.size())) % area.size()];
    // One idle move in five goes to the lobby instead.
    if (draw() < 0.2) where = "lobby";
    const QPointF a = anchor(where);
    // x is jittered by ±25 around the anchor.
    f.tx = a.x() + (draw() - 0.5) * 50;
    f.ty = belowTileHead(f.tx, a.y());
  }
}

void CrowdModel::bye(Id gid) {
  for (Figure& f : figs_) {
    // Every matching guest figure that is not already fading starts the 0.6 s fade. Fading ones
    // keep their timer.
    if (f.kind == 0 && f.gid == gid && f.byeT < 0) f.byeT = 0.6;
  }
}

void CrowdModel::delivery() {
  Figure f;
  f.kind = 3;
  // The id is taken from the crowd clock in milliseconds, so a second delivery at a different
  // clock gets its own figure.
  f.fid = QStringLiteral("d") + QString::number(static_cast<qint64>(clock_ * 1000));
  f.staffId = "delivery";
  f.pic = QStringLiteral("st_delivery");
  f.label = QStringLiteral("sup.driver");
  f.baseTags = QStringLiteral("npc n-delivery");
  f.script = 0;
  // Running the script once at 0 places the driver at its start point before it is added.
  updateDriver(f, 0);
  add(std::move(f));
}

// In from the lobby's left edge to 62 % of its width by 40 % of 5.2 s, a stand until 60 %, and back.
// 2.1 s in, the goods are on the shelf and the driver says so.
void CrowdModel::updateDriver(Figure& f, double dt) {
  constexpr double kWalk = 5.2, kGoods = 2.1;
  tickSpeech(f, dt);
  const double before = f.script;
  f.script += dt;
  // Comparing the times before and after this step makes the goods moment fire exactly once,
  // whatever dt is.
  if (before < kGoods && f.script >= kGoods) {
    emit effect(QStringLiteral("shelf"), QStringLiteral("sparkle"), 10);
    bark(f.fid, QStringLiteral("delivery"), true);
  }
  const double p = f.script / kWalk;
  if (p >= 1) {
    // A script of −1 marks the walk as finished, and updateStaff then releases the figure.
    f.script = -1;
    return;
  }
  const QRectF lobby = box("lobby");
  const double from = lobby.x() + 6, to = lobby.x() + lobby.width() * 0.62;
  f.y = lobby.y() + lobby.height() * 0.85;
  // The position follows p: walking in while p < 0.4, standing at 62 % until 0.6, then walking
  // back. For example, p = 0.2 is halfway in.
  f.x = p < 0.4 ? from + (to - from) * p / 0.4 : p < 0.6 ? to : to - (to - from) * (p - 0.6) / 0.4;
  f.moving = p < 0.4 || p >= 0.6;
  f.flip = p >= 0.6;
}

}  // namespace pirel::app
