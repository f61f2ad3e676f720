// Any bytes as the two small stored keys beside the record, which a player may hand-edit or a disk
// may damage: the window's preferences and the language key. Reading never crashes; what is read is
// always usable (a frame within the limits, a scale on its steps, a window placed at least at its
// minimum size and within a screen it fits on); a language key is taken only when it is a code.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/host/window_prefs.hpp"
#include "engine/text/languages.hpp"

using namespace pirel;
using namespace pirel::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const WindowPrefs prefs = parseWindowPrefs(text);
  if (prefs.uiScale < kMinUiScale || prefs.uiScale > kMaxUiScale) std::abort();
  if (std::fmod(prefs.uiScale, kUiScaleStep) != 0) std::abort();
  if (prefs.geometry && (prefs.geometry->width() < 100 || prefs.geometry->height() < 100)) std::abort();
  if (parseWindowPrefs(windowPrefsText(prefs)).geometry != prefs.geometry) std::abort();

  const QList<QRect> screens{QRect(0, 0, 1600, 1200), QRect(1600, 0, 1280, 720)};
  const QRect placed = placeWindow(prefs.geometry, QSize(480, 860), screens);
  if (placed.width() < kMinWindowWidth || placed.height() < kMinWindowHeight) std::abort();
  bool within = false;
  for (const QRect& s : screens) within = within || s.contains(placed);
  // Whatever was remembered, the window ends whole on a screen (each screen here holds the minimum).
  if (!within) std::abort();

  const Language* lang = findLanguage(text);
  if (lang && lang->code != text) std::abort();
  return 0;
}
