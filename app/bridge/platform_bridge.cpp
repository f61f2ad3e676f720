#include "app/bridge/platform_bridge.hpp"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include "app/bridge/game_bridge.hpp"
#include "app/host/host.hpp"
#include "app/host/packaged.hpp"

namespace pirel::app {

namespace {

// GNOME's "enable animations" switch, where the desktop has one: its settings tool answers "false"
// when the player turned animations off. Asked once at start, briefly; no answer is no preference.
bool gnomeAnimationsOff() {
  if (!qEnvironmentVariableIsEmpty("PIREL_NO_DESKTOP_PREFS")) return false;
  const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
  if (gsettings.isEmpty()) return false;
  QProcess p;
  p.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")});
  if (!p.waitForFinished(500) || p.exitCode() != 0) {
    p.kill();
    return false;
  }
  return p.readAllStandardOutput().trimmed() == "false";
}

}  // namespace

PlatformBridge::PlatformBridge(Host& host) : host_(host) {
  if (const auto text = host_.store.read(kWindowKey)) prefs_ = parseWindowPrefs(*text);
  systemReducedMotion_ = gnomeAnimationsOff();
  if (qApp) qApp->installEventFilter(this);
}

bool PlatformBridge::eventFilter(QObject* watched, QEvent* event) {
  // Only watches: a release and a press of one key at the very same instant is the key held down.
  if (event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
      if (!key->isAutoRepeat()) released_.insert(key->key(), key->timestamp());
    } else {
      const auto it = released_.constFind(key->key());
      repeated_.insert(key->key(), key->isAutoRepeat() || (it != released_.cend() && *it == key->timestamp()));
    }
  }
  return QObject::eventFilter(watched, event);
}

PlatformBridge* PlatformBridge::create(QQmlEngine*, QJSEngine*) {
  return hostOwned(Host::current()->platform());
}

// Qt 6.4 exposes no system reduced-motion setting: the launch option, the environment (both in the
// launch options) or the desktop's own switch where it has one.
bool PlatformBridge::reducedMotion() const { return host_.launch.reducedMotion || systemReducedMotion_; }

void PlatformBridge::setUiScale(double scale) {
  const double s = clampUiScale(scale);
  if (s == prefs_.uiScale) return;
  prefs_.uiScale = s;
  storePrefs();
  emit windowPrefsChanged();
}

void PlatformBridge::setFullscreen(bool on) {
  if (on == prefs_.fullscreen) return;
  prefs_.fullscreen = on;
  storePrefs();
  emit windowPrefsChanged();
}

QRect PlatformBridge::startGeometry() const {
  QList<QRect> screens;
  if (QScreen* primary = QGuiApplication::primaryScreen()) screens.append(primary->availableGeometry());
  for (QScreen* s : QGuiApplication::screens()) {
    if (s != QGuiApplication::primaryScreen()) screens.append(s->availableGeometry());
  }
  return placeWindow(prefs_.geometry, host_.launch.size, screens);
}

void PlatformBridge::rememberGeometry(int x, int y, int width, int height) {
  const QRect frame(x, y, width, height);
  if (width < 100 || height < 100 || prefs_.geometry == frame) return;
  prefs_.geometry = frame;
  storePrefs();
}

// A failure here is told like any other (the disk is full for the record too); the window simply
// opens centred next time.
void PlatformBridge::storePrefs() const { host_.game().noteStored(host_.store.write(kWindowKey, windowPrefsText(prefs_))); }

QSize PlatformBridge::startSize() const { return host_.launch.size; }

QString PlatformBridge::image(const QString& name) const {
  // Every picture on screen asks here, a busy day many times a second; the packaged set never
  // changes while the game runs.
  auto it = images_.constFind(name);
  if (it == images_.constEnd()) it = images_.insert(name, packagedImageUrl(name));
  return *it;
}

bool PlatformBridge::vibrate(const QVariant&) const { return canVibrate(); }

}  // namespace pirel::app
