/*
 * Builds the addresses a share uses: the game's link for each language, each service's share
 * address with its query, and the web address as the card prints it. The service list is built
 * once and returned by reference. shareServiceUrl picks a service by its id and hands its key and
 * value pairs to withQuery, which encodes them.
 */
#include "app/share/share_links.hpp"

#include <QUrlQuery>

namespace pirel::app {

const QList<ShareService>& shareServices() {
  // A function-local static, so it is built on the first call and the returned reference stays
  // valid for the rest of the program.
  static const QList<ShareService> services{{"x", "X"},           {"facebook", "Facebook"}, {"line", "LINE"},
                                            {"whatsapp", "WhatsApp"}, {"telegram", "Telegram"}, {"reddit", "Reddit"}};
  return services;
}

QString shareLink(const QString& langCode) {
  // For example, the language code "ko" gives the web address followed by "/ko/".
  return QString::fromLatin1(kWebAddress) + QLatin1Char('/') + langCode + QLatin1Char('/');
}

namespace {

// Every value is percent-encoded here, before QUrlQuery sees it: QUrlQuery alone leaves "+" as it
// is, which these services read as a space, and takes a "%" of the text for an escape.
QUrl withQuery(const char* base, const QList<QPair<QString, QString>>& items) {
  QStringList pairs;
  // Only values are encoded; keys are the fixed ASCII names written below, so they need no
  // encoding.
  for (const auto& [k, v] : items) pairs << k + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(v));
  QUrl url(QString::fromLatin1(base));
  // QUrlQuery splits the already-encoded string on "&" and "=", so an encoded "&" or "=" inside a
  // value stays part of that value.
  url.setQuery(QUrlQuery(pairs.join(QLatin1Char('&'))));
  return url;
}

}  // namespace

QUrl shareServiceUrl(const QString& serviceId, const QString& text, const QString& link) {
  const QString u = QStringLiteral("url");
  if (serviceId == QLatin1String("x")) return withQuery("https://x.com/intent/tweet", {{QStringLiteral("text"), text}, {u, link}});
  if (serviceId == QLatin1String("facebook")) return withQuery("https://www.facebook.com/sharer/sharer.php", {{QStringLiteral("u"), link}});
  if (serviceId == QLatin1String("line")) return withQuery("https://social-plugins.line.me/lineit/share", {{u, link}});
  // This service reads a single text parameter, so the link is appended to the text after one
  // space.
  if (serviceId == QLatin1String("whatsapp")) return withQuery("https://wa.me/", {{QStringLiteral("text"), text + QLatin1Char(' ') + link}});
  if (serviceId == QLatin1String("telegram")) return withQuery("https://t.me/share/url", {{u, link}, {QStringLiteral("text"), text}});
  if (serviceId == QLatin1String("reddit")) return withQuery("https://www.reddit.com/submit", {{u, link}, {QStringLiteral("title"), text}});
  // An unknown id gives a default-constructed QUrl, which is empty and invalid.
  return {};
}

QString shareAddressShown() {
  QString shown = QString::fromLatin1(kWebAddress);
  // remove drops every occurrence of each scheme, not only a leading one; the loop below then
  // trims all trailing slashes, leaving the bare host.
  shown.remove(QStringLiteral("https://")).remove(QStringLiteral("http://"));
  while (shown.endsWith(QLatin1Char('/'))) shown.chop(1);
  return shown;
}

}  // namespace pirel::app
