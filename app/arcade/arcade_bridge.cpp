/*
 * Builds the maps the QML arcade screens read: the sheet of every game from the loaded save and
 * the text table, one game's heads, a result's star grade, and the outcome of a finished play.
 * Pressing runs recordArcadePlay inside purchaseDoor, then adds the reward and a toast line to
 * what the door returned. stage replaces the host's save with a made-up one and announces it
 * through saveChanged; advanceClock wraps the host's monotonic clock. All words come from
 * lookupText on the host's texts.
 */
#include "app/arcade/arcade_bridge.hpp"

#include <algorithm>

#include "app/bridge/game_bridge.hpp"
#include "app/host/host.hpp"
#include "app/shop/purchase_door.hpp"
// The day's room state has a field named `slots`, which Qt defines as a keyword macro; this source
// declares no Qt slots.
#undef slots
#include "engine/arcade/plays.hpp"
#include "engine/arcade/press.hpp"
#include "engine/arcade/table.hpp"
#include "engine/day/plan.hpp"
#include "engine/text/texts.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::app {

namespace {

// Copies the view's bytes by its size, so a view with no terminating null still converts whole.
QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }

}  // namespace

ArcadeBridge::ArcadeBridge(Host& host, QObject* parent) : QObject(parent), host_(host) {}

ArcadeBridge* ArcadeBridge::create(QQmlEngine*, QJSEngine*) { return new ArcadeBridge(*Host::current()); }

QString ArcadeBridge::starsText(int grade) const {
  // Out-of-range grades are pinned to 0..3, so 2 gives "★★☆", 5 gives "★★★" and -1 gives "☆☆☆".
  const int g = std::clamp(grade, 0, 3);
  return QString(QStringLiteral("★")).repeated(g) + QString(QStringLiteral("☆")).repeated(3 - g);
}

QVariantMap ArcadeBridge::sheet() const {
  // With no save loaded the screen gets an empty map rather than zero counts.
  if (!host_.app.save) return {};
  const GameSave& s = *host_.app.save;
  const int left = arcadePlaysLeft(s);
  const int stars = arcadeStarTotal(s);
  // The counts stay with their words when the line wraps ("Today's rewards" never leaves "6/6" alone
  // on the next line): no-break spaces inside each part.
  const auto unbroken = [](std::string text) {
    std::string out;
    // Only the ASCII space byte is replaced, by the two UTF-8 bytes of U+00A0; bytes of multibyte
    // characters such as ★ are never 0x20, so they pass through intact.
    for (const char c : text) out += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    return out;
  };
  const std::string sub = lookupText(host_.texts, "arc.sub") + " · " + unbroken("★ " + std::to_string(stars) + "/" + std::to_string(kArcadeMaxStars)) +
                          " · " + unbroken(lookupText(host_.texts, "arc.left", {{"n", double(left)}, {"m", double(kArcadePlaysPerDay)}}));
  QVariantList games;
  for (const ArcadeGame& g : kArcadeTable) {
    const std::string id(g.id);
    const bool open = arcadeGameOpen(s, g.id);
    const std::optional<int> best = arcadeBest(s, g.id);
    games.append(QVariantMap{
        {QStringLiteral("id"), fromView(g.id)},
        {QStringLiteral("icon"), fromView(g.icon)},
        {QStringLiteral("open"), open},
        {QStringLiteral("title"), open ? QString::fromStdString(lookupText(host_.texts, "arc." + id + ".t")) : QStringLiteral("???")},
        {QStringLiteral("best"), best.value_or(-1)},
        {QStringLiteral("stars"), open ? starsText(best.value_or(0)) : QString::fromStdString(lookupText(host_.texts, "arc.soon"))}});
  }
  return {{QStringLiteral("head"), QString::fromStdString(lookupText(host_.texts, "arc.title"))},
          {QStringLiteral("sub"), QString::fromStdString(sub)},
          {QStringLiteral("stars"), stars},
          {QStringLiteral("playsLeft"), left},
          {QStringLiteral("games"), games}};
}

QVariantMap ArcadeBridge::game(const QString& id) const {
  const ArcadeGame* g = findArcadeGame(id.toStdString());
  // Unknown ids give an empty map; a found game returns the id as the caller wrote it.
  if (!g) return {};
  const std::string key = "arc." + std::string(g->id);
  return {{QStringLiteral("id"), id},
          {QStringLiteral("icon"), fromView(g->icon)},
          {QStringLiteral("title"), QString::fromStdString(lookupText(host_.texts, key + ".t"))},
          {QStringLiteral("help"), QString::fromStdString(lookupText(host_.texts, key + ".h"))},
          {QStringLiteral("service"), g->service}};
}

int ArcadeBridge::grade(const QString& id, double value) const {
  const ArcadeGame* g = findArcadeGame(id.toStdString());
  // An unknown id grades 0 rather than failing.
  return g ? starGrade(value, *g) : 0;
}

QVariantMap ArcadeBridge::press(const QString& id, int grade) {
  ArcadePress done;
  // The lambda keeps the whole ArcadePress in `done` and hands the door only its result, so reward
  // and toast below read what the play recorded.
  QVariantMap out = purchaseDoor(host_, [&](GameSave& s, PurchaseGuard&, double) {
    done = recordArcadePlay(s, id.toStdString(), grade);
    return done.result;
  });
  // The reward is written even when it is 0; the toast repeats ★ by the grade the caller passed,
  // without the clamp starsText applies.
  out[QStringLiteral("reward")] = static_cast<double>(done.reward);
  // "★★ +3,000": what the play paid; nothing to say for an unpaid one.
  out[QStringLiteral("toast")] = done.reward > 0 ? QString(QStringLiteral("★")).repeated(grade) + QStringLiteral(" +") +
                                                       QString::fromStdString(moneyText(host_.texts, static_cast<double>(done.reward)))
                                                 : QString();
  return out;
}

void ArcadeBridge::stage(const QString& which) {
  // Each stage builds a fresh save, keeping only the loaded player's name when there is one.
  GameSave s = newGameSave(host_.app.save ? host_.app.save->name : "Milo", host_.texts.code, wallClockMs());
  s.seenTut = true;
  s.money = 184500;
  // Only "day1" picks the first-day record; any other value stages the mid-game one.
  if (which == QLatin1String("day1")) {
    s.day = 1;
  } else {
    s.story = 8;
    s.day = 9;
    // Best grades per game on the 0..3 scale that sheet turns into stars.
    s.arc.best = {{"valve", 3}, {"egg", 2}, {"sikhye", 1}, {"peel", 3}, {"match", 2}, {"locker", 0}, {"order", 1}, {"rhythm", 2}};
    s.arc.day = "d9";
    s.arc.plays = 2;
  }
  // Rooms are opened on the staged copy before it replaces the host's save, and saveChanged then
  // tells listeners to reread it.
  openUnlockedRooms(s);
  host_.app.save = s;
  emit host_.game().saveChanged();
}

void ArcadeBridge::advanceClock(double ms) {
  // Each call wraps the previous clock, so shifts add up: two calls of 1000 put every later
  // reading 2000 ms ahead. The old function is captured by value, so the wrapper never calls
  // itself.
  host_.monotonicClock = [before = host_.monotonicClock, ms] { return before() + ms; };
}

}  // namespace pirel::app
