#pragma once
// `Platform` in QML: what the desktop offers the screen besides the record — packaged pictures,
// the reduced-motion preference and vibration (which a desktop does not have).
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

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

 public:
  explicit PlatformBridge(Host& host);
  static PlatformBridge* create(QQmlEngine*, QJSEngine*);

  bool reducedMotion() const;
  static bool canVibrate() { return false; }
  QSize startSize() const;

  // img/<name> as an address the Image element loads; empty for a picture that is not packaged.
  Q_INVOKABLE QString image(const QString& name) const;
  // One duration in ms or a list of on/off durations. A desktop has no vibration motor, so this
  // reports that nothing played.
  Q_INVOKABLE bool vibrate(const QVariant& pattern) const;

 private:
  Host& host_;
};

}  // namespace pirel::app
