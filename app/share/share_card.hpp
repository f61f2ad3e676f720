#pragma once
// The picture a finished day is shared with: 1080 x 1350, the title art under a dark fade, the game's
// name, the day, its stars, the day's numbers and the tagline. Drawn with QPainter on an image, so it
// comes out the same on screen, offscreen and in the tests.
#include <QImage>
#include <QString>

#include "app/host/faces.hpp"

namespace pirel::app {

struct ShareCardText {
  QString appShort;  // the game's short name, on top
  QString title;     // the day label
  QString big;       // guests and revenue
  QString sub;       // the tagline
  int stars = 0;     // 0..3
};

inline constexpr int kShareCardWidth = 1080;
inline constexpr int kShareCardHeight = 1350;

// A null image when no surface could be made.
QImage drawShareCard(const ShareCardText& text, const Faces& faces);

// The card as PNG bytes; empty on failure.
QByteArray shareCardPng(const QImage& card);

}  // namespace pirel::app
