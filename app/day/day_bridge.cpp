/*
 * Connects the QML day screen to the engine's day session. start plans a session from the save and
 * resets the room and crowd models. frame is then called every frame: it steps the engine, turns
 * its events into maps for QML, rolls random drops, moves the crowd and refreshes the HUD, flash
 * and widget models. finish hands the session over to the host and clears everything. The tap
 * methods forward to engine functions and answer with short strings, flags or numbers. The refresh
 * methods compare a change key with the last one so that unchanged data is not rebuilt, and
 * host_.app.inDay stays true from start until the day ends or finish runs.
 */
#include "app/day/day_bridge.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <QDateTime>
#include <QTime>
#include <QQmlEngine>

#include "app/bridge/game_bridge.hpp"
#include "app/day/crowd_common.hpp"
#include "app/host/host.hpp"
#include "engine/content/goods.hpp"
#include "engine/day/day.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/meta/day_achievements.hpp"
#include "engine/record/progression.hpp"
#include "engine/story/day_label.hpp"

// The room field `slots` is read below; these sources declare no Qt slots.
#undef slots

namespace pirel::app {

namespace {

// The size is passed along, so the view does not need a terminating null.
QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }
// Every map sent to QML from frame carries its kind under this key.
const QString kK = QStringLiteral("k");

// The local calendar date now.
LocalDate today() {
  // The date feeds both the day plan and the festival lookup.
  const QDate d = QDate::currentDate();
  return {.year = d.year(), .month = d.month(), .day = d.day()};
}

// ready_ is indexed in this same order.
constexpr std::array<std::string_view, 3> kGames{"egg", "sikhye", "towel"};

int gameIndex(const QString& game) {
  for (std::size_t i = 0; i < kGames.size(); ++i) {
    if (game == fromView(kGames[i])) return static_cast<int>(i);
  }
  // An unknown game gives −1, which gameStarted ignores.
  return -1;
}

}  // namespace

DayBridge::DayBridge(Host& host, QObject* parent) : QObject(parent), host_(host) {}

// This is the factory signature QML uses for singletons. It builds on Host::current(), has no
// parent and ignores the engine pointers.
DayBridge* DayBridge::create(QQmlEngine*, QJSEngine*) { return new DayBridge(*Host::current()); }

// The result is null when no save is loaded. start refuses to make a session without a save, so
// methods that check session_ can dereference save().
GameSave* DayBridge::save() const { return host_.app.save ? &*host_.app.save : nullptr; }

QString DayBridge::tx(const std::string& key) const { return QString::fromStdString(lookupText(host_.texts, key)); }

bool DayBridge::start(double seed) {
  GameSave* sv = save();
  if (!sv) return false;
  const auto nowMs = static_cast<std::uint64_t>(wallClockMs());
  // A positive seed is used as given (truncated to 32 bits). Otherwise the seed comes from the
  // wall clock and the save's day.
  const std::uint32_t daySeed = seed > 0 ? static_cast<std::uint32_t>(seed) : sessionSeed(nowMs, sv->day);
  session_ = planDay(*sv, daySeed, today());
  host_.app.inDay = true;
  emit host_.game().saveChanged();
  // All per-day state is reset here. Clearing the change keys forces the first refreshes to
  // rebuild everything.
  std::fill(std::begin(ready_), std::end(ready_), 0.0);
  boilerTaps_.clear();
  dropT_ = 6;
  // Drops draw from their own generator, seeded from the day seed.
  fx_ = Mulberry32(daySeed ^ 0x9e3779b9u);
  hudKey_.clear();
  flashKey_.clear();
  widgetsKey_.clear();
  // The rooms model must be reset before buildLook, which reads its floor counts.
  rooms_.reset(*sv, *session_);
  crowd_.reset(*sv, *session_);
  buildLook();
  refreshHud(true);
  refreshFlash();
  refreshWidgets();
  emit activeChanged();
  return true;
}

// What stays fixed for the day: labels, the screen's day tags, the floors with rooms.
void DayBridge::buildLook() {
  const GameSave& sv = *save();
  const DaySession& s = *session_;
  QString label = QString::fromStdString(dayLabel(host_.texts, sv));
  if (!s.hell.empty()) label = QStringLiteral("🔥 ") + label;
  QVariantList floors;
  // Floors 1 to 4 each report how many rooms they hold.
  for (int f = 1; f <= 4; ++f) floors.append(rooms_.floorCount(f));
  QString festival;
  // Festivals are shown only once the story has begun, as "id|icon".
  if (sv.story > 0) {
    if (auto on = festivalOn(today())) festival = fromView(on->id) + QLatin1Char('|') + fromView(on->icon);
  }
  look_ = {{QStringLiteral("dayLabel"), label},
           {QStringLiteral("hell"), fromView(s.hell)},
           {QStringLiteral("weather"), fromView(s.weather)},
           {QStringLiteral("market"), s.market},
           {QStringLiteral("memDay"), s.memDay},
           {QStringLiteral("theme"), fromView(s.theme)},
           {QStringLiteral("themeIcon"), [&] {
              for (const ThemeDay& td : kThemeDays) {
                if (td.id == s.theme) return fromView(td.icon);
              }
              return QString();
            }()},
           {QStringLiteral("floors"), floors},
           {QStringLiteral("twoCols"), s.open.size() <= 5},
           {QStringLiteral("festival"), festival},
           {QStringLiteral("story"), sv.story},
           {QStringLiteral("midnight"), midnightOpening(QTime::currentTime().hour(), QTime::currentTime().minute())}};
}

