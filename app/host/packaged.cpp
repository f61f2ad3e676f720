#include "app/host/packaged.hpp"

#include <QFile>
#include <QFontDatabase>
#include <QResource>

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
    const QString name = QString::fromLatin1(file);
    // Stored uncompressed, a font is handed over where it lies in the program: the font database
    // and FreeType share those bytes rather than each reading its own copy.
    const QResource stored(name);
    const int id = stored.isValid() && stored.compressionAlgorithm() == QResource::NoCompression
                       ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                             reinterpret_cast<const char*>(stored.data()), static_cast<qsizetype>(stored.size())))
                       : QFontDatabase::addApplicationFont(name);
    if (id < 0) ok = false;
  }
  return ok;
}

}  // namespace pirel::app
