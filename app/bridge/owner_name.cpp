#include "app/bridge/owner_name.hpp"

namespace pirel::app {

QString sanitizeOwnerName(const QString& typed) {
  QString kept;
  kept.reserve(typed.size());
  for (const QChar ch : typed) {
    if (ch.unicode() <= 0x1F || ch == QLatin1Char('<') || ch == QLatin1Char('>')) continue;
    kept.append(ch);
  }
  kept = kept.trimmed();
  if (kept.size() > kOwnerNameMax) {
    qsizetype cut = kOwnerNameMax;
    if (kept[cut - 1].isHighSurrogate()) --cut;
    kept.truncate(cut);
  }
  return kept;
}

bool isAuntName(const QString& name) {
  return name.contains(QStringLiteral("연화")) || name.contains(QStringLiteral("이모")) ||
         name.contains(QLatin1String("yeonhwa"), Qt::CaseInsensitive);
}

}  // namespace pirel::app
