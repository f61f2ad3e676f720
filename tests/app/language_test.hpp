#pragma once
#include <QObject>

// Every shipped language as the screen draws it: its faces hold every letter of its table, Thai breaks
// lines between words, and a language picked at run time reaches the texts already on screen.
class LanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void facesDrawEveryLetter_data();
  void facesDrawEveryLetter();
  void emojiComeFromTheEmojiFont();
  void thaiBreaksBetweenWords();
  void japaneseAndChineseKeepWordsWhole();
  void pickedLanguageReachesTheScreen();
};
