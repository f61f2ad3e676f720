/*
 * Draws emoji text into images for the emoji image provider. requestImage splits the id into a
 * pixel size and a percent-decoded text and hands both to drawEmoji. drawEmoji measures the text
 * in the emoji face, paints it at twice that scale on a transparent image, and marks the image's
 * pixel ratio so it lays out at the logical size.
 */
#include "app/bridge/emoji_images.hpp"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QUrl>

#include "app/host/faces.hpp"

namespace pirel::app {

namespace {

constexpr double kScale = 2;
// Emoji are asked for at the sizes of small marks over figures; anything else is a mistake.
constexpr int kLargest = 96;

}  // namespace

QImage drawEmoji(const QString& text, int pixelSize) {
  // Empty text, or a size outside 1..96, gives a null image, which requestImage passes on with a
  // zero size.
  if (text.isEmpty() || pixelSize <= 0 || pixelSize > kLargest) return {};
  QFont font(QString::fromLatin1(kEmojiFace));
  font.setPixelSize(pixelSize);
  const QFontMetricsF metrics(font);
  // The width is at least one pixel, so text that measures zero still gives a drawable image; an
  // advance of 20.3 becomes 21 logical and 42 real pixels.
  const QSizeF logical(std::max(1.0, std::ceil(metrics.horizontalAdvance(text))), std::ceil(metrics.height()));
  QImage image((logical * kScale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(kScale, kScale);
  painter.setFont(font);
  painter.drawText(QRectF(QPointF(), logical), Qt::AlignLeft | Qt::AlignVCenter, text);
  painter.end();
  image.setDevicePixelRatio(kScale);
  return image;
}

QImage EmojiImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
  const qsizetype slash = id.indexOf(QLatin1Char('/'));
  bool ok = false;
  // With no slash, a slash first, or a size that is not a number, ok stays false; the text stays
  // empty and the result is a null image. "24/abc" gives size 24 and text "abc".
  const int pixelSize = slash > 0 ? id.left(slash).toInt(&ok) : 0;
  const QString text = ok ? QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8()) : QString();
  QImage image = drawEmoji(text, pixelSize);
  if (size) *size = image.size();
  return image;
}

}  // namespace pirel::app
