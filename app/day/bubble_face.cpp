/*
 * Paints a request bubble as one picture. It draws a rounded box, outlined amber or coral with a
 * pale fill when urgent, holding either the item's picture or a help mark, then an optional
 * smaller follow-up picture and an optional chain mark. Each setter ignores an unchanged value.
 * Setters that change the contents call relayout, which works out the implicit width from the same
 * pieces paint lays out and asks for a repaint. Pictures are loaded when their address is set,
 * sized for the window's device pixel ratio (1 when there is no window yet).
 */
#include "app/day/bubble_face.hpp"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>

#include "app/bridge/pictures.hpp"

namespace pirel::app {

namespace {

constexpr double kHeight = 30, kPad = 6, kGap = 2, kItem = 20, kMore = 16;
const QColor kNavy(0x12, 0x1a, 0x33), kAmber(0xF2, 0xA5, 0x41), kCoral(0xE7, 0x6F, 0x51);
const QString kHelpMark = QStringLiteral("?"), kChainMark = QStringLiteral("×2");

QFont chainFont() {
  QFont font;
  font.setPixelSize(11);
  return font;
}

QFont helpFont(QFont font) {
  font.setPixelSize(18);
  return font;
}

}  // namespace

BubbleFace::BubbleFace(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  relayout();
}

void BubbleFace::setPicture(const QString& address) {
  if (address == picture_) return;
  picture_ = address;
  const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  // The picture is loaded once per address at twice its 20 px drawn side times the pixel ratio (40
  // px at ratio 1), so paint only scales it down.
  image_ = packagedPicture(address, static_cast<int>(std::ceil(kItem * 2 * ratio)));
  relayout();
}

void BubbleFace::setHelp(bool help) {
  if (help == help_) return;
  help_ = help;
  relayout();
}

void BubbleFace::setMorePicture(const QString& address) {
  if (address == morePicture_) return;
  morePicture_ = address;
  const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  // An empty address clears the image, and paint then leaves out the follow-up slot and its gap.
  moreImage_ = address.isEmpty() ? QImage() : packagedPicture(address, static_cast<int>(std::ceil(kMore * 2 * ratio)));
  relayout();
}

void BubbleFace::setChain(bool chain) {
  if (chain == chain_) return;
  chain_ = chain;
  relayout();
}

void BubbleFace::setUrgent(bool urgent) {
  if (urgent == urgent_) return;
  urgent_ = urgent;
  // Urgency changes only the colours, not the size, so there is no relayout.
  update();
  emit changed();
}

void BubbleFace::setMarkFont(const QFont& font) {
  if (font == markFont_) return;
  markFont_ = font;
  relayout();
}

void BubbleFace::relayout() {
  // The width must match paint's row. With no help mark, a follow-up item and no chain: 20 + 2 +
  // 16 = 38, plus 2 × 6 padding gives a bubble 50 wide and 30 high.
  double content = help_ ? QFontMetricsF(helpFont(markFont_)).horizontalAdvance(kHelpMark) : kItem;
  if (!morePicture_.isEmpty()) content += kGap + kMore;
  if (chain_) content += kGap + QFontMetricsF(chainFont()).horizontalAdvance(kChainMark);
  setImplicitSize(std::ceil(content) + 2 * kPad, kHeight);
  update();
  emit changed();
}

void BubbleFace::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  // Inset by 1 px so the 2 px pen stays inside the item.
  const QRectF box(1, 1, width() - 2, height() - 2);
  painter->setPen(QPen(urgent_ ? kCoral : kAmber, 2));
  painter->setBrush(urgent_ ? QColor(0xff, 0xe2, 0xda) : QColor(Qt::white));
  painter->drawRoundedRect(box, 9, 9);

  // The contents in a row, centred: the item (or the help mark), the next item, the chain mark.
  double x = (width() - (implicitWidth() - 2 * kPad)) / 2;
  const double middle = height() / 2;
  // Scales an image to fit a side-by-side square, keeping its aspect: a 100×50 picture fitted to
  // 20 becomes 20×10. A null image gives the full square.
  const auto fitted = [](const QImage& image, double side) {
    const QSizeF size = image.size().scaled(QSize(100, 100), Qt::KeepAspectRatio).toSizeF();
    return size.isEmpty() ? QSizeF(side, side) : size * (side / std::max(size.width(), size.height()));
  };
  if (help_) {
    const QFont font = helpFont(markFont_);
    const double w = QFontMetricsF(font).horizontalAdvance(kHelpMark);
    painter->setFont(font);
    painter->setPen(kNavy);
    painter->drawText(QRectF(x, 0, w, height()), Qt::AlignCenter, kHelpMark);
    x += w;
  } else {
    const QSizeF size = fitted(image_, kItem);
    if (!image_.isNull()) painter->drawImage(QRectF(QPointF(x + (kItem - size.width()) / 2, middle - size.height() / 2), size), image_);
    x += kItem;
  }
  if (!morePicture_.isEmpty()) {
    x += kGap;
    const QSizeF size = fitted(moreImage_, kMore);
    if (!moreImage_.isNull()) painter->drawImage(QRectF(QPointF(x + (kMore - size.width()) / 2, middle - size.height() / 2), size), moreImage_);
    x += kMore;
  }
  if (chain_) {
    x += kGap;
    const QFont font = chainFont();
    painter->setFont(font);
    painter->setPen(kCoral);
    painter->drawText(QRectF(x, 0, QFontMetricsF(font).horizontalAdvance(kChainMark) + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, kChainMark);
  }
}

}  // namespace pirel::app