// The crowd is updated even when the day is not stepping (for example after it has ended), so
// figures finish their walks. The refreshes below, however, follow engine steps only.
QVariantList DayBridge::frame(double dt, bool step) {
  QVariantList out;
  if (!session_) return out;
  DaySession& s = *session_;
  GameSave& sv = *save();
  const bool wasEnded = s.ended;
  // A non-finite dt counts as 0, and every step is clamped to the range 0 to kMaxStep.
  const double d = std::clamp(std::isfinite(dt) ? dt : 0.0, 0.0, kMaxStep);
  const bool stepping = step && !s.ended;
  if (stepping) {
    stepDay(sv, s, d);
    if (!s.events.empty()) {
      // The day's trophies (best combo, a proposal's yes) show before anything else of the frame.
      for (const std::string_view id : dayAchievements(sv, s)) out.append(achievementEvent(id));
    }
    for (const DayEvent& e : s.events) {
      out.append(eventMap(e));
      // A bus that left takes its guests along at once; a delivery brings its driver.
      if (e.k == "groupDone" && e.left) {
        if (const Group* g = findGroup(s, e.id)) {
          for (Id m : g->members) crowd_.bye(m);
        }
      } else if (e.k == "delivery") {
        crowd_.delivery();
      }
    }
    // Events are cleared after being forwarded, so each step starts with an empty list.
    s.events.clear();
    // Drops: every 8 to 16 s of day clock (5 s sooner during fever), in a random open room.
    dropT_ -= d;
    if (dropT_ <= 0) {
      // The next drop comes 8 to 16 s later, or 3 to 11 s during fever.
      dropT_ = 8 + 8 * fx_.next() - (s.feverT > 0 ? 5 : 0);
      if (!s.open.empty()) {
        const double k = fx_.next();
        // One draw picks both kind and value. Coins (62 %) are worth 500 to 2000 in steps of 500,
        // so k = 0.5 followed by 0.8 gives 500 × 4 = 2000. Hearts (20 %) are worth 1, eggs (8 %)
        // are worth 5, and wallets (10 %) are worth 3000.
        const char* kind = k < 0.62 ? "coin" : k < 0.82 ? "heart" : k < 0.9 ? "egg" : "wallet";
        const int value = k < 0.62 ? 500 * (1 + static_cast<int>(4 * fx_.next())) : k < 0.82 ? 1 : k < 0.9 ? 5 : 3000;
        // The modulo keeps the index inside the open rooms.
        const auto room = s.open[static_cast<std::size_t>(fx_.next() * static_cast<double>(s.open.size())) % s.open.size()];
        out.append(QVariantMap{{kK, QStringLiteral("drop")}, {QStringLiteral("kind"), QString::fromLatin1(kind)},
                               {QStringLiteral("value"), value}, {QStringLiteral("room"), fromView(room)},
                               {QStringLiteral("fx"), fx_.next()}, {QStringLiteral("fy"), fx_.next()}});
      }
    }
  }
  crowd_.update(s, d, stepping);
  if (stepping) {
    rooms_.refresh(s);
    refreshHud(false);
    refreshFlash();
    refreshWidgets();
  }
  // This block fires only on the frame where the day turns ended.
  if (s.ended && !wasEnded) {
    // The end is seen: the record may be saved again.
    host_.app.inDay = false;
    emit host_.game().saveChanged();
    refreshHud(true);
    emit activeChanged();
  }
  return out;
}

QVariantMap DayBridge::finish() {
  // The summary is taken before the session is moved away. After the move, host_.finishedDay owns
  // the session.
  QVariantMap sum = summary();
  // The evening settles the day from the session itself.
  if (session_) host_.finishedDay = std::make_unique<DaySession>(std::move(*session_));
  session_.reset();
  rooms_.clear();
  crowd_.clear();
  // inDay may already have been cleared when frame saw the day end. It is only cleared here if
  // still set, so saveChanged is not emitted twice.
  if (host_.app.inDay) {
    host_.app.inDay = false;
    emit host_.game().saveChanged();
  }
  emit activeChanged();
  return sum;
}

