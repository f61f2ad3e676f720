// The program the player starts: one window, the game's packaged files and the per-user store,
// then the game's own boot takes over.
#include <cstdio>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include "app/host/host.hpp"
#include "app/host/launch.hpp"
#include "app/host/packaged.hpp"
#include "app/host/run.hpp"
#include "app/day/bench_day.hpp"
#include "app/share/share_cli.hpp"

Q_IMPORT_QML_PLUGIN(PirelPlugin)

namespace {

int fail(const QString& error) {
  std::fprintf(stderr, "피렐골목 실행 실패: %s\n", qPrintable(error));
  return 1;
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
  const qsizetype benchAt = args.indexOf(QStringLiteral("--bench-day"));
  const double benchSeconds = benchAt >= 0 && benchAt + 1 < args.size() ? args[benchAt + 1].toDouble() : 10;
  if (benchAt >= 0) qputenv("QT_QPA_PLATFORM", "offscreen");
  // --share-card OUT.png ...: one picture, no window (app/share/share_cli.hpp).
  const bool shareCard = wantsShareCard(args);
  if (shareCard) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool tour = launch.selfTest || !launch.screenshotDir.isEmpty() || benchAt >= 0;

  QGuiApplication::setApplicationName(QStringLiteral("PirelAlley"));
  QGuiApplication::setApplicationVersion(QStringLiteral("1.0.0"));
  QGuiApplication::setOrganizationName(QStringLiteral("tovarel"));
  QGuiApplication::setOrganizationDomain(QStringLiteral("tovarel.com"));
  QGuiApplication::setDesktopFileName(QStringLiteral("com.tovarel.pirel"));
  QGuiApplication qtApp(argc, argv);
  if (shareCard) {
    prepareApplication();
    return runShareCard(parseShareCardArgs(args));
  }

  QIcon icon;
  for (int px : {32, 128, 256}) icon.addFile(QStringLiteral(":/icons/pirel-%1.png").arg(px), QSize(px, px));
  QGuiApplication::setWindowIcon(icon);
  prepareApplication();

  // A tour never touches the player's own record.
  QTemporaryDir tourData;
  QString dataDir;
  if (tour && qEnvironmentVariableIsEmpty("PIREL_DATA_DIR")) dataDir = tourData.path();

  Host host(launch, KeyValueStore(dataDir), readPackagedTable);
  QQmlApplicationEngine engine;
  if (tour) watchProblems(engine);
  QString error;
  QQuickWindow* window = loadGame(engine, error);
  if (!window) return fail(error);
  QObject::connect(window, &QQuickWindow::sceneGraphError, &qtApp, [](QQuickWindow::SceneGraphError, const QString& msg) {
    std::exit(fail(msg));
  });
  if (qEnvironmentVariableIsSet("PIREL_TIMING")) {
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&sinceStart, window] {
      static bool once = false;
      if (once) return;
      once = true;
      std::fprintf(stderr, "pirel: first frame after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
      Q_UNUSED(window);
    });
  }

  if (benchAt >= 0) return runDayBench(*window, engine, host, benchSeconds > 0 ? benchSeconds : 10);
  if (tour) {
    const int problems = runTour(*window, launch.screenshotDir);
    if (problems > 0) std::fprintf(stderr, "pirel: %d QML warning(s) or error(s)\n", problems);
    return problems > 0 ? 1 : 0;
  }
  return QGuiApplication::exec();
}
