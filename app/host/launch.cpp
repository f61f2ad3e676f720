#include "app/host/launch.hpp"

namespace pirel::app {

namespace {

std::optional<QSize> parseSize(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('x'));
  if (parts.size() != 2) return std::nullopt;
  bool okW = false, okH = false;
  const int w = parts[0].toInt(&okW), h = parts[1].toInt(&okH);
  if (!okW || !okH || w < 100 || h < 100 || w > 4000 || h > 4000) return std::nullopt;
  return QSize(w, h);
}

}  // namespace

LaunchOptions parseLaunch(const QStringList& args) {
  LaunchOptions out;
  out.reducedMotion = qEnvironmentVariable("PIREL_REDUCED_MOTION") == QLatin1String("1");
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    auto value = [&](QString& into) {
      if (i + 1 >= args.size()) {
        out.error = a + QLatin1String(" needs a value");
        return false;
      }
      into = args[++i];
      return true;
    };
    QString v;
    if (a == QLatin1String("--lang") || a.startsWith(QLatin1String("--lang="))) {
      if (a.startsWith(QLatin1String("--lang="))) v = a.mid(7);
      else if (!value(v)) break;
      if (!v.isEmpty()) out.lang = v.toStdString();
    } else if (a == QLatin1String("--self-test")) {
      out.selfTest = true;
    } else if (a == QLatin1String("--reduced-motion")) {
      out.reducedMotion = true;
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
    }
    // Anything else (Qt's own -platform, -style, ...) is Qt's business.
  }
  return out;
}

}  // namespace pirel::app
