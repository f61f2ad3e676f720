#pragma once
// What the desktop window remembers between runs, apart from the game record: where it stood, its
// size, whether it was fullscreen, and the player's UI scale. Kept in the per-user store under its
// own key, so starting over never forgets how the player likes the window.
#include <optional>
#include <string>

#include <QList>
#include <QRect>
#include <QSize>

namespace pirel::app {

inline constexpr const char* kWindowKey = "pirel.window";

// The window's smallest size in logical pixels.
inline constexpr int kMinWindowWidth = 360;
inline constexpr int kMinWindowHeight = 640;

// 75 % to 200 % in steps of 25 %.
inline constexpr double kMinUiScale = 0.75;
inline constexpr double kMaxUiScale = 2.0;
inline constexpr double kUiScaleStep = 0.25;

struct WindowPrefs {
  std::optional<QRect> geometry;  // the normal (not fullscreen) frame: position and size
  bool fullscreen = false;
  double uiScale = 1.0;
};

// Whatever the stored text holds that makes sense; defaults for the rest (a broken file is no error).
WindowPrefs parseWindowPrefs(const std::string& text);
std::string windowPrefsText(const WindowPrefs& prefs);

// The scale rounded to a step and kept within 75 %..200 %.
double clampUiScale(double scale);

// Where the window opens: the remembered frame when enough of it (its top edge, where the title bar
// is grabbed) lies on one of `screens`, cut down to that screen's area; otherwise the remembered
// size cut down to the first screen, else `fallback` as it is, centred on the first screen. A
// remembered size is never below the window's minimum.
QRect placeWindow(const std::optional<QRect>& remembered, QSize fallback, const QList<QRect>& screens);

}  // namespace pirel::app
