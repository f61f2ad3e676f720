#pragma once
// Where a share goes: the game's web address in each language and the six services' public share
// addresses, each with the query keys it reads. Values are percent-encoded, so a text with "&", "#",
// "+", spaces, Hangul or emoji arrives as written.
#include <QList>
#include <QString>
#include <QUrl>

namespace pirel::app {

// The web edition's address; the card prints it without its scheme.
inline constexpr const char* kWebAddress = "https://pirelalley.tovarel.com";

struct ShareService {
  const char* id;    // "x", "facebook", "line", "whatsapp", "telegram", "reddit"
  const char* name;  // as the sheet shows it
};

// In the sheet's order.
const QList<ShareService>& shareServices();

// The game's address for a language: the web address, "/", the code and "/".
QString shareLink(const QString& langCode);

// The service's share address for a text and a link; invalid for an unknown service.
QUrl shareServiceUrl(const QString& serviceId, const QString& text, const QString& link);

// The address as the card prints it: no scheme, no trailing slash.
QString shareAddressShown();

}  // namespace pirel::app
