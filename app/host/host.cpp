#include "app/host/host.hpp"

#include <QDateTime>
#include <QElapsedTimer>

#include "app/bridge/game_bridge.hpp"
#include "app/bridge/platform_bridge.hpp"
#include "app/bridge/texts_bridge.hpp"
// RoomState has a field named `slots`, which Qt defines as a keyword macro.
#pragma push_macro("slots")
#undef slots
#include "engine/day/session.hpp"
#pragma pop_macro("slots")

namespace pirel::app {

namespace {
Host* gCurrent = nullptr;
}

Host::Host(LaunchOptions launchOptions, KeyValueStore kvStore, TableReader reader)
    : launch(std::move(launchOptions)), store(std::move(kvStore)), readTable(std::move(reader)) {
  // Korean is current from the first instant; without its table every key shows as itself.
  if (readTable) {
    if (const auto text = readTable("ko")) {
      if (auto table = parseTextTable(*text)) texts.ko = std::move(*table);
    }
  }
  textsBridge_ = std::make_unique<TextsBridge>(*this);
  game_ = std::make_unique<GameBridge>(*this);
  platform_ = std::make_unique<PlatformBridge>(*this);
  previous_ = gCurrent;
  gCurrent = this;
}

Host::~Host() {
  if (gCurrent == this) gCurrent = previous_;
}

Host* Host::current() { return gCurrent; }

double wallClockMs() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()); }

double monotonicMs() {
  static const QElapsedTimer started = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return static_cast<double>(started.nsecsElapsed()) / 1e6;
}

}  // namespace pirel::app
