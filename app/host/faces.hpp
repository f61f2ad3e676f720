#pragma once
// The display and body faces of each language. Jua and Gowun Dodum draw Korean and plain Latin only:
// kana and hanzi (each in its own language's glyph forms), Thai, Cyrillic and accented capitals in
// Jua need faces of their own, so that no word is drawn half in one face and half in a fallback.
#include <string_view>

#include <QFont>
#include <QString>

namespace pirel::app {

// The colour emoji face: the last fallback of every face, and the face of emoji drawn by the program.
inline constexpr const char* kEmojiFace = "Noto Color Emoji";

struct Faces {
  QString display;  // titles, buttons, numbers on the HUD
  QFont::Weight displayWeight = QFont::Normal;
  QString body;  // running text; the application font
};

// The faces chosen for a language code. A face the system lacks falls back to the Korean pair, which
// still draws the Latin letters every table mostly shares.
Faces facesFor(std::string_view code);

// Whether every face of `faces` is installed (a check for tests and the log, not a gate).
bool facesInstalled(const Faces& faces);

// The face that draws the letters `family` lacks by design, or nothing: Thai faces carry no Latin
// letters, so names and numbers in a Thai text take the matching Noto face.
QString letterFallback(const QString& family);

// Gives every face of the game its fallbacks: the letter fallback above first, then the fonts of
// symbols and emoji.
void prepareFaceFallbacks();

// Makes `now` the application font and moves every text already on screen that still shows the
// previous body face to the new one: Qt Quick copies the application font into a text item when
// the item is made, so a language chosen at run time would otherwise change only later screens.
void useBodyFace(const QString& previous, const QString& now);

}  // namespace pirel::app
