#include "app/host/store.hpp"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace pirel::app {

namespace {

// Writes all of `data` to `fd`, going on after interruptions; false on any failure (a full disk
// shows up here as ENOSPC, a file size limit as EFBIG).
bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename inside `dir` survive a power cut.
void syncFolder(const QByteArray& dir) {
  const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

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

bool KeyValueStore::exists(std::string_view key) const { return QFileInfo::exists(pathOf(key)); }

std::optional<std::string> KeyValueStore::read(std::string_view key) const {
  QFile file(pathOf(key));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Never more than the cap into memory, whatever the file's size claims: a value past it is
  // unreadable, not a reason to run out of memory at every start.
  const QByteArray bytes = file.read(kMaxValueBytes + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > kMaxValueBytes) return std::nullopt;
  return bytes.toStdString();
}

bool replaceFileWhole(const QString& file, std::string_view bytes) {
  const QByteArray path = QFile::encodeName(file);
  // Only a regular file is ever replaced: a place taken by a folder, a link or a device (run as
  // root, a rename over /dev/full replaces the device node) is left alone.
  struct stat st {};
  if (::lstat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode)) return false;

  // The new bytes go to a temp file beside the old one, are checked and synced whole, and only then
  // take the old one's place: until the rename the previous file is untouched.
  QByteArray temp = path + ".tmp-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.constData(), path.constData()) == 0;
  if (!ok) {
    ::unlink(temp.constData());
    return false;
  }
  syncFolder(QFile::encodeName(QFileInfo(file).absolutePath()));
  return true;
}

bool KeyValueStore::write(std::string_view key, std::string_view text) const {
  return QDir().mkpath(dir_) && replaceFileWhole(pathOf(key), text);
}

bool KeyValueStore::remove(std::string_view key) const {
  QFile file(pathOf(key));
  return !file.exists() || file.remove();
}

std::optional<QString> KeyValueStore::keepAside(std::string_view key, const QDate& today) const {
  const QString from = pathOf(key);
  if (!QFileInfo(from).isFile()) return std::nullopt;
  const QString base = from + QStringLiteral(".unreadable-") + today.toString(Qt::ISODate);
  // A second unreadable record on the same day must not replace the first one kept.
  QString to = base;
  for (int n = 2; QFileInfo::exists(to); ++n) to = base + QLatin1Char('-') + QString::number(n);
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) return std::nullopt;
  syncFolder(QFile::encodeName(dir_));
  return QFileInfo(to).fileName();
}

}  // namespace pirel::app
