#pragma once
// The files packaged inside the program (Qt resources): language tables, pictures and fonts. The game
// reaches nothing outside them.
#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace pirel::app {

// The JSON text of a packaged language table; nothing when the program carries none for the code.
std::optional<std::string> readPackagedTable(std::string_view code);

// The address of picture `name` (img/<name>); empty when the picture is not packaged, so the screen
// draws nothing rather than a broken image.
QString packagedImageUrl(const QString& name);

// Makes Jua and Gowun Dodum available by family name. False if either is missing.
bool registerPackagedFonts();

}  // namespace pirel::app
