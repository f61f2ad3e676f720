// art-sheet: every picture of the game on one labelled contact sheet, drawn by Qt Svg exactly as the
// game draws it, so the whole set can be judged side by side at full size and at sprite size.
//
//   art-sheet OUT.png [--dir IMG_DIR] [--only PREFIX[,PREFIX...]] [--scale S]
//   art-sheet --check [--dir IMG_DIR]     exit 1 naming every picture Qt Svg cannot load, whose view
//                                         box is not its kind's, or that paints outside it
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cmath>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/content/images.hpp"

namespace {

struct Options {
  QString out;
  QString dir = QStringLiteral(PIREL_IMG_DIR);
  QStringList only;
  double scale = 1.0;
  bool check = false;
};

int usage() {
  std::fputs("usage: art-sheet OUT.png [--dir IMG_DIR] [--only PREFIX,...] [--scale S]\n"
             "       art-sheet --check [--dir IMG_DIR]\n",
             stderr);
  return 2;
}

QString fileOf(const Options& o, const pirel::ImageName& image) {
  return o.dir + QLatin1Char('/') + QString::fromStdString(image.name) + QStringLiteral(".svg");
}

// Whether the picture paints outside its view box: the renderer does not clip, so such paint would
// spill over neighbours wherever the screen draws the picture unclipped.
// Returns the first such point in view-box units.
std::optional<QPoint> spill(QSvgRenderer& renderer, const pirel::ViewBox& vb) {
  const int m = 16;
  QImage img(vb.w + 2 * m, vb.h + 2 * m, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  renderer.render(&p, QRectF(m, m, vb.w, vb.h));
  p.end();
  // One pixel of anti-aliasing round the edge is fine; a solid pixel beyond it is not.
  const QRect inside(m - 1, m - 1, vb.w + 2, vb.h + 2);
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (!inside.contains(x, y) && qAlpha(img.pixel(x, y)) > 24) return QPoint(x - m, y - m);
    }
  }
  return std::nullopt;
}

int check(const Options& o) {
  int bad = 0;
  for (const auto& image : pirel::allImages()) {
    QSvgRenderer renderer(fileOf(o, image));
    const auto want = pirel::viewBoxOf(image.kind);
    if (!renderer.isValid()) {
      std::fprintf(stderr, "art-sheet: %s does not load\n", image.name.c_str());
      ++bad;
    } else if (renderer.viewBox() != QRect(0, 0, want.w, want.h)) {
      std::fprintf(stderr, "art-sheet: %s has view box %dx%d, its kind wants %dx%d\n", image.name.c_str(),
                   renderer.viewBox().width(), renderer.viewBox().height(), want.w, want.h);
      ++bad;
    } else if (const auto at = spill(renderer, want)) {
      std::fprintf(stderr, "art-sheet: %s paints outside its view box near (%d, %d)\n", image.name.c_str(), at->x(),
                   at->y());
      ++bad;
    }
  }
  std::printf("%zu pictures checked, %d failed\n", pirel::allImages().size(), bad);
  return bad == 0 ? 0 : 1;
}

// How big a picture of each kind is drawn on the sheet: near the size the game shows it, large enough
// to judge detail.
double sheetScale(pirel::ImageKind kind) {
  switch (kind) {
    case pirel::ImageKind::Icon: return 1.5;
    case pirel::ImageKind::Sprite: return 1.5;
    case pirel::ImageKind::Portrait: return 0.75;
    case pirel::ImageKind::Background: return 0.4;
    default: return 1.0;
  }
}

// Sprites and icons are also shown at the size they have in play, where they must still read.
int smallHeight(pirel::ImageKind kind) {
  if (kind == pirel::ImageKind::Sprite) return 40;
  if (kind == pirel::ImageKind::Icon) return 24;
  return 0;
}