QVariantMap DayBridge::summary() const {
  if (!session_) return {};
  const DaySession& s = *session_;
  return {{QStringLiteral("guests"), s.stats.guests},
          {QStringLiteral("left"), s.stats.left},
          {QStringLiteral("revenue"), static_cast<double>(s.stats.revenue)},
          {QStringLiteral("maxCombo"), s.stats.maxCombo},
          {QStringLiteral("stars"), liveRating(s)},
          {QStringLiteral("quit"), s.quit},
          {QStringLiteral("goalDone"), s.goalDone}};
}

void DayBridge::refreshHud(bool force) {
  if (!session_) return;
  const DaySession& s = *session_;
  const GameSave& sv = *save();
  // The game clock runs from 10:00 to closeHour over the day's length. For example, closeHour 22
  // at half the day gives 16, and h = 16.75 shows as 16:40 because minutes are floored to tens. An
  // ended day always shows 24:00.
  const double h = 10 + s.t / s.len * (s.closeHour - 10);
  QString clock = QStringLiteral("24:00");
  if (!s.ended) {
    // The modulo keeps hours past midnight in the range 00 to 23.
    const int hh = static_cast<int>(std::floor(h)) % 24;
    const int mm = static_cast<int>(std::floor((h - std::floor(h)) * 6)) * 10;
    clock = QStringLiteral("%1:%2").arg(hh, 2, 10, QLatin1Char('0')).arg(mm, 2, 10, QLatin1Char('0'));
  }
  const GoalProgress goal = goalProgress(sv, s);
  const int rating = liveRating(s);
  // The key joins every value the HUD shows. An unchanged key skips the rebuild unless force is
  // set.
  QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                    .arg(clock).arg(s.dirty).arg(std::lround(s.washT)).arg(s.stats.revenue).arg(sv.money)
                    .arg(goal.cur).arg(rating).arg(s.combo).arg(std::lround(s.fever));
  key += QStringLiteral("|%1|%2|%3").arg(s.feverT > 0).arg(std::lround(s.boiler)).arg(s.broken);
  for (const auto& [item, n] : sv.stock) key += QLatin1Char('|') + QString::number(n);
  if (!force && key == hudKey_) return;
  hudKey_ = key;

  const GoalLabel gl = goalLabel(s.goal);
  // The goal's n is given either as formatted number text or as a raw number, as the goal label
  // asks.
  TextParams params{{"n", gl.numberText ? TextValue(numberText(double(gl.n), host_.texts.code)) : TextValue(double(gl.n))}};
  if (!gl.nameParam.empty()) {
    std::string names;
    // Name keys are looked up and joined with "·".
    for (const auto& k : gl.nameKeys) names += (names.empty() ? "" : "·") + lookupText(host_.texts, k);
    params.emplace_back(gl.nameParam, names);
  }
  QString progress;
  // Revenue progress uses formatted numbers. leaveMax shows the raw count, which may exceed the
  // limit. Other goals cap the count at the target.
  if (s.goal.t == "revenue") {
    progress = QString::fromStdString(numberText(double(goal.cur), host_.texts.code) + "/" + numberText(double(goal.need), host_.texts.code));
  } else if (s.goal.t == "leaveMax") {
    progress = QStringLiteral("%1/%2").arg(goal.cur).arg(goal.need);
  } else {
    progress = QStringLiteral("%1/%2").arg(std::min(goal.cur, goal.need)).arg(goal.need);
  }
  const bool leaveMax = s.goal.t == "leaveMax";
  // For leaveMax the bar stays empty until the count passes the limit, then fills. Other goals
  // fill in proportion to progress, with need treated as at least 1 so the division never divides
  // by zero.
  const double goalFrac = leaveMax ? (goal.cur > goal.need ? 1.0 : 0.0)
                                   : std::min(1.0, double(goal.cur) / double(std::max<std::int64_t>(1, goal.need)));
  const bool feverOn = s.feverT > 0;
  // The combo text is the fever label during fever, a counted combo line above 1, and the plain
  // combo label otherwise.
  QString comboText = feverOn ? tx("hud.fever")
                      : s.combo > 1 ? QString::fromStdString(lookupText(host_.texts, "fx.combo", {{"n", double(s.combo)}}))
                                    : tx("hud.combo");

  // The stock row and the shelf are rebuilt only when a count changed.
  bool pulse = false;
  QString stockKey;
  for (const auto& [item, n] : sv.stock) stockKey += QString::number(n) + QLatin1Char('|');
  if (force || stockKey != stockKey_) {
    stockKey_ = stockKey;
    refreshStock(sv, s);
  }
  // The stock row pulses while any listed good is out of stock and the story is below 6.
  for (const QVariant& e : stockRow_.rows()) pulse = pulse || (e.toMap().value(QStringLiteral("n")).toInt() <= 0 && sv.story < 6);

  // The rating is drawn as filled and empty stars out of three. For example, rating 2 gives ★★☆.
  const QString stars = QString(QStringLiteral("★")).repeated(rating) + QString(QStringLiteral("☆")).repeated(3 - rating);
  const QVariantHash values{{QStringLiteral("clock"), clock},
          {QStringLiteral("clockFrac"), std::clamp(s.t / s.len, 0.0, 1.0)},
          {QStringLiteral("money"), QString::fromStdString(numberText(double(sv.money + s.stats.revenue), host_.texts.code))},
          {QStringLiteral("trust"), QString::fromStdString(numberText(double(sv.trust), host_.texts.code))},
          {QStringLiteral("stars"), stars},
          {QStringLiteral("rating"), rating},
          {QStringLiteral("goalText"), QString::fromStdString(lookupText(host_.texts, gl.key, params)) + QStringLiteral("  ") + progress},
          {QStringLiteral("goalFrac"), goalFrac},
          {QStringLiteral("goalDone"), s.goalDone || (s.goal.t == "stars" && goal.done)},
          {QStringLiteral("goalFail"), leaveMax && !goal.done},
          {QStringLiteral("feverFrac"), feverOn ? s.feverT / kFeverTime : std::clamp(s.fever / 100, 0.0, 1.0)},
          {QStringLiteral("feverOn"), feverOn},
          {QStringLiteral("comboText"), comboText},
          {QStringLiteral("boiler"), std::clamp(s.boiler / 100, 0.0, 1.0)},
          {QStringLiteral("broken"), s.broken},
          {QStringLiteral("low"), boilerLow(s)},
          {QStringLiteral("dirty"), s.dirty},
          {QStringLiteral("washFrac"), s.washT > 0 ? 1 - s.washT / s.washTime : std::min(1.0, s.dirty / 14.0)},
          {QStringLiteral("washing"), s.washT > 0},
          {QStringLiteral("full"), s.dirty >= 10 && s.washT <= 0},
          {QStringLiteral("pulse"), pulse},
          {QStringLiteral("night"), h >= 21},
          {QStringLiteral("revenue"), static_cast<double>(s.stats.revenue)}};
  // Only entries that are new or changed are written into hud_, and hudChanged is emitted on every
  // rebuild.
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    if (!hud_.contains(it.key()) || hud_.value(it.key()) != it.value()) hud_.insert(it.key(), it.value());
  }
  emit hudChanged();
}

