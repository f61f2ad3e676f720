#pragma once
// `Share` in QML: the share sheet's work. A desktop has no system share facility, so every share
// opens the game's own sheet: the card (or the key art), the six services, Copy Link and, with a
// card, Save Image.
#include <functional>
#include <memory>

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace pirel::app {

class Host;

// Serves the current card to the sheet's preview as image://share/<anything>.
class ShareImageProvider : public QQuickImageProvider {
 public:
  ShareImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
  void set(const QImage& image);

 private:
  QMutex mutex_;
  QImage image_;
};

class ShareBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Share)
  QML_SINGLETON
  Q_PROPERTY(bool hasCard READ hasCard NOTIFY cardChanged)

 public:
  explicit ShareBridge(Host& host, QObject* parent = nullptr);
  static ShareBridge* create(QQmlEngine*, QJSEngine*);

  bool hasCard() const { return !card_.isNull(); }
  const QImage& card() const { return card_; }

  // Draws the day's card in the current language's faces; the preview's address, or "" when no
  // picture could be made.
  Q_INVOKABLE QString makeCard(const QString& title, const QString& big, const QString& sub, int stars);
  // Lets the picture go (the sheet calls it a moment after closing).
  Q_INVOKABLE void release();
  // [{id, name}] in the sheet's order.
  Q_INVOKABLE QVariantList services() const;
  Q_INVOKABLE QString link() const;
  Q_INVOKABLE QString serviceUrl(const QString& id, const QString& text) const;
  // Opens the service's share address outside the game; false when nothing could open it.
  Q_INVOKABLE bool openService(const QString& id, const QString& text);
  // Copies the text, a space and the link; false when the clipboard did not take it.
  Q_INVOKABLE bool copyLink(const QString& text);
  // Saves the card into the Pictures folder under a name no file has yet; the path, or "" on failure.
  Q_INVOKABLE QString saveImage();

  // Replaced by tests: where addresses open, and the Pictures folder (empty: the user's own).
  std::function<bool(const QUrl&)> openUrl;
  QString picturesDir;

 signals:
  void cardChanged();

 private:
  Host& host_;
  QImage card_;
  int serial_ = 0;
  ShareImageProvider* provider_ = nullptr;  // owned by the engine
};

}  // namespace pirel::app
