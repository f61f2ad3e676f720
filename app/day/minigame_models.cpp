/*
 * Each QML game model holds one engine game value and passes QML calls on to the engine's free
 * functions. A press or tap is first recorded through received(), then the engine acts, then
 * changed() tells bindings to read the properties again. All four models share GameModelBase. Its
 * Mulberry32 is seeded from the current epoch milliseconds, cut to 32 bits. draw() hands the
 * engine a callable that pulls from that one generator, and engine results come back to QML as
 * small ints or strings.
 */
#include "app/day/minigame_models.hpp"

#include <QDateTime>
#include <QVariantMap>

namespace pirel::app {

// The seed is the clock's milliseconds, so two models made in the same millisecond draw the same
// numbers.
GameModelBase::GameModelBase(QObject* parent)
    : QObject(parent), rng_(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())) {}

Draw GameModelBase::draw() {
  // The lambda captures this, so a Draw must not be used after its model is gone; each call takes
  // the next value from rng_.
  return [this] { return rng_.next(); };
}

void GameModelBase::received(const QString& input) {
  // In every caller this runs before the engine call, so inputReceived fires ahead of that input's
  // changed().
  lastInput_ = input;
  emit inputReceived();
}

ValveModel::ValveModel(QObject* parent) : GameModelBase(parent), g_(newValveGame(draw())) {}

void ValveModel::step(double dt) {
  stepValve(g_, dt, draw());
  emit changed();
}

int ValveModel::tap() {
  received(QStringLiteral("tap"));
  const auto hit = tapValve(g_);
  emit changed();
  // tapValve gives an optional bool: empty maps to -1, true to 1, false to 0.
  return hit ? (*hit ? 1 : 0) : -1;
}

EggModel::EggModel(QObject* parent) : GameModelBase(parent), g_(newEggGame(draw())) {}

QVariantMap EggModel::egg(int i, int) const {
  // An index outside 0..count-1 gives an empty map rather than reading past the eggs.
  if (i < 0 || i >= count()) return {};
  const Egg& e = g_.eggs[static_cast<std::size_t>(i)];
  const Rgb c = eggColour(e);
  // Any state other than Grill, Picked or Wasted is reported as "burnt".
  const char* state = e.state == EggState::Grill ? "grill" : e.state == EggState::Picked ? "picked"
                    : e.state == EggState::Wasted ? "wasted" : "burnt";
  // ready is true only for an egg still on the grill.
  return {{QStringLiteral("state"), QString::fromLatin1(state)},
          {QStringLiteral("ready"), e.state == EggState::Grill && eggReady(e)},
          {QStringLiteral("gold"), e.gold},
          {QStringLiteral("colour"), QStringLiteral("#%1%2%3").arg(c.r, 2, 16, QLatin1Char('0')).arg(c.g, 2, 16, QLatin1Char('0')).arg(c.b, 2, 16, QLatin1Char('0'))}};
}

int EggModel::step(double dt) {
  const auto burnt = stepEggs(g_, dt);
  // frame_ rises on every step and tap, so bindings on egg(i, frame) read again while count stays
  // fixed.
  ++frame_;
  emit changed();
  return static_cast<int>(burnt.size());
}

QString EggModel::tap(int i) {
  received(QStringLiteral("tap %1").arg(i));
  const EggState s = tapEgg(g_, i);
  ++frame_;
  emit changed();
  // Any other resulting state, Grill or Burnt, gives an empty string.
  return s == EggState::Picked ? QStringLiteral("picked") : s == EggState::Wasted ? QStringLiteral("wasted") : QString();
}

SikhyeModel::SikhyeModel(QObject* parent) : GameModelBase(parent), g_(newSikhyeGame(draw())) {}

int SikhyeModel::step(double dt) {
  const auto points = stepSikhye(g_, dt, draw());
  emit changed();
  // An empty optional, meaning no pour ended, becomes -1.
  return points ? *points : -1;
}

bool SikhyeModel::press() {
  received(QStringLiteral("press"));
  const bool ok = startPour(g_);
  emit changed();
  return ok;
}

int SikhyeModel::release() {
  received(QStringLiteral("release"));
  const auto points = endPour(g_);
  emit changed();
  return points ? *points : -1;
}

TowelModel::TowelModel(QObject* parent) : GameModelBase(parent) {}

QString TowelModel::phase() const {
  switch (g_.phase) {
    case TowelPhase::Idle: return QStringLiteral("idle");
    case TowelPhase::Show: return QStringLiteral("show");
    case TowelPhase::Input: return QStringLiteral("input");
    case TowelPhase::End: return QStringLiteral("end");
  }
  // Reached only if phase holds a value outside the four enumerators.
  return {};
}

QVariantList TowelModel::sequence() const {
  QVariantList out;
  for (Arrow a : g_.seq) out.append(static_cast<int>(a));
  return out;
}

void TowelModel::showNext() {
  showNextSequence(g_, draw());
  emit changed();
}

void TowelModel::beginInput() {
  pirel::beginInput(g_);
  emit changed();
}

QString TowelModel::tap(int arrow) {
  received(QStringLiteral("tap %1").arg(arrow));
  bool secretNow = false;
  // The arrow is clamped to 0..3 before the cast, so -1 taps up and 7 taps left instead of forming
  // an Arrow outside the enum.
  const TowelTap r = tapTowel(g_, static_cast<Arrow>(std::clamp(arrow, 0, 3)), secretNow);
  // secret is emitted before changed, and only when tapTowel set the flag during this tap.
  if (secretNow) emit secret();
  emit changed();
  switch (r) {
    case TowelTap::Lit: return QStringLiteral("lit");
    case TowelTap::Ignored: return QStringLiteral("ignored");
    case TowelTap::Wrong: return QStringLiteral("wrong");
    case TowelTap::Right: return QStringLiteral("right");
    case TowelTap::SequenceDone: return QStringLiteral("sequence");
    case TowelTap::AllDone: return QStringLiteral("all");
  }
  return {};
}

}  // namespace pirel::app
