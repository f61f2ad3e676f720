/*
 * Reads each packaged picture once per address and side, scaled while it is read, and keeps the
 * result in one process-wide cache behind a single mutex.
 */
#include "app/bridge/pictures.hpp"

#include <mutex>

#include <QHash>
#include <QImageReader>

namespace pirel::app {

QImage packagedPicture(const QString& address, int side) {
  static std::mutex guard;
  static QHash<QString, QImage> pictures;
  const QString key = address + QLatin1Char('@') + QString::number(side);
  const std::lock_guard lock(guard);
  if (const auto it = pictures.constFind(key); it != pictures.constEnd()) return *it;
  QString path = address;
  // Dropping the first three characters turns "qrc:/img/x" into ":/img/x", the path form
  // QImageReader takes for a resource.
  if (path.startsWith(QLatin1String("qrc:"))) path.remove(0, 3);
  QImage image;
  if (!path.isEmpty() && side > 0) {
    QImageReader reader(path);
    const QSize natural = reader.size();
    // Fits inside side×side keeping the shape: 200×100 at side 64 reads as 64×32.
    if (natural.isValid() && !natural.isEmpty()) reader.setScaledSize(natural.scaled(side, side, Qt::KeepAspectRatio));
    image = reader.read();
  }
  // An empty or unreadable result is cached too, so a missing picture is not tried again.
  pictures.insert(key, image);
  return image;
}

}  // namespace pirel::app
