/*
 * Converts between Qt and engine strings for the owner's name, and finds the aunt's name as a
 * substring, so a longer name that contains it also counts.
 */
#include "app/bridge/owner_name.hpp"

#include "engine/record/owner_name.hpp"

namespace pirel::app {

QString sanitizeOwnerName(const QString& typed) {
  return QString::fromStdString(cleanOwnerName(typed.toStdString()));
}

bool isAuntName(const QString& name) {
  return name.contains(QStringLiteral("연화")) || name.contains(QStringLiteral("이모")) ||
         name.contains(QLatin1String("yeonhwa"), Qt::CaseInsensitive);
}

}  // namespace pirel::app
