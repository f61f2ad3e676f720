#pragma once
// `Platform` in QML: what the desktop offers the screen besides the record — packaged pictures,
// the reduced-motion preference and vibration (which a desktop does not have).
#include <QHash>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "app/host/window_prefs.hpp"

class QQmlEngine;
class QJSEngine;

namespace pirel::app {

class Host;

class PlatformBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Platform)
  QML_SINGLETON
  Q_PROPERTY(bool reducedMotion READ reducedMotion CONSTANT)
  Q_PROPERTY(bool canVibrate READ canVibrate CONSTANT)
  Q_PROPERTY(QSize startSize READ startSize CONSTANT)
  // The player's UI scale (0.75..2) and fullscreen choice, remembered between runs.
  Q_PROPERTY(double uiScale READ uiScale WRITE setUiScale NOTIFY windowPrefsChanged)
  Q_PROPERTY(bool fullscreen READ fullscreen WRITE setFullscreen NOTIFY windowPrefsChanged)

 public:
  explicit PlatformBridge(Host& host);
  static PlatformBridge* create(QQmlEngine*, QJSEngine*);

  bool reducedMotion() const;
  static bool canVibrate() { return false; }
  QSize startSize() const;
  double uiScale() const { return prefs_.uiScale; }
  void setUiScale(double scale);
  bool fullscreen() const { return prefs_.fullscreen; }
  void setFullscreen(bool on);

  // Where the window opens: the remembered frame when it is still on a screen, else centred.
  Q_INVOKABLE QRect startGeometry() const;
  // The window's normal frame as it now is (not while fullscreen or minimised).
  Q_INVOKABLE void rememberGeometry(int x, int y, int width, int height);

  // img/<name> as an address the Image element loads; empty for a picture that is not packaged.
  Q_INVOKABLE QString image(const QString& name) const;
  // One duration in ms or a list of on/off durations. A desktop has no vibration motor, so this
  // reports that nothing played.
  Q_INVOKABLE bool vibrate(const QVariant& pattern) const;

  // Whether the press of `key` being handled now is a held key repeating. An X server that cannot
  // say so (an in-memory one, or one without detectable auto-repeat) repeats a held key as a release
  // and a press at the same instant, which Qt then passes on as a fresh press; a game that counts
  // presses asks here too.
  Q_INVOKABLE bool keyRepeated(int key) const { return repeated_.value(key, false); }

 signals:
  void windowPrefsChanged();

 private:
  void storePrefs() const;
  bool eventFilter(QObject* watched, QEvent* event) override;

  Host& host_;
  WindowPrefs prefs_;
  bool systemReducedMotion_ = false;
  // Picture addresses by name, found once each.
  mutable QHash<QString, QString> images_;
  // Per key: when it was last let go (the event's own time), and whether its latest press repeated.
  QHash<int, quint64> released_;
  QHash<int, bool> repeated_;
};

}  // namespace pirel::app