// The stock row: goods without a supplier that are on today's menu, scarcest first; the shelf: the
// contracted suppliers' goods.
void DayBridge::refreshStock(const GameSave& sv, const DaySession& s) {
  struct Entry { const Item* item; int n; };
  std::vector<Entry> row;
  QVariantList shelf;
  // Supplier goods go to the shelf, and only when that supplier is contracted; they never appear
  // in the row. Other goods join the row when today allows them.
  for (const Item& it : kItems) {
    const auto st = sv.stock.find(std::string(it.id));
    const int n = st == sv.stock.end() ? 0 : st->second;
    if (it.avail == ItemAvail::Supplier) {
      if (std::find(sv.suppliers.begin(), sv.suppliers.end(), std::string(it.key)) != sv.suppliers.end()) {
        shelf.append(QVariantMap{{QStringLiteral("id"), fromView(it.id)}, {QStringLiteral("n"), n}});
      }
      continue;
    }
    if (!itemAvailable(sv, it.id, s.tags)) continue;
    row.push_back({&it, n});
  }
  // Counts are capped at 99 for the ordering. The stable sort keeps kItems order among ties.
  std::stable_sort(row.begin(), row.end(), [](const Entry& a, const Entry& b) { return std::min(99, a.n) < std::min(99, b.n); });
  QVariantList stockRow;
  for (const Entry& e : row) {
    stockRow.append(QVariantMap{{QStringLiteral("id"), fromView(e.item->id)}, {QStringLiteral("n"), e.n},
                                 {QStringLiteral("trend"), e.item->id == s.trend}});
  }

  shelf_.set(shelf);
  stockRow_.set(stockRow);
}

