/*
 * Shapes a short text once into glyph runs and paints it outlined, while floatPoseAt gives the
 * rise, fade and scale that the effects layer applies over its life. The constructor takes the
 * size and colour from the kind and lays the text out on a single line. It then sizes the item
 * with a one-pixel border and, when the text is too wide, a shrink factor that paint applies
 * again. After that, the item is only moved and faded.
 */
#include "app/bridge/float_text.hpp"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include "app/host/faces.hpp"

namespace pirel::app {

namespace {

constexpr double kPopMs = 165;
const QColor kEdge(0x12, 0x1a, 0x33, 0x99);

// Eases out: a progress of 0.5 gives 1 - 0.125 = 0.875. Values outside 0..1 are clamped, so it
// holds 0 before its start and 1 after.
double outCubic(double p) {
  const double q = 1 - std::clamp(p, 0.0, 1.0);
  return 1 - q * q * q;
}

struct KindLook {
  int pixelSize;
  QColor colour;
};

KindLook lookOf(const QString& kind) {
  if (kind == QLatin1String("good")) return {18, QColor(0xF2, 0xA5, 0x41)};
  if (kind == QLatin1String("gold")) return {22, QColor(0xFF, 0xD2, 0x3F)};
  if (kind == QLatin1String("bad")) return {18, QColor(0xFA, 0x8C, 0x78)};
  if (kind == QLatin1String("combo")) return {18, QColor(0x8E, 0xE8, 0xC8)};
  if (kind == QLatin1String("info")) return {14, QColor(0xFF, 0xF4, 0xE0)};
  // An unknown or empty kind is drawn as plain text at 18 px.
  return {18, QColor(0xFF, 0xF4, 0xE0)};
}

}  // namespace

FloatPose floatPoseAt(double elapsedMs, bool reducedMotion) {
  FloatPose pose;
  pose.done = elapsedMs >= kFloatMs;
  // Before kPopMs the drift term clamps to 0. With reduced motion the text is fully shown at once
  // and never drifts, so it stays at opacity 1 until done.
  const double pop = reducedMotion ? 1 : outCubic(elapsedMs / kPopMs);
  const double away = reducedMotion ? 0 : outCubic((elapsedMs - kPopMs) / (kFloatMs - kPopMs));
  pose.rise = 0.7 * pop + 1.2 * away;
  // After the pop, opacity is 1, rise 0.7 heights and scale 1.1. At 1100 ms opacity reaches 0,
  // rise 1.9 heights and scale 1.0.
  pose.opacity = pop - away;
  pose.scale = 0.8 + 0.3 * pop - 0.1 * away;
  return pose;
}

FloatText::FloatText(QQuickItem* layer, const QString& text, const QString& kind, const QFont& font, double maxWidth)
    : QQuickPaintedItem(layer), text_(text), kind_(kind) {
  setObjectName(QStringLiteral("float-text"));
  setAntialiasing(true);
  const KindLook look = lookOf(kind);
  colour_ = look.colour;
  QFont face = font;
  face.setPixelSize(look.pixelSize);
  QTextLayout layout(text, face);
  layout.beginLayout();
  // A single line with no width set keeps the whole text on one line. When no valid line comes
  // out, the height falls back to the pixel size.
  QTextLine line = layout.createLine();
  layout.endLayout();
  runs_ = layout.glyphRuns();
  // One pixel of outline all round.
  const double w = std::ceil(line.isValid() ? line.naturalTextWidth() : 0) + 2;
  const double h = std::ceil(line.isValid() ? line.height() : look.pixelSize) + 2;
  // A 300 px text in a layer that allows 200 px gets a fit of 2/3; the item shrinks and paint
  // scales the glyphs by the same factor.
  fit_ = maxWidth > 0 && w > maxWidth ? maxWidth / w : 1;
  setSize(QSizeF(w * fit_, h * fit_));
}

void FloatText::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::TextAntialiasing);
  painter->scale(fit_, fit_);
  const QPointF at(1, 1);
  for (const QGlyphRun& run : std::as_const(runs_)) {
    // Colour emoji keep their own colours: outlined, each would be drawn four times around itself.
    if (run.rawFont().familyName() == QLatin1String(kEmojiFace)) continue;
    painter->setPen(kEdge);
    // The outline is the glyphs drawn four times in the edge colour, one pixel up, down, right and
    // left.
    for (const QPointF& d : {QPointF(0, 1), QPointF(0, -1), QPointF(1, 0), QPointF(-1, 0)}) painter->drawGlyphRun(at + d, run);
  }
  // A second pass, so that every fill lands over all the outlines, including those of neighbouring
  // runs.
  for (const QGlyphRun& run : std::as_const(runs_)) {
    painter->setPen(colour_);
    painter->drawGlyphRun(at, run);
  }
}

}  // namespace pirel::app
