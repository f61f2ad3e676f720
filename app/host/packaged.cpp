#include "app/host/packaged.hpp"

#include <QFile>
#include <QFontDatabase>

#include "engine/content/images.hpp"

namespace pirel::app {

std::optional<std::string> readPackagedTable(std::string_view code) {
  QFile file(QStringLiteral(":/assets/i18n/%1.json").arg(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()))));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

QString packagedImageUrl(const QString& name) {
  const QString path = QStringLiteral(":/assets/") + QString::fromStdString(imagePath(name.toStdString()));
  if (!QFile::exists(path)) return {};
  return QStringLiteral("qrc") + path;
}

bool registerPackagedFonts() {
  bool ok = true;
  for (const char* file : {":/assets/fonts/Jua-Regular.ttf", ":/assets/fonts/GowunDodum-Regular.ttf"}) {
    if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) ok = false;
  }
  return ok;
}

}  // namespace pirel::app