void DayBridge::refreshFlash() {
  const DaySession& s = *session_;
  // When there is no flash task, the model is cleared once and stays quiet after that.
  if (!s.flash) {
    if (!flash_.isEmpty()) {
      flash_.clear();
      flashKey_.clear();
      emit flashChanged();
    }
    return;
  }
  const Flash& f = *s.flash;
  const QString key = fromView(f.kind) + QLatin1Char('|') + fromView(f.item) + QLatin1Char('|') + QString::number(f.got) +
                      QLatin1Char('|') + QString::number(f.need);
  // frac is the time left as a fraction, and max is floored at 0.001 so the division never divides
  // by zero.
  const double frac = std::max(0.0, f.t / std::max(0.001, f.max));
  const bool hurry = f.t < 8;
  // The time bar moves every frame; the texts only when the change key does.
  if (key == flashKey_ && std::abs(flash_.value(QStringLiteral("frac")).toDouble() - frac) < 0.002 &&
      flash_.value(QStringLiteral("hurry")).toBool() == hurry) {
    return;
  }
  if (key != flashKey_) {
    flashKey_ = key;
    std::string task;
    // The item and combo kinds get their own texts, and every other kind uses the clean text.
    if (f.kind == "item") task = lookupText(host_.texts, "fl.item", {{"n", double(f.need)}, {"i", lookupText(host_.texts, "item." + std::string(f.item))}});
    else if (f.kind == "combo") task = lookupText(host_.texts, "fl.combo", {{"n", double(f.need)}});
    else task = lookupText(host_.texts, "fl.clean", {{"n", double(f.need)}});
    flash_[QStringLiteral("task")] = QString::fromStdString(task);
    flash_[QStringLiteral("count")] = QStringLiteral("%1/%2").arg(std::min(f.got, f.need)).arg(f.need);
  }
  flash_[QStringLiteral("frac")] = frac;
  flash_[QStringLiteral("hurry")] = hurry;
  emit flashChanged();
}

// Happening buttons, group cards and skill buttons: rewritten when any ring moves by a percent.
void DayBridge::refreshWidgets() {
  const DaySession& s = *session_;
  const GameSave& sv = *save();
  QVariantList haps, groups, skills;
  QString key;
  for (const Happening& h : s.haps) {
    if (h.done) continue;
    const HappeningKind* kind = findHappeningKind(h.k);
    // ring is the percentage of time left. For example, 3 of 12 s gives 25.
    const int ring = static_cast<int>(std::lround(std::max(0.0, h.t / std::max(0.001, h.max)) * 100));
    haps.append(QVariantMap{{QStringLiteral("id"), double(h.id)}, {QStringLiteral("k"), fromView(h.k)},
                            {QStringLiteral("icon"), kind ? fromView(kind->icon) : QString()},
                            {QStringLiteral("on"), kind ? (kind->on == HapOn::Cust ? "cust" : kind->on == HapOn::Room ? "room" : "lobby") : "lobby"},
                            {QStringLiteral("room"), fromView(h.room)}, {QStringLiteral("cid"), double(h.cid)},
                            {QStringLiteral("need"), h.need}, {QStringLiteral("taps"), h.taps}, {QStringLiteral("ring"), ring}});
    key += QStringLiteral("h%1:%2:%3").arg(h.id).arg(ring).arg(h.taps);
  }
  for (const Group& g : s.groups) {
    if (g.checked || g.done) continue;
    const Tour* tour = findTour(g.g);
    const double frac = std::max(0.0, g.t / std::max(0.001, g.max));
    const int ring = static_cast<int>(std::lround(frac * 100));
    groups.append(QVariantMap{{QStringLiteral("id"), double(g.id)}, {QStringLiteral("g"), fromView(g.g)},
                              {QStringLiteral("icon"), tour ? fromView(tour->icon) : QStringLiteral("👥")},
                              {QStringLiteral("scope"), !tour ? QString() : tour->scope == TourScope::Local ? QStringLiteral("local") : tour->scope == TourScope::Domestic ? QStringLiteral("domestic") : QStringLiteral("foreign")},
                              {QStringLiteral("n"), static_cast<int>(g.members.size())},
                              {QStringLiteral("ring"), ring}, {QStringLiteral("urgent"), frac < 0.35}});
    key += QStringLiteral("g%1:%2").arg(g.id).arg(ring);
  }
  for (const Skill& sk : kSkills) {
    // Skills appear once the story reaches their level.
    if (sk.story > sv.story) continue;
    // Each skill reads its own cooldown field, and any id other than clean or turbo reads feast.
    const double cd = sk.id == "clean" ? s.skillCd.clean : sk.id == "turbo" ? s.skillCd.turbo : s.skillCd.feast;
    // pct is the share of the cooldown still remaining. For example, 15 s left of 60 gives 25.
    const int pct = static_cast<int>(std::lround(std::max(0.0, cd) / sk.cd * 100));
    skills.append(QVariantMap{{QStringLiteral("id"), fromView(sk.id)}, {QStringLiteral("icon"), fromView(sk.icon)},
                              {QStringLiteral("cd"), pct}, {QStringLiteral("ready"), cd <= 0}});
    key += QStringLiteral("s%1").arg(pct);
  }
  // When no id, ring, tap count or percentage moved, the three lists are left untouched.
  if (key == widgetsKey_) return;
  widgetsKey_ = key;
  haps_.set(haps);
  groups_.set(groups);
  skills_.set(skills);
}

