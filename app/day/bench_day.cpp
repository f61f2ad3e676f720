#include "app/day/bench_day.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <ctime>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "app/day/day_bridge.hpp"
#include "app/host/host.hpp"
#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/day/day.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::app {

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// This thread's CPU time in milliseconds.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}

long peakRssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// A bathhouse late in the story with every room bought and a full store room.
GameSave busyRecord() {
  GameSave s = newGameSave("Bench", "ko", 1.7e12);
  s.day = 30;
  s.story = 20;
  s.trust = 900;
  s.grade = 5;
  s.money = 5'000'000;
  for (const Room& r : kRooms) s.roomLv[std::string(r.id)] = 1;
  for (const Item& it : kItems) s.stock[std::string(it.id)] = 99;
  return s;
}

QQuickItem* findScreen(QQuickItem* item) {
  if (item->objectName() == QLatin1String("game")) return item;
  for (QQuickItem* c : item->childItems()) {
    if (QQuickItem* f = findScreen(c)) return f;
  }
  return nullptr;
}

void spin(int msWait) {
  QEventLoop loop;
  QTimer::singleShot(msWait, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int runDayBench(QQuickWindow& window, QQmlEngine& engine, Host& host, double seconds) {
  host.app.save = busyRecord();
  // The day starts the way the game starts it, through the screen flow.
  QQmlComponent starter(&engine);
  starter.setData("import QtQuick\nimport Pirel\nQtObject { property QtObject day: Day\n"
                  "function go() { ScreenFlow.startDay() } }", QUrl(QStringLiteral("qrc:/bench/Starter.qml")));
  std::unique_ptr<QObject> helper(starter.create());
  auto* day = helper ? qobject_cast<DayBridge*>(helper->property("day").value<QObject*>()) : nullptr;
  if (!day) {
    std::fprintf(stderr, "bench-day: %s\n", qPrintable(starter.errorString()));
    return 2;
  }
  QMetaObject::invokeMethod(helper.get(), "go");
  spin(300);
  QQuickItem* screen = findScreen(window.contentItem());
  if (!screen || !day->session()) {
    std::fprintf(stderr, "bench-day: the day did not start\n");
    return 2;
  }
  // The bench drives the frames itself; the day never closes while it runs.
  screen->setProperty("manual", true);
  GameSave& save = *host.app.save;
  DaySession& s = *day->session();
  s.len = 1e9;
  Bot bot = makeBot(BotLevel::Expert, 7);

  Clock::time_point syncDone{};
  Clock::time_point renderDone{};
  // The GUI thread's own CPU time beside the wall time: on a shared machine the wall clock also
  // counts other processes. Read where the sync ends when that runs on the GUI thread (offscreen).
  double syncCpu = -1;
  QObject::connect(&window, &QQuickWindow::afterSynchronizing, &window, [&] {
    syncDone = Clock::now();
    if (QThread::currentThread() == window.thread()) syncCpu = threadCpuMs();
  }, Qt::DirectConnection);
  QObject::connect(&window, &QQuickWindow::afterRendering, &window, [&] { renderDone = Clock::now(); }, Qt::DirectConnection);

  std::vector<double> logic, render, logicCpu;
  // When each frame began on the monotonic clock, to line the dump up with a profiler's samples.
  std::vector<double> began;
  // The event loop's turn also draws the window when an update is due; that drawing belongs to the
  // frame's drawing, which the grab measures, so it is taken out of the frame's logic.
  bool inEventTurn = false;
  struct Span {
    double wallMs = 0, cpuMs = 0;
  } turnRender;
  Clock::time_point renderStart{};
  double renderStartCpu = 0;
  QObject::connect(&window, &QQuickWindow::beforeRendering, &window, [&] {
    if (!inEventTurn) return;
    renderStart = Clock::now();
    renderStartCpu = threadCpuMs();
  }, Qt::DirectConnection);
  QObject::connect(&window, &QQuickWindow::afterRendering, &window, [&] {
    if (!inEventTurn) return;
    turnRender.wallMs += ms(Clock::now() - renderStart);
    turnRender.cpuMs += threadCpuMs() - renderStartCpu;
  }, Qt::DirectConnection);
  const double dt = 1.0 / 60;
  const int frames = std::max(1, static_cast<int>(seconds * 60));
  std::size_t type = 0;
  // Frames come at the display's 60 per second, with the event loop's turn between them as in the
  // game: timers fire and destroyed items are deleted. Without that turn, every floating text and
  // burst of the run stayed alive, and the frames and the memory measured a pile-up no player sees.
  const auto period = std::chrono::microseconds(16667);
  auto due = Clock::now();
  for (int f = 0; f < frames; ++f) {
    std::this_thread::sleep_until(due);
    due += period;
    // Keep about 120 guests in the house.
    int live = 0;
    for (const Guest& g : s.custs) live += g.gone() ? 0 : 1;
    while (live < 120) {
      spawnGuest(save, s, kGuestTypes[type++ % kGuestTypes.size()].id);
      ++live;
    }
    const auto start = Clock::now();
    const double startCpu = threadCpuMs();
    timespec mono{};
    clock_gettime(CLOCK_MONOTONIC, &mono);
    began.push_back(static_cast<double>(mono.tv_sec) + static_cast<double>(mono.tv_nsec) / 1e9);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    inEventTurn = true;
    turnRender = {};
    QCoreApplication::processEvents();
    inEventTurn = false;
    botAct(bot, save, s, dt);
    QMetaObject::invokeMethod(screen, "frame", Q_ARG(QVariant, dt));
    syncDone = renderDone = Clock::time_point{};
    syncCpu = -1;
    window.grabWindow();
    const auto end = Clock::now();
    logicCpu.push_back((syncCpu >= 0 ? syncCpu : threadCpuMs()) - startCpu - turnRender.cpuMs);
    const auto synced = syncDone == Clock::time_point{} ? end : syncDone;
    logic.push_back(ms(synced - start) - turnRender.wallMs);
    render.push_back(ms((renderDone == Clock::time_point{} ? end : renderDone) - synced));
  }
  // Every frame's times, for finding which frames are slow and why (with a profiler's timeline).
  if (const char* dump = std::getenv("PIREL_BENCH_FRAMES")) {
    std::ofstream out(dump);
    for (std::size_t i = 0; i < logicCpu.size(); ++i) {
      out << i << ' ' << logicCpu[i] << ' ' << logic[i] << ' ' << render[i] << ' ';
      out << std::fixed << std::setprecision(6) << began[i] << std::defaultfloat << '\n';
    }
  }
  std::printf("logic p50 %.2f p95 %.2f p99 %.2f ms\n", percentile(logic, 0.5), percentile(logic, 0.95), percentile(logic, 0.99));
  std::printf("logic_cpu p50 %.2f p95 %.2f p99 %.2f ms\n", percentile(logicCpu, 0.5), percentile(logicCpu, 0.95), percentile(logicCpu, 0.99));
  std::printf("render p50 %.2f p95 %.2f p99 %.2f ms\n", percentile(render, 0.5), percentile(render, 0.95), percentile(render, 0.99));
  std::printf("rss_peak_mb %ld\n", peakRssKb() / 1024);
  return 0;
}

}  // namespace pirel::app
