#pragma once
// Emoji as pictures (`image://emoji/<pixel size>/<text>`), drawn once per text and size and then
// shared through the picture cache. Qt 6.4 decodes a colour emoji's bitmap anew each time a text
// holding it is laid out and each time it is drawn: a figure's emote, made and dropped every few
// seconds, cost a third of a millisecond each time as a Text.
#include <QImage>
#include <QQuickImageProvider>
#include <QString>

namespace pirel::app {

// `text` in the emoji face at `pixelSize`, drawn at twice the resolution for sharp edges.
QImage drawEmoji(const QString& text, int pixelSize);

class EmojiImageProvider : public QQuickImageProvider {
 public:
  EmojiImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  // `id`: the pixel size, a slash, then the text (percent-encoded or not).
  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

}  // namespace pirel::app