QVariantMap DayBridge::eventMap(const DayEvent& e) const {
  QVariantMap m{{kK, fromView(e.k)}};
  // Ids, text fields and gain are added only when set, while the flags and counts are always sent.
  if (e.cid) m[QStringLiteral("cid")] = double(e.cid);
  if (e.id) m[QStringLiteral("id")] = double(e.id);
  if (!e.room.empty()) m[QStringLiteral("room")] = fromView(e.room);
  if (!e.item.empty()) m[QStringLiteral("item")] = fromView(e.item);
  if (e.gain) m[QStringLiteral("gain")] = double(e.gain);
  m[QStringLiteral("combo")] = e.combo;
  m[QStringLiteral("auto")] = e.autoAct;
  m[QStringLiteral("n")] = e.n;
  m[QStringLiteral("first")] = e.first;
  m[QStringLiteral("ok")] = e.ok;
  m[QStringLiteral("late")] = e.late;
  m[QStringLiteral("trust")] = e.trust;
  m[QStringLiteral("left")] = e.left;
  if (!e.verdict.empty()) m[QStringLiteral("verdict")] = fromView(e.verdict);
  if (!e.p.empty()) m[QStringLiteral("p")] = fromView(e.p);
  if (!e.sup.empty()) m[QStringLiteral("sup")] = fromView(e.sup);
  if (e.i >= 0) m[QStringLiteral("i")] = e.i;
  if (e.target) m[QStringLiteral("target")] = double(e.target);
  if (!e.role.empty()) m[QStringLiteral("role")] = fromView(e.role);
  if (e.k == "group") {
    const Tour* tour = findTour(e.p);
    m[QStringLiteral("scope")] = !tour ? QString() : tour->scope == TourScope::Local ? QStringLiteral("local")
                                 : tour->scope == TourScope::Domestic ? QStringLiteral("domestic") : QStringLiteral("foreign");
    m[QStringLiteral("icon")] = tour ? fromView(tour->icon) : QStringLiteral("👥");
    // The check-in hint: only for a record that has never had a group, on a day with just this one.
    const DaySession& s = *session_;
    // The hint shows only when the save has no tours, no further groups are planned and this is
    // the only group of the day.
    m[QStringLiteral("hint")] = save()->tours.empty() && s.groupPlan.empty() && s.groups.size() == 1;
  }
  return m;
}

// The trophy toast of a direct unlock: "Achievement Unlocked · title (+reward)".
QVariantMap DayBridge::achievementEvent(std::string_view id) const {
  return {{kK, QStringLiteral("ach")}, {QStringLiteral("id"), fromView(id)}, {QStringLiteral("text"), trophyText(host_.texts, id)}};
}

// ---- taps ----------------------------------------------------------------------------------------

bool DayBridge::serve(double guestId) {
  // The tap methods return false, or the inactive answer, when active() is false.
  if (!active()) return false;
  return pirel::serve(*save(), *session_, static_cast<Id>(guestId), false);
}

bool DayBridge::cleanStain(const QString& room, double spot) {
  if (!active()) return false;
  return pirel::cleanStain(*save(), *session_, room.toStdString(), static_cast<Id>(spot), false);
}

bool DayBridge::catchPest(const QString& room, double pest) {
  if (!active()) return false;
  const std::string id = room.toStdString();
  return pirel::catchPest(*session_, id, static_cast<Id>(pest), false);
}

QString DayBridge::fixTemperature(const QString& room) {
  if (!active()) return QStringLiteral("fine");
  const std::string id = room.toStdString();
  // The answer is "ok" when the engine fixed the room, "broken" when a broken boiler keeps a
  // heated room out of its band, and "fine" otherwise.
  if (pirel::fixTemperature(*session_, id)) return QStringLiteral("ok");
  const RoomState* r = findRoomState(*session_, id);
  if (r && session_->broken && r->def->heated && !inBand(*r)) return QStringLiteral("broken");
  return QStringLiteral("fine");
}

bool DayBridge::changeSetPoint(const QString& room, int delta) {
  if (!session_) return false;
  const bool ok = pirel::changeSetPoint(*save(), *session_, room.toStdString(), delta);
  // The rooms model is refreshed at once because frame refreshes it only on engine steps.
  if (ok) rooms_.refresh(*session_);
  return ok;
}

QVariantMap DayBridge::roomInfo(const QString& room) const {
  if (!session_) return {};
  const RoomState* r = findRoomState(*session_, room.toStdString());
  if (!r) return {};
  const RoomDrift drift = roomDrift(*session_, *r);
  QStringList types;
  for (const GuestType& gt : kGuestTypes) {
    if (std::find(gt.rooms.begin(), gt.rooms.end(), r->id) != gt.rooms.end()) types.append(tx("cust." + std::string(gt.id)));
  }
  return {{QStringLiteral("id"), room},
          {QStringLiteral("lo"), r->def->lo},
          {QStringLiteral("hi"), r->def->hi},
          {QStringLiteral("slots"), static_cast<int>(r->slots.size())},
          {QStringLiteral("set"), r->set},
          {QStringLiteral("why"), QString::fromUtf8(drift.why.data(), static_cast<qsizetype>(drift.why.size()))},
          {QStringLiteral("aim"), drift.target},
          {QStringLiteral("types"), types.join(QStringLiteral(" · "))}};
}

