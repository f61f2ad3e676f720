#pragma once
// `pirel --bench-day SECONDS`: a busy scripted day offscreen, the expert bot tapping, about 120
// guests on screen, timed frame by frame. Prints the logic and render percentiles and the peak RSS.
class QQmlEngine;
class QQuickWindow;

namespace pirel::app {

class Host;

int runDayBench(QQuickWindow& window, QQmlEngine& engine, Host& host, double seconds);

}  // namespace pirel::app
