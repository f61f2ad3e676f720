/*
 * Runs one play of an arcade game for QML: it builds the engine model at start, measures the
 * countdown against the host's monotonic clock, and after each frame or accepted input republishes
 * the model's view as a QVariantMap along with the cues it queued. The game id is set first and
 * frozen once play starts; finished fires once, at the first publish that finds a grade.
 */
#include "app/arcade/arcade_session.hpp"

#include <algorithm>

#include <QRandomGenerator>
#include <QVariantList>

#include "app/host/host.hpp"

namespace pirel::app {

namespace {

// Turns the model's JSON view into Qt values recursively; every number, integer or not, becomes a
// double, and null or any unlisted type becomes an invalid QVariant.
QVariant toVariant(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::object: {
      QVariantMap m;
      for (const auto& [k, v] : j.items()) m.insert(QString::fromStdString(k), toVariant(v));
      return m;
    }
    case nlohmann::json::value_t::array: {
      QVariantList l;
      l.reserve(static_cast<qsizetype>(j.size()));
      for (const auto& v : j) l.append(toVariant(v));
      return l;
    }
    case nlohmann::json::value_t::string: return QString::fromStdString(j.get<std::string>());
    case nlohmann::json::value_t::boolean: return j.get<bool>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return j.get<double>();
    case nlohmann::json::value_t::number_float: return j.get<double>();
    default: return {};
  }
}

QVariantMap cueMap(const ArcadeCue& c) {
  QVariantList vibrate;
  for (int ms : c.vibrate) vibrate.append(ms);
  return {{QStringLiteral("sound"), QString::fromStdString(c.sound)},
          {QStringLiteral("level"), c.level},
          {QStringLiteral("fx"), QString::fromStdString(c.fx)},
          {QStringLiteral("count"), c.count},
          {QStringLiteral("at"), c.at},
          {QStringLiteral("text"), QString::fromStdString(c.text)},
          {QStringLiteral("literal"), c.literal},
          {QStringLiteral("textKind"), QString::fromStdString(c.textKind)},
          {QStringLiteral("vibrate"), vibrate}};
}

}  // namespace

// host_ may be null when no host exists; nowMs then falls back to monotonicMs.
ArcadeSession::ArcadeSession(QObject* parent) : QObject(parent), host_(Host::current()) {}

ArcadeSession::~ArcadeSession() = default;

void ArcadeSession::setGame(const QString& id) {
  // Changing the game is ignored once a model exists, and an unchanged id emits nothing.
  if (id == game_ || model_) return;
  game_ = id;
  emit gameChanged();
}

double ArcadeSession::countdown() const {
  if (model_) return model_->countdown();
  // Before Start the time bar already shows the whole countdown of the game.
  const auto probe = makeArcadeModel(game_.toStdString(), 1);
  return probe ? probe->countdown() : 0;
}

double ArcadeSession::nowMs() const { return host_ ? host_->monotonicClock() : monotonicMs(); }

double ArcadeSession::left() const {
  if (!model_) return countdown();
  // A game without a countdown reports 0 left rather than a negative time.
  if (model_->countdown() <= 0) return 0;
  // With a 30 s countdown and 12000 ms since start, left is 30 - 12 = 18; it never drops below 0.
  return std::max(0.0, model_->countdown() - (nowMs() - startMs_) / 1000.0);
}

double ArcadeSession::share() const {
  const double c = countdown();
  return c > 0 ? std::clamp(left() / c, 0.0, 1.0) : 1.0;
}

bool ArcadeSession::start() {
  if (model_) return false;
  const quint32 seed = seed_ != 0 ? seed_ : QRandomGenerator::global()->generate();
  model_ = makeArcadeModel(game_.toStdString(), seed);
  // An unknown game leaves model_ empty, so start can be tried again.
  if (!model_) return false;
  // The countdown is measured from this moment, once the model exists.
  startMs_ = nowMs();
  publish();
  return true;
}

void ArcadeSession::frame(double frameSeconds) {
  if (!running()) return;
  model_->frame(frameSeconds, left());
  publish();
}

bool ArcadeSession::input(const QString& what, int i, double x, double y) {
  if (!running()) return false;
  lastInput_ = i >= 0 ? QStringLiteral("%1 %2").arg(what).arg(i) : what;
  emit inputReceived();
  // lastInput is set and announced before the model sees the input, so a refused press still
  // shows.
  const bool taken = model_->input(what.toStdString(), i, x, y);
  if (taken) publish();
  return taken;
}

void ArcadeSession::publish() {
  state_ = toVariant(model_->view()).toMap();
  // takeCues is read once per publish, so each cue is emitted once.
  const std::vector<ArcadeCue> cues = model_->takeCues();
  emit changed();
  for (const ArcadeCue& c : cues) emit cue(cueMap(c));
  // announced_ keeps finished to one emission per session although later publishes still see the
  // grade.
  if (model_->grade() && !announced_) {
    announced_ = true;
    emit finished(*model_->grade());
  }
}

}  // namespace pirel::app