int sheet(const Options& o) {
  std::vector<const pirel::ImageName*> chosen;
  for (const auto& image : pirel::allImages()) {
    const QString name = QString::fromStdString(image.name);
    bool keep = o.only.isEmpty();
    for (const auto& prefix : o.only) keep = keep || name.startsWith(prefix);
    if (keep) chosen.push_back(&image);
  }
  if (chosen.empty()) {
    std::fputs("art-sheet: no picture matches\n", stderr);
    return 2;
  }

  const int width = static_cast<int>(std::lround(1500 * o.scale));
  const int pad = static_cast<int>(std::lround(12 * o.scale));
  const int labelH = static_cast<int>(std::lround(16 * o.scale));
  QFont font;
  font.setPixelSize(std::max(8, static_cast<int>(std::lround(11 * o.scale))));

  struct Cell {
    const pirel::ImageName* image;
    QRect big;
    QRect small;
  };
  // Lay out row by row; a new kind starts a new row so the kinds read as sections.
  std::vector<Cell> cells;
  int x = pad, y = pad, rowH = 0;
  auto kindOfPrev = chosen.front()->kind;
  for (const auto* image : chosen) {
    const auto vb = pirel::viewBoxOf(image->kind);
    const double s = sheetScale(image->kind) * o.scale;
    const QSize big(static_cast<int>(std::lround(vb.w * s)), static_cast<int>(std::lround(vb.h * s)));
    const int sh = static_cast<int>(std::lround(smallHeight(image->kind) * o.scale));
    const QSize small(sh == 0 ? 0 : static_cast<int>(std::lround(double(vb.w) * sh / vb.h)), sh);
    const int cellW = big.width() + (small.width() > 0 ? small.width() + pad / 2 : 0);
    const int cellH = big.height() + labelH;
    if (image->kind != kindOfPrev || x + cellW + pad > width) {
      x = pad;
      y += rowH + pad + (image->kind != kindOfPrev ? pad : 0);
      rowH = 0;
      kindOfPrev = image->kind;
    }
    Cell c{image, QRect(QPoint(x, y), big), QRect()};
    if (small.width() > 0) c.small = QRect(QPoint(x + big.width() + pad / 2, y + big.height() - small.height()), small);
    cells.push_back(c);
    x += cellW + pad;
    rowH = std::max(rowH, cellH);
  }
  const int height = y + rowH + pad;
  // A sheet of a few pictures is only as wide as they need.
  int used = 0;
  for (const auto& c : cells) used = std::max(used, (c.small.isNull() ? c.big.right() : c.small.right()) + 1 + pad);

  QImage img(std::min(width, used), height, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(0xE9, 0xE1, 0xD3));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(font);
  int bad = 0;
  for (const auto& c : cells) {
    QSvgRenderer renderer(fileOf(o, *c.image));
    // A checker backdrop shows where a picture is transparent.
    p.fillRect(c.big, QColor(0xF7, 0xF2, 0xEA));
    if (renderer.isValid()) {
      renderer.render(&p, c.big);
      if (!c.small.isNull()) {
        p.fillRect(c.small, QColor(0xF7, 0xF2, 0xEA));
        renderer.render(&p, c.small);
      }
    } else {
      ++bad;
      p.fillRect(c.big, QColor(0xE7, 0x6F, 0x51));
    }
    p.setPen(QColor(0x3a, 0x2a, 0x2a));
    p.drawText(QRect(c.big.left(), c.big.bottom() + 2, c.big.width() + c.small.width() + pad, labelH),
               Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(c.image->name));
  }
  p.end();
  if (!img.save(o.out)) {
    std::fprintf(stderr, "art-sheet: cannot write %s\n", qPrintable(o.out));
    return 2;
  }
  std::printf("%s: %zu pictures, %d failed to load\n", qPrintable(o.out), cells.size(), bad);
  return bad == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Text on the sheet needs a font database, which needs an application; no window is ever opened.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  Options o;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == QLatin1String("--check")) {
      o.check = true;
    } else if (a == QLatin1String("--dir") && hasValue) {
      o.dir = args[++i];
    } else if (a == QLatin1String("--only") && hasValue) {
      o.only = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
    } else if (a == QLatin1String("--scale") && hasValue) {
      bool ok = false;
      o.scale = args[++i].toDouble(&ok);
      if (!ok || o.scale <= 0 || o.scale > 8) return usage();
    } else if (!a.startsWith(QLatin1String("--")) && o.out.isEmpty()) {
      o.out = a;
    } else {
      return usage();
    }
  }
  if (o.check) return check(o);
  if (o.out.isEmpty()) return usage();
  return sheet(o);
}
