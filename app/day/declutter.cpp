#include "app/day/declutter.hpp"

#include <algorithm>

namespace pirel::app {

namespace {

// Rectangles that only touch do not overlap.
bool overlapsAny(const QRectF& r, const std::vector<QRectF>& taken) {
  return std::any_of(taken.begin(), taken.end(), [&](const QRectF& t) {
    return r.x() < t.x() + t.width() && t.x() < r.x() + r.width() && r.y() < t.y() + t.height() && t.y() < r.y() + r.height();
  });
}

// A figure this far out has its speech and label wholly out of view.
constexpr double kFarOut = 40;

}  // namespace

std::vector<PartsShown> declutter(const std::vector<FigureParts>& nearestFirst, double top, double bottom,
                                  const std::vector<QRectF>& heads) {
  std::vector<PartsShown> shown(nearestFirst.size());
  std::vector<QRectF> taken = heads;
  std::vector<std::size_t> near;
  for (std::size_t i = 0; i < nearestFirst.size(); ++i) {
    const FigureParts& f = nearestFirst[i];
    if (f.body.y() > bottom + kFarOut || f.body.y() + f.body.height() + kFarOut < top) {
      if (f.say) shown[i].say = false;
      if (f.label) shown[i].label = false;
      continue;
    }
    near.push_back(i);
    if (f.bubble) taken.push_back(f.bubble->adjusted(-2, -2, 2, 2));
  }
  // A figure near the view with nothing to show is free to show what it says next at once.
  const auto place = [&](const std::optional<QRectF>& part) {
    if (!part) return true;
    const bool ok = part->y() >= top && part->y() + part->height() <= bottom && !overlapsAny(*part, taken);
    if (ok) taken.push_back(*part);
    return ok;
  };
  for (const std::size_t i : near) {
    shown[i].say = place(nearestFirst[i].say);
    shown[i].label = place(nearestFirst[i].label);
  }
  return shown;
}

}  // namespace pirel::app
