#include "app/host/store.hpp"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace pirel::app {

KeyValueStore::KeyValueStore(QString dir) : dir_(dir.isEmpty() ? defaultDir() : std::move(dir)) {}

QString KeyValueStore::defaultDir() {
  const QString env = qEnvironmentVariable("PIREL_DATA_DIR");
  if (!env.isEmpty()) return env;
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString KeyValueStore::pathOf(std::string_view key) const {
  // Keys are the game's own constants ("pirel.save.v2"), safe as file names.
  return QDir(dir_).filePath(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
}

std::optional<std::string> KeyValueStore::read(std::string_view key) const {
  QFile file(pathOf(key));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes.toStdString();
}

bool KeyValueStore::write(std::string_view key, std::string_view text) const {
  if (!QDir().mkpath(dir_)) return false;
  QSaveFile file(pathOf(key));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool KeyValueStore::remove(std::string_view key) const {
  QFile file(pathOf(key));
  return !file.exists() || file.remove();
}

}  // namespace pirel::app
