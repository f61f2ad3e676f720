/*
 * Draws the card for a finished day onto a fixed 1080 x 1350 image and turns it into PNG bytes.
 * drawShareCard fills a dark base colour, lays the title art over it scaled to cover, darkens the
 * lower part with a vertical fade from y = 600, then sets six lines at fixed baselines through
 * centred. centred shrinks any line too wide for the card. shareCardPng encodes the result and
 * gives empty bytes for a null image or a failed save.
 */
#include "app/share/share_card.hpp"

#include <algorithm>

#include <QBuffer>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include "app/share/share_links.hpp"
#include "engine/content/images.hpp"

namespace pirel::app {

namespace {

// A line is centred on x = 540 with its baseline at y. A line wider than the card (a long day label
// in some language) is set smaller rather than cut at the edges.
void centred(QPainter& p, const QString& text, QFont font, const QColor& colour, double y) {
  // 1080 - 80 = 1000, which leaves a 40 px margin on each side.
  constexpr double kMaxWidth = kShareCardWidth - 80;
  QFontMetricsF metrics(font);
  double width = metrics.horizontalAdvance(text);
  // A font sized in points reports a pixel size of -1, so only pixel-sized fonts are shrunk.
  if (width > kMaxWidth && font.pixelSize() > 0) {
    // Scaled by the overflow ratio, with a floor of 12 px: a 48 px title measuring 1200 becomes 48
    // * 1000 / 1200 = 40 px. The width is measured again so the centring uses the smaller size.
    font.setPixelSize(std::max(12, static_cast<int>(font.pixelSize() * kMaxWidth / width)));
    metrics = QFontMetricsF(font);
    width = metrics.horizontalAdvance(text);
  }
  p.setFont(font);
  p.setPen(colour);
  // The left edge is 540 minus half the width, so the line's middle falls on the card's middle.
  p.drawText(QPointF(kShareCardWidth / 2.0 - width / 2, y), text);
}

QFont face(const QString& family, int px, QFont::Weight weight = QFont::Normal) {
  QFont f(family);
  f.setPixelSize(px);
  f.setWeight(weight);
  return f;
}

// The title art scaled to cover the whole card and centred.
void drawBackground(QPainter& p) {
  QSvgRenderer art(QStringLiteral(":/assets/") + QString::fromStdString(imagePath("title_bg")));
  if (!art.isValid()) return;
  const QSizeF size = art.defaultSize();
  if (size.isEmpty()) return;
  // The larger of the two ratios makes the art cover the card. For 1920 x 1080 art the ratios are
  // 0.5625 and 1.25, so it is drawn at 2400 x 1350 starting at x = -660, and the sides are cut
  // off.
  const double scale = std::max(kShareCardWidth / size.width(), kShareCardHeight / size.height());
  const QSizeF drawn = size * scale;
  art.render(&p, QRectF((kShareCardWidth - drawn.width()) / 2, (kShareCardHeight - drawn.height()) / 2, drawn.width(), drawn.height()));
}

}  // namespace

QImage drawShareCard(const ShareCardText& text, const Faces& faces) {
  QImage card(kShareCardWidth, kShareCardHeight, QImage::Format_ARGB32_Premultiplied);
  if (card.isNull()) return card;
  card.fill(QColor(0x12, 0x1a, 0x33));
  QPainter p(&card);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  drawBackground(p);

  QLinearGradient fade(0, 600, 0, kShareCardHeight);
  fade.setColorAt(0, QColor(18, 26, 51, 0));
  // Alpha 0.88 * 255 + 0.5 = 224.9, stored as 224. The fade reaches near-opaque by y = 937.5,
  // before the text from 860 down.
  fade.setColorAt(0.45, QColor(18, 26, 51, static_cast<int>(0.88 * 255 + 0.5)));
  fade.setColorAt(1, QColor(18, 26, 51, static_cast<int>(0.97 * 255 + 0.5)));
  p.fillRect(QRectF(0, 600, kShareCardWidth, kShareCardHeight - 600), fade);

  // Out-of-range counts are clamped, so there are always three symbols: 2 gives ★★☆ and 7 gives
  // ★★★.
  const int stars = std::clamp(text.stars, 0, 3);
  const QString starLine = QString(QStringLiteral("★")).repeated(stars) + QString(QStringLiteral("☆")).repeated(3 - stars);
  const QColor cream(0xFF, 0xF4, 0xE0);
  const QColor pale(0xc9, 0xd3, 0xf0);
  centred(p, text.appShort, face(faces.display, 64, QFont::Bold), QColor(0xFF, 0xD5, 0x8A), 860);
  centred(p, text.title, face(faces.display, 48, faces.displayWeight), cream, 940);
  centred(p, starLine, face(faces.display, 96, faces.displayWeight), QColor(0xF2, 0xA5, 0x41), 1060);
  centred(p, text.big, face(faces.display, 54, faces.displayWeight), cream, 1150);
  centred(p, text.sub, face(faces.body, 36), pale, 1215);
  centred(p, shareAddressShown(), face(faces.body, 36), pale, 1290);
  p.end();
  return card;
}

QByteArray shareCardPng(const QImage& card) {
  QByteArray bytes;
  if (card.isNull()) return bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // A failed encode may leave partial bytes in the buffer. They are cleared so callers only need
  // to test for empty.
  if (!card.save(&buffer, "PNG")) bytes.clear();
  return bytes;
}

}  // namespace pirel::app
