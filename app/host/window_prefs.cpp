#include "app/host/window_prefs.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace pirel::app {

WindowPrefs parseWindowPrefs(const std::string& text) {
  WindowPrefs prefs;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return prefs;
  const auto number = [&](const char* key) -> std::optional<double> {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number() || !std::isfinite(it->get<double>())) return std::nullopt;
    return it->get<double>();
  };
  const auto x = number("x"), y = number("y"), w = number("w"), h = number("h");
  if (x && y && w && h && *w >= 100 && *h >= 100 && *w <= 20000 && *h <= 20000 && std::abs(*x) < 100000 && std::abs(*y) < 100000) {
    prefs.geometry = QRect(static_cast<int>(*x), static_cast<int>(*y), static_cast<int>(*w), static_cast<int>(*h));
  }
  if (const auto it = j.find("fullscreen"); it != j.end() && it->is_boolean()) prefs.fullscreen = it->get<bool>();
  if (const auto s = number("scale")) prefs.uiScale = clampUiScale(*s);
  return prefs;
}

std::string windowPrefsText(const WindowPrefs& prefs) {
  nlohmann::json j = nlohmann::json::object();
  if (prefs.geometry) {
    j["x"] = prefs.geometry->x();
    j["y"] = prefs.geometry->y();
    j["w"] = prefs.geometry->width();
    j["h"] = prefs.geometry->height();
  }
  j["fullscreen"] = prefs.fullscreen;
  j["scale"] = clampUiScale(prefs.uiScale);
  return j.dump();
}

double clampUiScale(double scale) {
  if (!std::isfinite(scale)) return 1.0;
  const double stepped = std::round(scale / kUiScaleStep) * kUiScaleStep;
  return std::clamp(stepped, kMinUiScale, kMaxUiScale);
}

namespace {

// A remembered size as the window can take it on `screen`: no larger than the screen's free area
// (or its buttons end up off-screen), no smaller than the window's minimum.
QSize fitSize(QSize size, const QRect& screen) {
  return QSize(std::max(kMinWindowWidth, std::min(size.width(), screen.width())),
               std::max(kMinWindowHeight, std::min(size.height(), screen.height())));
}

}  // namespace

QRect placeWindow(const std::optional<QRect>& remembered, QSize fallback, const QList<QRect>& screens) {
  if (screens.isEmpty()) {
    if (!remembered) return QRect(QPoint(0, 0), fallback);
    return QRect(remembered->topLeft(), remembered->size().expandedTo(QSize(kMinWindowWidth, kMinWindowHeight)));
  }
  if (remembered) {
    // The top strip the player drags the window by: at least 100 x 30 of it must be on a screen.
    const QRect grip(remembered->x(), remembered->y(), remembered->width(), 30);
    for (const QRect& s : screens) {
      const QRect on = s.intersected(grip);
      if (on.width() < std::min(100, grip.width()) || on.height() < 30) continue;
      const QSize size = fitSize(remembered->size(), s);
      if (size == remembered->size()) return *remembered;
      // Cut down to the screen: pulled back onto it so that no edge hangs off.
      QRect r(remembered->topLeft(), size);
      if (r.right() > s.right()) r.moveRight(s.right());
      if (r.bottom() > s.bottom()) r.moveBottom(s.bottom());
      if (r.left() < s.left()) r.moveLeft(s.left());
      if (r.top() < s.top()) r.moveTop(s.top());
      return r;
    }
  }
  const QRect& screen = screens.first();
  // The asked-for size stands as it is (screenshots need it exact); a remembered one as it fits.
  const QSize size = remembered ? fitSize(remembered->size(), screen) : fallback;
  return QRect(screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2, size.width(), size.height());
}

}  // namespace pirel::app
