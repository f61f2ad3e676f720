#include "app/host/run.hpp"

#include <cstdio>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QEventLoop>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "app/host/faces.hpp"
#include "app/host/packaged.hpp"

namespace pirel::app {

namespace {

void waitMs(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Every warning the QML engine reports (bindings, missing files, type errors) and every console
// warning or error of the QML code.
int gProblems = 0;
QtMessageHandler gPreviousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  const QLatin1String category(ctx.category ? ctx.category : "");
  const bool fromQml = category == QLatin1String("qml") || category == QLatin1String("js") ||
                       QLatin1String(ctx.file ? ctx.file : "").endsWith(QLatin1String(".qml")) ||
                       msg.contains(QLatin1String(".qml"));
  if (fromQml && type != QtDebugMsg && type != QtInfoMsg) ++gProblems;
  if (gPreviousHandler) gPreviousHandler(type, ctx, msg);
}

}  // namespace

void prepareApplication() {
  // Offscreen there is no GPU context to read back from; the software renderer draws and grabs alike.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  registerPackagedFonts();
  prepareFaceFallbacks();
  QGuiApplication::setFont(QFont(QStringLiteral("Gowun Dodum")));
}

QQuickWindow* loadGame(QQmlApplicationEngine& engine, QString& error) {
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QStringList problems;
  auto conn = QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& list) {
    for (const auto& e : list) problems.append(e.toString());
  });
  engine.load(QUrl(QString::fromLatin1(kMainQml)));
  QObject::disconnect(conn);
  if (engine.rootObjects().isEmpty()) {
    error = problems.isEmpty() ? QStringLiteral("the main window could not be created") : problems.join(QLatin1Char('\n'));
    return nullptr;
  }
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (!window) error = QStringLiteral("the main object is not a window");
  return window;
}

void watchProblems(QQmlEngine& engine) {
  gProblems = 0;
  gPreviousHandler = qInstallMessageHandler(countingHandler);
  QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& list) { gProblems += static_cast<int>(list.size()); });
}

int runTour(QQuickWindow& window, const QString& outDir) {

  if (!outDir.isEmpty()) QDir().mkpath(outDir);
  const QString size = QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
  QVariant steps;
  QMetaObject::invokeMethod(&window, "tourSteps", Q_RETURN_ARG(QVariant, steps));
  waitMs(300);
  // PIREL_TOUR_STEPS=title,settings,...: only those steps, for a quick look at a few screens in
  // every language.
  const QStringList only = qEnvironmentVariable("PIREL_TOUR_STEPS").split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (const QString& step : steps.toStringList()) {
    if (!only.isEmpty() && !only.contains(step)) continue;
    QVariant shot;
    QMetaObject::invokeMethod(&window, "tourShow", Q_RETURN_ARG(QVariant, shot), Q_ARG(QVariant, step));
    // Pictures: long enough for sheets to slide in and the title's wisps to rise. A self-test only
    // needs each screen made and its first frames run, so a packager's check takes seconds.
    waitMs(outDir.isEmpty() ? 200 : 900);
    if (!outDir.isEmpty() && shot.toBool()) {
      QVariant lang = window.property("langCode");
      const QString file = QDir(outDir).filePath(QStringLiteral("%1-%2-%3.png").arg(step, lang.toString(), size));
      if (!window.grabWindow().save(file)) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(file));
        ++gProblems;
      } else {
        std::printf("%s\n", qPrintable(file));
      }
    }
  }
  return gProblems;
}

}  // namespace pirel::app