QString DayBridge::startWash() {
  if (!active()) return QStringLiteral("empty");
  if (pirel::startWash(*session_)) return QStringLiteral("ok");
  // A refused wash reports "busy" while a wash is running and "empty" otherwise.
  return session_->washT > 0 ? QStringLiteral("busy") : QStringLiteral("empty");
}

QString DayBridge::boilerTap(double nowMs) {
  if (!active()) return QStringLiteral("none");
  // Only taps within the last 2.5 s are kept, with nowMs coming from the caller.
  std::erase_if(boilerTaps_, [&](double t) { return nowMs - t > 2500; });
  boilerTaps_.push_back(nowMs);
  const DaySession& s = *session_;
  // Ten taps within 2.5 s on a working boiler give "egg" and restart the count. A working boiler
  // above 75 answers "ok". Repeat taps on a working boiler give "none". Only a first tap on a low
  // boiler, or any tap on a broken one, opens the game.
  if (!s.broken && boilerTaps_.size() >= 10) {
    boilerTaps_.clear();
    return QStringLiteral("egg");
  }
  if (!s.broken && s.boiler > 75) return QStringLiteral("ok");
  if (!s.broken && boilerTaps_.size() > 1) return QStringLiteral("none");
  return QStringLiteral("game");
}

int DayBridge::repairBoiler(int hits) {
  if (!session_) return 0;
  // hits is clamped to 0 to 3. The HUD is forced because it shows the boiler's state.
  const int added = pirel::repairBoiler(*session_, std::clamp(hits, 0, 3));
  refreshHud(true);
  return added;
}

bool DayBridge::skillReady(const QString& id) const {
  return session_ && pirel::skillReady(*save(), *session_, id.toStdString());
}

int DayBridge::useSkill(const QString& id) {
  if (!active()) return -1;
  return pirel::useSkill(*save(), *session_, id.toStdString());
}

bool DayBridge::tapHappening(double id) {
  if (!active()) return false;
  return pirel::tapHappening(*save(), *session_, static_cast<Id>(id)) != nullptr;
}

bool DayBridge::checkInGroup(double id) {
  if (!active()) return false;
  return pirel::checkInGroup(*save(), *session_, static_cast<Id>(id));
}

double DayBridge::dropReward(const QString& kind, int value) {
  if (!active()) return -1;
  const auto got = pirel::dropReward(*save(), *session_, kind.toStdString(), value);
  // −1 means nothing was granted.
  return got ? static_cast<double>(*got) : -1;
}

QVariantList DayBridge::snackRows() const {
  QVariantList out;
  if (!session_) return out;
  const GameSave& sv = *save();
  const int cap = stockCap(sv);
  for (const Item& it : kItems) {
    const bool avail = itemAvailable(sv, it.id, session_->tags);
    // Unavailable seasonal and menu goods are hidden, and other goods are listed with avail set to
    // false.
    if (!avail && (it.avail == ItemAvail::Season || it.avail == ItemAvail::Menu)) continue;
    const int n = stockOf(sv, it.id);
    out.append(QVariantMap{{QStringLiteral("id"), fromView(it.id)}, {QStringLiteral("n"), n}, {QStringLiteral("cap"), cap},
                           {QStringLiteral("price"), it.price}, {QStringLiteral("pack"), it.pack},
                           {QStringLiteral("cost"), it.packCost}, {QStringLiteral("avail"), avail},
                           {QStringLiteral("full"), n >= cap}});
  }
  return out;
}

QVariantList DayBridge::gameButtons() const {
  QVariantList out;
  const double t = session_ ? session_->t : 0;
  for (std::size_t i = 0; i < kGames.size(); ++i) {
    out.append(QVariantMap{{QStringLiteral("id"), fromView(kGames[i])},
                           {QStringLiteral("wait"), std::max(0, static_cast<int>(std::ceil(ready_[i] - t)))}});
  }
  return out;
}

QString DayBridge::buy(const QString& item) {
  if (!session_) return QStringLiteral("refused");
  switch (buySnackPack(*save(), *session_, item.toStdString())) {
    case SnackBuy::Ok:
      refreshHud(true);
      return QStringLiteral("ok");
    case SnackBuy::NoMoney: return QStringLiteral("money");
    case SnackBuy::Refused: break;
  }
  return QStringLiteral("refused");
}

void DayBridge::gameStarted(const QString& game) {
  const int i = gameIndex(game);
  // After a game starts, the same game stays unavailable for 22 s of day clock.
  if (i >= 0 && session_) ready_[i] = session_->t + 22;
}

void DayBridge::addReward(const QString& item, int n) {
  GameSave* sv = save();
  // Rewards are added even without a day. The HUD is refreshed only when a session exists.
  if (!sv || n <= 0) return;
  addStock(*sv, item.toStdString(), n);
  if (session_) refreshHud(true);
}

