#pragma once
// The one object that owns the run: the current record (`App`), the key-value store, the texts and
// how the program was started. The QML singletons are views onto it.
#include <functional>
#include <memory>

#include <QJSEngine>

#include "app/host/launch.hpp"
#include "app/host/store.hpp"
#include "engine/evening/purchase.hpp"
#include "engine/record/game_save.hpp"
#include "engine/text/texts.hpp"

namespace pirel {
struct DaySession;
}

namespace pirel::app {

class GameBridge;
class TextsBridge;
class PlatformBridge;

double wallClockMs();
double monotonicMs();

class Host {
 public:
  // `readTable` reads a language's packaged table (tests pass fixture tables).
  Host(LaunchOptions launch, KeyValueStore store, TableReader readTable);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The host the QML singletons of the engine created next bind to: the newest one alive.
  static Host* current();

  LaunchOptions launch;
  KeyValueStore store;
  TableReader readTable;
  App app;
  TextState texts;
  // Set when the title's hidden cat is found before any record exists; the next new game takes it.
  bool catFoundEarly = false;
  // The business day that just ended, handed from the day screen to the evening, which settles it.
  // Empty at any other time.
  std::unique_ptr<DaySession> finishedDay;
  // Every sheet that spends money shares one double-tap guard (app/shop/purchase_door.hpp), and the
  // clock it reads; tests set a fixed one.
  PurchaseGuard purchaseGuard;
  std::function<double()> purchaseClock = wallClockMs;
  // Milliseconds on a clock that never jumps (the arcade's countdowns); tests set their own.
  std::function<double()> monotonicClock = monotonicMs;

  GameBridge& game() { return *game_; }
  TextsBridge& textsBridge() { return *textsBridge_; }
  PlatformBridge& platform() { return *platform_; }

 private:
  std::unique_ptr<TextsBridge> textsBridge_;
  std::unique_ptr<GameBridge> game_;
  std::unique_ptr<PlatformBridge> platform_;
  Host* previous_ = nullptr;
};

double wallClockMs();

// A QML singleton that is one of the host's own objects: QML uses it but never deletes it.
template <class T>
T* hostOwned(T& object) {
  QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
  return &object;
}

}  // namespace pirel::app
