/*
 * Turns the program's arguments into LaunchOptions. Each option of its own sets one field. Options
 * read by other modes, and Qt's own options, are stepped over together with their values. The
 * first problem writes a message into `error` and stops the scan, so later arguments are never
 * read. Reduced motion is taken from the environment before the arguments, so the flag can only
 * turn it on, never off.
 */
#include "app/host/launch.hpp"

namespace pirel::app {

namespace {

// Accepts exactly two parts split on 'x', each from 100 to 4000: "480x860" gives QSize(480, 860),
// while "480", "50x50" or "480x860x2" give nothing.
std::optional<QSize> parseSize(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('x'));
  if (parts.size() != 2) return std::nullopt;
  bool okW = false, okH = false;
  const int w = parts[0].toInt(&okW), h = parts[1].toInt(&okH);
  if (!okW || !okH || w < 100 || h < 100 || w > 4000 || h > 4000) return std::nullopt;
  return QSize(w, h);
}

// Qt's own command-line options, which QGuiApplication reads itself; with the ones taking a value.
bool isQtOption(const QString& a, bool& takesValue) {
  static const QStringList withValue{"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                     "qwindowtitle", "qwindowicon", "style", "stylesheet", "session", "display",
                                     "name", "title", "visual", "qwindowscreen"};
  static const QStringList bare{"reverse", "nograb", "dograb", "sync", "widgetcount", "qdebug"};
  // Every leading dash is stripped, so "-style" and "--style" name the same option.
  QString name = a;
  while (name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
  // -style=Basic carries its value itself.
  if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq > 0) {
    takesValue = false;
    name.truncate(eq);
    // qmljsdebugger is known only in this "=value" form; alone it counts as unknown.
    return withValue.contains(name) || name == QLatin1String("qmljsdebugger");
  }
  // "-platform offscreen" sets takesValue, so the caller also swallows "offscreen".
  takesValue = withValue.contains(name);
  return takesValue || bare.contains(name);
}

}  // namespace

QString launchHelp() {
  return QStringLiteral(
      "usage: pirel [option...]\n"
      "  --lang CODE          play in this language (ko, en, ja, zh-CN, zh-TW, es, fr, de, pt, ru, vi, th)\n"
      "  --reduced-motion     less movement on screen (also PIREL_REDUCED_MOTION=1)\n"
      "  --size WxH           the window's size in logical pixels, for example 480x860\n"
      "  --self-test          load every screen and sheet offscreen, exit 1 on any QML problem\n"
      "  --screenshot DIR     write a PNG of every screen and sheet into DIR and quit\n"
      "  --bench-day SECONDS  run a busy business day offscreen and print the frame times\n"
      "  --bench-start        start as a player does, print first_frame_ms and rss_mb at the title, quit\n"
      "  --share-card OUT.png --title T --big B --sub S --stars N [--lang CODE]\n"
      "                       write one share picture and quit (exit 2 on bad arguments)\n"
      "  --version            print the version and quit\n"
      "  -h, --help           print this help and quit\n"
      "Qt's own options (-platform, -style, -reverse, ...) are understood too.\n");
}

LaunchOptions parseLaunch(const QStringList& args) {
  LaunchOptions out;
  out.reducedMotion = qEnvironmentVariable("PIREL_REDUCED_MOTION") == QLatin1String("1");
  // The share card's and the benchmark's options are read by their own modes (main.cpp).
  static const QStringList toolOptions{"--share-card", "--title", "--big", "--sub", "--stars"};
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // Consumes the next argument by advancing `i` past it; at the end of the list it records the
    // error and returns false, and every caller then breaks.
    auto value = [&](QString& into) {
      if (i + 1 >= args.size()) {
        out.error = a + QLatin1String(" needs a value");
        return false;
      }
      into = args[++i];
      return true;
    };
    QString v;
    bool qtValue = false;
    if (a == QLatin1String("--lang") || a.startsWith(QLatin1String("--lang="))) {
      if (a.startsWith(QLatin1String("--lang="))) v = a.mid(7);
      else if (!value(v)) break;
      // "--lang=" with nothing after it leaves the language as it was.
      if (!v.isEmpty()) out.lang = v.toStdString();
    } else if (a == QLatin1String("--self-test")) {
      out.selfTest = true;
    } else if (a == QLatin1String("--reduced-motion")) {
      out.reducedMotion = true;
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      out.help = true;
    } else if (a == QLatin1String("--version")) {
      out.version = true;
    } else if (a == QLatin1String("--bench-start")) {
      out.benchStart = true;
    } else if (a == QLatin1String("--screenshot")) {
      if (!value(out.screenshotDir)) break;
    } else if (a == QLatin1String("--size")) {
      if (!value(v)) break;
      const auto size = parseSize(v);
      if (!size) {
        out.error = QLatin1String("--size wants WxH, for example 480x860");
        break;
      }
      out.size = *size;
    } else if (a == QLatin1String("--bench-day")) {
      if (!value(v)) break;
      // QString reads numbers alike in every locale; nan, inf and 1e9 would each run a day nobody asked for.
      bool ok = false;
      const double seconds = v.toDouble(&ok);
      // Written as a negated range so that NaN, for which both comparisons are false, is rejected
      // as well.
      if (!ok || !(seconds >= 1 && seconds <= 3600)) {
        out.error = QStringLiteral("--bench-day wants a number of seconds from 1 to 3600");
        break;
      }
      out.benchDay = seconds;
    } else if (toolOptions.contains(a)) {
      // The value is read only to skip it; these options' own mode reads them again.
      if (!value(v)) break;
    } else if (isQtOption(a, qtValue)) {
      if (qtValue && !value(v)) break;
    } else {
      // Fields set before the unknown option stay set, so a caller must check `error` before using
      // them.
      out.error = QStringLiteral("unknown option %1").arg(a);
      break;
    }
  }
  return out;
}

}  // namespace pirel::app
