#include "app/share/share_bridge.hpp"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QStandardPaths>

#include "app/host/faces.hpp"
#include "app/host/host.hpp"
#include "app/share/share_card.hpp"
#include "app/share/share_links.hpp"

namespace pirel::app {

QImage ShareImageProvider::requestImage(const QString&, QSize* size, const QSize& requested) {
  QMutexLocker lock(&mutex_);
  QImage out = image_;
  if (size) *size = out.size();
  if (!out.isNull() && requested.isValid() && !requested.isEmpty()) {
    out = out.scaled(requested, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return out;
}

void ShareImageProvider::set(const QImage& image) {
  QMutexLocker lock(&mutex_);
  image_ = image;
}

ShareBridge::ShareBridge(Host& host, QObject* parent)
    : QObject(parent), openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }), host_(host) {}

ShareBridge* ShareBridge::create(QQmlEngine* engine, QJSEngine*) {
  auto* bridge = new ShareBridge(*Host::current());
  bridge->provider_ = new ShareImageProvider();
  engine->addImageProvider(QStringLiteral("share"), bridge->provider_);
  return bridge;
}

QString ShareBridge::makeCard(const QString& title, const QString& big, const QString& sub, int stars) {
  ShareCardText text;
  text.appShort = QString::fromStdString(lookupText(host_.texts, "app.short"));
  text.title = title;
  text.big = big;
  text.sub = sub;
  text.stars = stars;
  card_ = drawShareCard(text, facesFor(host_.texts.code));
  if (provider_) provider_->set(card_);
  emit cardChanged();
  if (card_.isNull()) return {};
  // A new address each time, so the preview never shows the previous day's card from its cache.
  return QStringLiteral("image://share/card-%1").arg(++serial_);
}

void ShareBridge::release() {
  card_ = QImage();
  if (provider_) provider_->set(card_);
  emit cardChanged();
}

QVariantList ShareBridge::services() const {
  QVariantList out;
  for (const ShareService& s : shareServices()) {
    out.append(QVariantMap{{QStringLiteral("id"), QString::fromLatin1(s.id)}, {QStringLiteral("name"), QString::fromLatin1(s.name)}});
  }
  return out;
}

QString ShareBridge::link() const { return shareLink(QString::fromStdString(host_.texts.code)); }

namespace {

// The word joiners that keep Japanese words whole on screen have no place in a shared text.
QString plain(QString text) { return text.remove(QChar(0x2060)); }

}  // namespace

QString ShareBridge::serviceUrl(const QString& id, const QString& text) const {
  return shareServiceUrl(id, plain(text), link()).toString(QUrl::FullyEncoded);
}

bool ShareBridge::openService(const QString& id, const QString& text) {
  const QUrl url = shareServiceUrl(id, plain(text), link());
  return url.isValid() && openUrl && openUrl(url);
}

bool ShareBridge::copyLink(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  const QString whole = plain(text) + QLatin1Char(' ') + link();
  clipboard->setText(whole);
  // Some desktops have no clipboard owner to take it; read it back rather than claim a copy.
  return clipboard->text() == whole;
}

QString ShareBridge::saveImage() {
  if (card_.isNull()) return {};
  const QString folder = picturesDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : picturesDir;
  if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
  const QByteArray png = shareCardPng(card_);
  if (png.isEmpty()) return {};
  const QDir dir(folder);
  for (int n = 1; n < 10000; ++n) {
    const QString name = n == 1 ? QStringLiteral("pirel-alley.png") : QStringLiteral("pirel-alley-%1.png").arg(n);
    QFile file(dir.filePath(name));
    // NewOnly fails when the name is taken, even by a file made a moment ago: nothing is overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (file.exists()) continue;
      return {};
    }
    // A full disk shows only when the buffered picture is flushed: check that too, or a cut-off
    // file would be reported as saved.
    if (file.write(png) != png.size() || !file.flush()) {
      file.remove();
      return {};
    }
    file.close();
    return file.fileName();
  }
  return {};
}

}  // namespace pirel::app
