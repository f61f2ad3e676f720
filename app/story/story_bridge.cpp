/*
 * Backs the QML `Story` singleton by handing each morning step, scene query and ledger query to
 * the engine's rules for the host's current record. Every method first checks `host_.app.save` and
 * answers empty, zero, -1 or false when no record is loaded. Methods that change the record end in
 * `saved`, which writes it through the game bridge and emits `saveChanged`. The constructor ties
 * that signal to `changed`, so the `story` and `cardsHeld` properties refresh after any save
 * through the game bridge, including ones made elsewhere. Ids that arrive from QML as strings are
 * matched against small fixed tables to reach engine enums and option pictures.
 */
#include "app/story/story_bridge.hpp"

#include <array>
#include <string_view>

#include "app/bridge/game_bridge.hpp"
#include "app/bridge/texts_bridge.hpp"
#include "app/host/host.hpp"
#include "engine/meta/closed_day.hpp"
#include "engine/meta/special_days.hpp"
#include "engine/record/progression.hpp"
#include "engine/story/regulars.hpp"
#include "engine/story/story.hpp"

namespace pirel::app {

namespace {

// Uses the view's explicit length, so the view need not end in a null character.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

struct Answer {
  StrikeAnswer answer;
  std::string_view id;
};
// The one mapping between strike answers and the ids QML uses. `strike` goes through it to list
// options, and `answerStrike` goes back through it, so an id missing here is refused.
constexpr std::array<Answer, 3> kAnswers{{{StrikeAnswer::Bonus, "bonus"}, {StrikeAnswer::Rest, "rest"}, {StrikeAnswer::Hold, "hold"}}};

// The picture on each option of the two story choices.
struct OptionImage {
  std::string_view id;
  std::string_view image;
};
constexpr std::array<OptionImage, 6> kOptionImages{{
    {"family", "room_kids"}, {"night", "room_sleep"}, {"local", "room_outdoor"},
    {"solo", "end_solo"},    {"coop", "end_coop"},    {"renew", "end_renew"},
}};

// A linear search. An id with no entry gives an empty view, which `choiceOptions` turns into an
// empty image string.
std::string_view optionImage(std::string_view id) {
  for (const auto& o : kOptionImages) {
    if (o.id == id) return o.image;
  }
  return {};
}

}  // namespace

StoryBridge::StoryBridge(Host& host, QObject* parent) : QObject(parent), host_(host) {
  // Any save through the game bridge re-notifies this bridge's properties, not only saves made by
  // this bridge.
  connect(&host_.game(), &GameBridge::saveChanged, this, &StoryBridge::changed);
}

StoryBridge* StoryBridge::create(QQmlEngine*, QJSEngine*) { return new StoryBridge(*Host::current()); }

int StoryBridge::story() const { return host_.app.save ? host_.app.save->story : -1; }

int StoryBridge::cardsHeld() const { return host_.app.save ? static_cast<int>(host_.app.save->cards.size()) : 0; }

// Writes the record first, then emits `saveChanged`, which the constructor's connection turns into
// this bridge's `changed`.
void StoryBridge::saved() {
  host_.game().saveGame();
  emit host_.game().saveChanged();
}

void StoryBridge::openRooms() {
  if (!host_.app.save) return;
  beginDayRooms(*host_.app.save);
  saved();
}

bool StoryBridge::closedDayDue() const { return host_.app.save && pirel::closedDayDue(*host_.app.save); }

QVariantMap StoryBridge::runClosedDay() {
  // Returns an empty map when no closed day is due, so a call that did nothing can be told apart
  // from one that ran. The record is saved before the result map is built.
  if (!host_.app.save || !pirel::closedDayDue(*host_.app.save)) return {};
  const ClosedDayResult r = pirel::runClosedDay(*host_.app.save);
  saved();
  QVariantMap out{{QStringLiteral("k"), r.k},
                  {QStringLiteral("m"), kClosedDays},
                  {QStringLiteral("charge"), static_cast<double>(r.charge)},
                  {QStringLiteral("left"), r.left}};
  // `seasonEnd` is present only when the closed day's league step ended a season; otherwise the
  // key is absent.
  if (r.league && r.league->end) {
    const SeasonEnd& e = *r.league->end;
    out.insert(QStringLiteral("seasonEnd"), QVariantMap{{QStringLiteral("rank"), e.rank},
                                                         {QStringLiteral("from"), e.from},
                                                         {QStringLiteral("to"), e.to},
                                                         {QStringLiteral("prize"), static_cast<double>(e.prize)},
                                                         {QStringLiteral("crown"), e.crown}});
  }
  return out;
}

double StoryBridge::settleMissions() {
  if (!host_.app.save) return 0;
  const auto paid = beginDayMissions(*host_.app.save);
  saved();
  return static_cast<double>(paid);
}

int StoryBridge::takeCover() {
  if (!host_.app.save) return 0;
  const auto ch = coverDue(*host_.app.save, lastCoverStory_);
  // Nothing is saved here. The shown cover lives only in `lastCoverStory_`, so it is forgotten
  // when the program restarts.
  if (!ch) return 0;
  lastCoverStory_ = host_.app.save->story;
  return *ch;
}

namespace {

// The face falls back to the speaker's portrait when the line names none. The name comes from the
// text table when `nameKey` is set, otherwise from the line's literal name only when `nameGiven`
// is true; in any other case the map has no `name` key.
QVariantMap lineMap(const SceneLine& l, const TextState& texts, const TextParams& params, bool nameGiven) {
  QVariantMap m{{QStringLiteral("who"), qs(l.who)},
                {QStringLiteral("text"), qs(lookupText(texts, l.key, params))},
                {QStringLiteral("face"), l.face.empty() ? qs(speakerPortrait(l.who)) : qs(l.face)}};
  if (!l.nameKey.empty()) m.insert(QStringLiteral("name"), qs(lookupText(texts, l.nameKey)));
  else if (nameGiven) m.insert(QStringLiteral("name"), qs(l.name));
  return m;
}

}  // namespace

QVariantList StoryBridge::storyLines(int s) const {
  QVariantList out;
  // The scene names the goal in force, so a day played again after a miss asks for the eased goal.
  const TextParams params = host_.app.save ? sceneParams(host_.texts, *host_.app.save, s) : TextParams{};
  for (const auto& l : pirel::storyLines(s)) out.append(lineMap(l, host_.texts, params, false));
  return out;
}

QVariantList StoryBridge::episodeLines(const QString& regular, int episode) const {
  const std::string owner = host_.app.save ? host_.app.save->name : std::string();
  QVariantList out;
  // The owner answers under their own name, or under none when the name is empty.
  for (const auto& l : pirel::episodeLines(regular.toStdString(), episode, owner)) {
    // Only the player's own lines carry a literal name; every other speaker relies on `nameKey` or
    // shows no name.
    out.append(lineMap(l, host_.texts, {}, l.who == "player"));
  }
  return out;
}

QString StoryBridge::portrait(const QString& who) const { return qs(speakerPortrait(who.toStdString())); }

QString StoryBridge::choiceDue() const {
  if (!host_.app.save) return {};
  const auto c = pirel::choiceDue(*host_.app.save);
  return c ? qs(*c) : QString();
}

QVariantList StoryBridge::choiceOptions(const QString& choice) const {
  QVariantList out;
  // A generic lambda, so the same loop serves both `kDirections` and `kEndings`.
  const auto add = [&](const auto& ids) {
    for (const auto id : ids) {
      out.append(QVariantMap{{QStringLiteral("id"), qs(id)}, {QStringLiteral("image"), qs(optionImage(id))}});
    }
  };
  // Any other choice id gives an empty list.
  if (choice == QLatin1String("dir")) add(kDirections);
  else if (choice == QLatin1String("end")) add(kEndings);
  return out;
}

bool StoryBridge::choose(const QString& choice, const QString& option) {
  if (!host_.app.save || !applyChoice(*host_.app.save, choice.toStdString(), option.toStdString())) return false;
  saved();
  return true;
}

bool StoryBridge::strikeDue() const { return host_.app.save && pirel::strikeDue(*host_.app.save); }

QVariantMap StoryBridge::strike() const {
  if (!host_.app.save) return {};
  const GameSave& s = *host_.app.save;
  // The same `strikers` list feeds both `who` and the bonus cost, so the cost shown matches the
  // staff shown.
  const auto strikers = tiredStaff(s);
  QStringList who;
  for (const auto& id : strikers) who.append(QString::fromStdString(id));
  QStringList options;
  // Options keep the engine's order. An engine answer with no entry in `kAnswers` is left out.
  for (const StrikeAnswer a : strikeOptions(s)) {
    for (const auto& known : kAnswers) {
      if (known.answer == a) options.append(qs(known.id));
    }
  }
  return {{QStringLiteral("who"), who},
          {QStringLiteral("cost"), static_cast<double>(strikeBonusCost(s, strikers))},
          {QStringLiteral("options"), options}};
}

// An unknown id falls through to false without touching the record; only an answer the engine
// accepts is saved.
bool StoryBridge::answerStrike(const QString& answer) {
  if (!host_.app.save) return false;
  for (const auto& known : kAnswers) {
    if (answer != qs(known.id)) continue;
    if (!pirel::answerStrike(*host_.app.save, known.answer)) return false;
    saved();
    return true;
  }
  return false;
}

QVariantList StoryBridge::ledger() const {
  QVariantList out;
  // Without a record every card reads not held, but all cards are still listed.
  for (const LedgerCard& c : kLedgerCards) {
    out.append(QVariantMap{{QStringLiteral("n"), c.n},
                           {QStringLiteral("held"), host_.app.save && hasCard(*host_.app.save, c.n)},
                           {QStringLiteral("hidden"), c.hidden},
                           {QStringLiteral("image"), qs(c.image)}});
  }
  return out;
}

// Emits `saveChanged` without calling `saved`, so the staged cards are changed only in memory. Any
// id other than "ledger" only re-notifies.
void StoryBridge::stage(const QString& what) {
  if (!host_.app.save) return;
  GameSave& s = *host_.app.save;
  if (what == QLatin1String("ledger")) {
    s.cards.clear();
    for (const int n : {1, 2, 3, 4, 5, 8, 12, 17, 20}) addCard(s, n);
  }
  emit host_.game().saveChanged();
}

}  // namespace pirel::app
