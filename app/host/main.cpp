// The program the player starts: one window, the game's packaged files and the per-user store,
// then the game's own boot takes over.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include "app/host/host.hpp"
#include "app/host/launch.hpp"
#include "app/host/packaged.hpp"
#include "app/host/run.hpp"
#include "app/day/bench_day.hpp"
#include "app/share/share_cli.hpp"

Q_IMPORT_QML_PLUGIN(PirelPlugin)

namespace {

// Milliseconds since the kernel started this process (its start time in /proc, in clock ticks);
// negative where that cannot be read.
double msSinceProcessStart() {
  std::FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return -1;
  char buf[1024] = {};
  const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  // Field 22 (starttime) counts from the one after the command name's closing parenthesis.
  const char* p = std::strrchr(buf, ')');
  if (!p || n == 0) return -1;
  unsigned long long start = 0;
  int field = 2;
  for (const char* c = p + 1; *c && field < 22; ++c) {
    if (*c == ' ') ++field;
    if (field == 22) {
      start = std::strtoull(c + 1, nullptr, 10);
      break;
    }
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  if (start == 0 || ticks <= 0) return -1;
  return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - static_cast<double>(start) / ticks) * 1000.0;
}

// The resident memory now, in kB (0 where /proc is not there).
long residentKb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
  }
  std::fclose(f);
  return kb;
}

int fail(const QString& error) {
  std::fprintf(stderr, "피렐골목 실행 실패: %s\n", qPrintable(error));
  return 1;
}

// While the window system is being opened: Qt ends the process with abort() and a core dump when
// it cannot be reached (no display, no platform plugin). A player gets the game's own line and exit
// code 1 instead; every other message goes where it went before.
QtMessageHandler qtHandler = nullptr;
void windowSystemFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (qtHandler) qtHandler(type, context, message);
    return;
  }
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  const QString display = qEnvironmentVariable("DISPLAY");
  fail(QStringLiteral("no window could be opened (platform %1, display %2): %3")
           .arg(platform.isEmpty() ? QStringLiteral("default") : platform, display.isEmpty() ? QStringLiteral("none") : display,
                message.section(QLatin1Char('\n'), 0, 0)));
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  using namespace pirel::app;

  QStringList args;
  for (int i = 1; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
  const LaunchOptions launch = parseLaunch(args);
  // Answered before any window system is touched, so they work on a machine without a display.
  if (launch.help) {
    std::fputs(qPrintable(launchHelp()), stdout);
    return 0;
  }
  if (launch.version) {
    std::printf("pirel 1.0.0\n");
    return 0;
  }
  if (!launch.error.isEmpty()) {
    std::fprintf(stderr, "pirel: %s\n\n%s", qPrintable(launch.error), qPrintable(launchHelp()));
    return 2;
  }
  // --bench-day SECONDS: the day screen's frame benchmark, always offscreen (app/day/bench_day.hpp).
  if (launch.benchDay) qputenv("QT_QPA_PLATFORM", "offscreen");
  // --share-card OUT.png ...: one picture, no window (app/share/share_cli.hpp).
  const bool shareCard = wantsShareCard(args);
  if (shareCard) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool tour = launch.selfTest || !launch.screenshotDir.isEmpty() || launch.benchDay.has_value();

  QGuiApplication::setApplicationName(QStringLiteral("PirelAlley"));
  QGuiApplication::setApplicationVersion(QStringLiteral("1.0.0"));
  QGuiApplication::setOrganizationName(QStringLiteral("tovarel"));
  QGuiApplication::setOrganizationDomain(QStringLiteral("tovarel.com"));
  QGuiApplication::setDesktopFileName(QStringLiteral("com.tovarel.pirel"));
  qtHandler = qInstallMessageHandler(windowSystemFailure);
  QGuiApplication qtApp(argc, argv);
  qInstallMessageHandler(qtHandler);
  // Qt takes the C locale from the environment; the game's own numbers (benchmark lines, the C
  // library's number reading) are written and read the same under every locale.
  std::setlocale(LC_NUMERIC, "C");
  if (shareCard) {
    prepareApplication();
    return runShareCard(parseShareCardArgs(args));
  }

  QIcon icon;
  for (int px : {32, 128, 256}) icon.addFile(QStringLiteral(":/icons/pirel-%1.png").arg(px), QSize(px, px));
  QGuiApplication::setWindowIcon(icon);
  prepareApplication();

  // A tour never reads or writes a real data folder, not even the one PIREL_DATA_DIR names.
  QTemporaryDir tourData;
  QString dataDir;
  if (tour) dataDir = tourData.path();

  Host host(launch, KeyValueStore(dataDir), readPackagedTable);
  QQmlApplicationEngine engine;
  if (tour) watchProblems(engine);
  QString error;
  QQuickWindow* window = loadGame(engine, error);
  if (!window) return fail(error);
  QObject::connect(window, &QQuickWindow::sceneGraphError, &qtApp, [](QQuickWindow::SceneGraphError, const QString& msg) {
    std::exit(fail(msg));
  });
  // --bench-start: the title's first frame, timed from the process's start, and the memory then.
  if (launch.benchStart) {
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&sinceStart] {
      static bool once = false;
      if (once) return;
      once = true;
      const double fromStart = msSinceProcessStart();
      std::printf("first_frame_ms %.0f\n", fromStart >= 0 ? fromStart : static_cast<double>(sinceStart.elapsed()));
      std::printf("rss_mb %.1f\n", residentKb() / 1024.0);
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });
    // A window that never draws is a failed start, not a hang.
    QTimer::singleShot(20000, qApp, [] {
      std::fprintf(stderr, "pirel --bench-start: no frame within 20 s\n");
      QCoreApplication::exit(1);
    });
  }

  if (launch.benchDay) return runDayBench(*window, engine, host, *launch.benchDay);
  if (tour) {
    const int problems = runTour(*window, launch.screenshotDir);
    if (problems > 0) std::fprintf(stderr, "pirel: %d QML warning(s) or error(s)\n", problems);
    return problems > 0 ? 1 : 0;
  }
  return QGuiApplication::exec();
}