int DayBridge::stockRoom(const QString& item) const {
  const GameSave* sv = save();
  return sv ? pirel::stockRoom(*sv, item.toStdString()) : 0;
}

void DayBridge::closeForToday() {
  if (session_) pirel::closeForToday(*session_);
}

bool DayBridge::closingEarly() const { return session_ && pirel::closingEarly(*session_); }

void DayBridge::stage(const QString& what) {
  if (!session_) return;
  DaySession& s = *session_;
  GameSave& sv = *save();
  if (what == QLatin1String("busy") || what == QLatin1String("night")) {
    // "busy" and "night" fast-forward the day in 0.1 s steps with an expert bot, to 45 % or 86 %
    // of its length, discarding the events on the way.
    Bot bot = makeBot(BotLevel::Expert, 11);
    const double until = what == QLatin1String("night") ? 0.86 * s.len : 0.45 * s.len;
    while (s.t < until && !s.ended) {
      stepDay(sv, s, 0.1);
      botAct(bot, sv, s, 0.1);
      s.events.clear();
    }
  } else if (what == QLatin1String("fever")) {
    s.feverT = kFeverTime * 0.8;
    s.fever = 100;
    s.combo = 12;
  } else if (what == QLatin1String("broken")) {
    s.broken = true;
    s.boiler = 0;
  } else if (what == QLatin1String("hell")) {
    s.hell = "coldwave";
    // A hell day changes the fixed look, so it is rebuilt and QML is told.
    buildLook();
    emit activeChanged();
  }
  // Let the figures walk to where the staged state puts them.
  for (int i = 0; i < 80; ++i) crowd_.update(s, 0.1, true);
  rooms_.refresh(s);
  refreshHud(true);
  refreshFlash();
  refreshWidgets();
}

void DayBridge::setBox(const QString& name, double x, double y, double w, double h) {
  crowd_.setBox(name.toStdString(), QRectF(x, y, w, h));
}

void DayBridge::setView(double scrollY, double visibleH, double layerW, double windowH) {
  crowd_.setView(scrollY, visibleH, layerW, windowH);
}

void DayBridge::placeBoxes(QQuickItem* layer, QQuickItem* lobby, QQuickItem* floors, const QVariantMap& buttons) {
  if (!layer) return;
  // in maps an item's own rectangle into the layer's coordinates.
  const auto in = [layer](const QQuickItem* item) { return item->mapRectToItem(layer, QRectF(QPointF(), item->size())); };
  if (lobby) crowd_.setBox("lobby", in(lobby));
  // A room tile is an item with a room id; nothing inside one is searched.
  std::vector<QRectF> heads;
  std::vector<QQuickItem*> open;
  if (floors) open.push_back(floors);
  // This is a depth-first walk. An item carrying a roomId is a tile: it is recorded and not
  // descended into. Invisible tiles get no new box.
  while (!open.empty()) {
    QQuickItem* item = open.back();
    open.pop_back();
    for (QQuickItem* child : item->childItems()) {
      const QVariant room = child->property("roomId");
      if (!room.isValid()) {
        open.push_back(child);
        continue;
      }
      if (!child->isVisible()) continue;
      const QRectF r = in(child);
      crowd_.setBox(room.toString().toStdString(), r);
      // Each tile's head is its top strip, kTileHead high.
      heads.emplace_back(r.x(), r.y(), r.width(), crowd::kTileHead);
    }
  }
  // The lobby's snack shelf counts its stock: names and speech stay off its goods as off the rooms'
  // names (the goods themselves, not the corner they wrap in, where the staff stand).
  if (lobby) {
    // Only visible shelf children named "shelf-it" count as heads.
    if (auto* shelf = lobby->property("shelfItem").value<QQuickItem*>(); shelf && shelf->isVisible()) {
      for (QQuickItem* good : shelf->childItems()) {
        if (good->isVisible() && good->objectName() == QLatin1String("shelf-it")) heads.push_back(in(good));
      }
    }
  }
  crowd_.setTileHeads(std::move(heads));
  // The bar lies below the scene: its boxes are kept inside the layer, where the crowd walks.
  for (auto it = buttons.cbegin(); it != buttons.cend(); ++it) {
    const auto* button = it.value().value<QQuickItem*>();
    if (!button) continue;
    const QRectF r = in(button);
    // Each button's box is 40 high, and its top is kept at most 40 above the layer's bottom. For
    // example, with a layer 800 high, a button at y 830 becomes a box from 760 to 800.
    crowd_.setBox(it.key().toStdString(), QRectF(r.x(), std::min(r.y(), layer->height() - 40), r.width(), 40));
  }
}

void DayBridge::sendStaff(const QString& id, const QString& box) { crowd_.sendStaff(id, box); }

}  // namespace pirel::app
