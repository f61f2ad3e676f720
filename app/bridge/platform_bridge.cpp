#include "app/bridge/platform_bridge.hpp"


#include "app/host/host.hpp"
#include "app/host/packaged.hpp"

namespace pirel::app {

PlatformBridge::PlatformBridge(Host& host) : host_(host) {}

PlatformBridge* PlatformBridge::create(QQmlEngine*, QJSEngine*) {
  return hostOwned(Host::current()->platform());
}

// Qt 6.4 exposes no system reduced-motion setting, so the player asks for it at launch.
bool PlatformBridge::reducedMotion() const { return host_.launch.reducedMotion; }

QSize PlatformBridge::startSize() const { return host_.launch.size; }

QString PlatformBridge::image(const QString& name) const { return packagedImageUrl(name); }

bool PlatformBridge::vibrate(const QVariant&) const { return canVibrate(); }

}  // namespace pirel::app
