#include "flow_test.hpp"

#include <functional>

#include <QDate>
#include <QDir>
#include <QFile>

#include <QQuickItem>
#include <QTest>

#include "app/bridge/game_bridge.hpp"
#include "app/bridge/texts_bridge.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr int kPastGuard = 420;

QByteArray recordText(const char* name, const char* lang, std::vector<std::string> eggs = {}) {
  GameSave s = newGameSave(name, lang, 1.7e12);
  s.day = 5;
  s.ee = std::move(eggs);
  return QByteArray::fromStdString(saveToText(s));
}

// The stored record as the game would load it now.
std::optional<GameSave> storedRecord(const Harness& h) {
  const auto text = h.stored(kSaveKey);
  if (!text) return std::nullopt;
  return loadGameSaveText(text->toStdString(), "ko", 1.7e12);
}

bool hasTag(QQuickItem* item, const char* tag) {
  return item && item->property("tags").toString().split(QLatin1Char(' ')).contains(QLatin1String(tag));
}

void pickLanguage(Harness& h, const char* code) {
  QQuickItem* picker = h.find(QStringLiteral("lang-picker"));
  QVERIFY(picker);
  const QVariantList languages = h.host().textsBridge().languages();
  int index = -1;
  for (int i = 0; i < languages.size(); ++i) {
    if (languages[i].toMap().value(QStringLiteral("code")).toString() == QLatin1String(code)) index = i;
  }
  QVERIFY(index >= 0);
  QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, index));
}

}  // namespace

void FlowTest::bootWithoutRecordOffersOnlyNewGame() {
  Harness h;
  QVERIFY(h.start());
  QVERIFY(!h.find(QStringLiteral("btn-continue")));
  QVERIFY(hasTag(h.find(QStringLiteral("btn-new")), "primary"));
  QCOMPARE(h.window()->title(), QStringLiteral("피렐골목: K-찜질방"));
  QVERIFY(h.find(QStringLiteral("ee_cat")) == nullptr);

  // No record: New Game goes straight to the name, no question asked.
  QVERIFY(h.press(QStringLiteral("btn-new")));
  QTRY_VERIFY(h.find(QStringLiteral("name-entry")));
  QVERIFY(!h.find(QStringLiteral("confirm")));
}

// The boot splash fades once the title is up and its steam stops with it: hidden behind every
// screen, it went on animating through every frame of the game. The title's own steam still runs.
void FlowTest::bootSplashStillsOnceTheTitleIsUp() {
  Harness h;
  QVERIFY(h.start());
  std::function<QList<QQuickItem*>(QQuickItem*, const QString&)> all = [&](QQuickItem* root, const QString& name) {
    QList<QQuickItem*> out;
    if (root->objectName() == name) out << root;
    for (QQuickItem* c : root->childItems()) out += all(c, name);
    return out;
  };
  const QList<QQuickItem*> boots = all(h.window()->contentItem(), QStringLiteral("boot"));
  QCOMPARE(boots.size(), 1);
  QQuickItem* boot = boots.front();
  QTRY_VERIFY(!boot->isVisible());
  // Whether each wisp's animation runs.
  auto running = [](const QList<QQuickItem*>& wisps) {
    QList<bool> out;
    for (QQuickItem* w : wisps) {
      bool any = false;
      for (QObject* o : w->children()) any = any || (o->inherits("QQuickAbstractAnimation") && o->property("running").toBool());
      out << any;
    }
    return out;
  };
  const QList<QQuickItem*> splashSteam = all(boot, QStringLiteral("steam-wisp"));
  QVERIFY(!splashSteam.isEmpty());
  QCOMPARE(running(splashSteam), QList<bool>(splashSteam.size(), false));
  const QList<QQuickItem*> titleSteam = itemsNamed(h.window()->contentItem(), QStringLiteral("steam-wisp"));
  QVERIFY(!titleSteam.isEmpty());
  QCOMPARE(running(titleSteam), QList<bool>(titleSteam.size(), true));
}

void FlowTest::bootWithRecordContinuesWithoutCrash() {
  Harness h;
  h.putStored(kSaveKey, recordText("Milo", "ko"));
  QVERIFY(h.start());
  QVERIFY(h.host().app.save.has_value());
  QCOMPARE(h.host().app.save->day, 5);
  QVERIFY(hasTag(h.find(QStringLiteral("btn-continue")), "primary"));
  QVERIFY(!hasTag(h.find(QStringLiteral("btn-new")), "primary"));

  // Continue leads on to a screen the game has, or says that it has none yet; either way the
  // title gives way or answers.
  QVERIFY(h.press(QStringLiteral("btn-continue")));
  QTRY_VERIFY(!h.find(QStringLiteral("title")) || !h.toastTexts().isEmpty());
}

void FlowTest::unreadableRecordStaysOnDiskUntilNewGame() {
  for (const QByteArray& bad : {QByteArray("{not json"), QByteArray(R"({"v": 3, "name": "future"})")}) {
    Harness h;
    h.putStored(kSaveKey, bad);
    QVERIFY(h.start());
    QVERIFY(!h.host().app.save.has_value());
    QVERIFY(!h.find(QStringLiteral("btn-continue")));
    // The title says so in a line of its own.
    QQuickItem* said = h.find(QStringLiteral("save-unreadable"));
    QVERIFY(said);
    QCOMPARE(said->property("text").toString(), h.host().textsBridge().t(QStringLiteral("ui.saveUnreadable")));
    // Hiding the window saves only an existing record: the unreadable one is not touched.
    QMetaObject::invokeMethod(h.flow(), "hidden");
    QCOMPARE(h.stored(kSaveKey).value(), bad);

    QVERIFY(h.press(QStringLiteral("btn-new")));
    QTest::qWait(kPastGuard);
    QVERIFY(h.press(QStringLiteral("btn-start")));
    QTRY_VERIFY(storedRecord(h).has_value());
    // The old file is kept beside the new record, byte for byte, under the day it was set aside.
    const QString aside = QStringLiteral("pirel.save.v2.unreadable-") + QDate::currentDate().toString(Qt::ISODate);
    QFile kept(QDir(h.dataDir()).filePath(aside));
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(QDir(h.dataDir()).entryList(QDir::Files).join(QLatin1Char(' '))));
    QCOMPARE(kept.readAll(), bad);
    QVERIFY(!h.find(QStringLiteral("save-unreadable")));
  }
}

// A save that cannot be written (a file size limit stands in for a full disk; it holds for root
// too) is said once in the game's words, play goes on, and the record written last stays whole.
void FlowTest::failedSavesAreToldOnceAndKeepTheLastRecord() {
  Harness h;
  const QByteArray record = recordText("Milo", "en");
  h.putStored(kSaveKey, record);
  QVERIFY(h.start());
  const QString told = h.host().textsBridge().t(QStringLiteral("ui.storeFailed"));

  bool first = true;
  {
    const FileSizeLimit full(64);
    first = h.host().game().saveGame();
    QMetaObject::invokeMethod(h.flow(), "hidden");  // a second failing save, as closing the window makes
  }

  QVERIFY(!first);
  QCOMPARE(h.stored(kSaveKey).value(), record);
  QCOMPARE(h.toastTexts().count(told), 1);
  QVERIFY(h.host().app.save.has_value());
  // Mended, the next save goes through; a later failure would be told again.
  QVERIFY(h.host().game().saveGame());
  QVERIFY(h.stored(kSaveKey).value() != record);
}

void FlowTest::languageAtBoot_data() {
  QTest::addColumn<QString>("launch");
  QTest::addColumn<QString>("storedLang");
  QTest::addColumn<QString>("recordLang");
  QTest::addColumn<QString>("expected");
  QTest::newRow("stored key, no record") << "" << "en" << "" << "en";
  QTest::newRow("record wins over stored key") << "" << "en" << "ko" << "ko";
  QTest::newRow("launch wins over record") << "en" << "ko" << "ko" << "en";
  QTest::newRow("unknown stored code loads English") << "" << "xx" << "" << "en";
  // A stored key is a choice only when it is a code exactly; junk leaves the system's language.
  QTest::newRow("stored code with a line break counts as none") << "" << "ja\n" << "" << "en";
  QTest::newRow("stored code in capitals counts as none") << "" << "JA" << "" << "en";
  QTest::newRow("unknown record code loads English") << "" << "" << "tlh" << "en";
}

void FlowTest::languageAtBoot() {
  QFETCH(QString, launch);
  QFETCH(QString, storedLang);
  QFETCH(QString, recordLang);
  QFETCH(QString, expected);
  LaunchOptions opts;
  if (!launch.isEmpty()) opts.lang = launch.toStdString();
  Harness h(opts);
  if (!storedLang.isEmpty()) h.putStored(kLangKey, storedLang.toUtf8());
  if (!recordLang.isEmpty()) h.putStored(kSaveKey, recordText("Milo", recordLang.toUtf8().constData()));
  QVERIFY(h.start());
  QCOMPARE(QString::fromStdString(h.host().texts.code), expected);
  if (!recordLang.isEmpty()) QCOMPARE(QString::fromStdString(h.host().app.save->opts.lang), expected);
  if (expected == QLatin1String("en")) QCOMPARE(h.window()->title(), QStringLiteral("Pirel Alley: K-Jjimjilbang"));
}

void FlowTest::newGameOverRecordAsksFirst() {
  Harness h;
  const QByteArray before = recordText("Milo", "ko");
  h.putStored(kSaveKey, before);
  QVERIFY(h.start());

  // Declining (the button, Escape or the backdrop) leaves everything as it was.
  QVERIFY(h.press(QStringLiteral("btn-new")));
  QTRY_VERIFY(h.find(QStringLiteral("confirm")));
  QVERIFY(h.press(QStringLiteral("confirm-no")));
  QTRY_COMPARE(h.modalCount(), 0);
  QVERIFY(!h.find(QStringLiteral("name-entry")));
  QCOMPARE(h.stored(kSaveKey).value(), before);
  QCOMPARE(QString::fromStdString(h.host().app.save->name), QStringLiteral("Milo"));

  QVERIFY(h.press(QStringLiteral("btn-new")));
  QTRY_VERIFY(h.find(QStringLiteral("confirm")));
  QTest::keyClick(h.window(), Qt::Key_Escape);
  QTRY_COMPARE(h.modalCount(), 0);
  QVERIFY(!h.find(QStringLiteral("name-entry")));
  QCOMPARE(h.stored(kSaveKey).value(), before);

  // Agreeing leads to the name; the old record goes only once the new owner starts.
  QVERIFY(h.press(QStringLiteral("btn-new")));
  QTRY_VERIFY(h.find(QStringLiteral("confirm")));
  QVERIFY(h.press(QStringLiteral("confirm-yes")));
  QTRY_VERIFY(h.find(QStringLiteral("name-entry")));
  QCOMPARE(h.stored(kSaveKey).value(), before);
  QTest::qWait(kPastGuard);
  h.find(QStringLiteral("name-field"))->setProperty("text", QStringLiteral("Sora"));
  QVERIFY(h.press(QStringLiteral("btn-start")));
  QTRY_VERIFY(storedRecord(h) && storedRecord(h)->name == "Sora");
  QCOMPARE(storedRecord(h)->day, 1);
}

void FlowTest::catOnSeventhTapOnly() {
  Harness h;
  QVERIFY(h.start());
  QQuickItem* logo = h.find(QStringLiteral("logo"));
  QVERIFY(logo);
  for (int tap = 1; tap <= 6; ++tap) h.press(logo);
  QVERIFY(!h.find(QStringLiteral("ee_cat")));
  QVERIFY(!h.host().catFoundEarly);
  QVERIFY(h.toastTexts().isEmpty());

  h.press(logo);
  QVERIFY(h.find(QStringLiteral("ee_cat")));
  QVERIFY(h.host().catFoundEarly);
  QTRY_COMPARE(h.toastTexts(), QStringList{QStringLiteral("고양이")});

  h.press(logo);  // the eighth tap finds nothing more
  QCOMPARE(h.toastTexts().size(), 1);

  // Without a record the find waits for the new game's owner.
  QVERIFY(h.press(QStringLiteral("btn-new")));
  QTest::qWait(kPastGuard);
  QVERIFY(h.press(QStringLiteral("btn-start")));
  QTRY_VERIFY(storedRecord(h).has_value());
  const GameSave saved = *storedRecord(h);
  QCOMPARE(saved.ee, std::vector<std::string>{"cat"});
  QCOMPARE(saved.cards, std::vector<int>{17});
  QVERIFY(!h.host().catFoundEarly);
}

void FlowTest::catWithRecordIsGrantedAtOnce() {
  Harness h;
  h.putStored(kSaveKey, recordText("Milo", "ko"));
  QVERIFY(h.start());
  QQuickItem* logo = h.find(QStringLiteral("logo"));
  for (int tap = 1; tap <= 7; ++tap) h.press(logo);
  QVERIFY(h.find(QStringLiteral("ee_cat")));
  QCOMPARE(storedRecord(h)->ee, std::vector<std::string>{"cat"});
  QVERIFY(!h.host().catFoundEarly);
  for (int tap = 8; tap <= 14; ++tap) h.press(logo);
  QCOMPARE(storedRecord(h)->ee, std::vector<std::string>{"cat"});
}

void FlowTest::nameEntry_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("auntEgg");
  QTest::newRow("plain") << "Milo" << "Milo" << false;
  QTest::newRow("markup and spaces") << "  <b>Milo</b>  " << "bMilo/b" << false;
  QTest::newRow("only spaces and brackets") << "   <>  > " << "사장님" << false;
  QTest::newRow("control characters") << QStringLiteral("Mi\tl\u0001o") << "Milo" << false;
  QTest::newRow("cut to twelve") << "abcdefghijklmnop" << "abcdefghijkl" << false;
  QTest::newRow("yeonhwa any case") << "YeonHwa" << "YeonHwa" << true;
  QTest::newRow("hangul aunt") << "우리이모" << "우리이모" << true;
  QTest::newRow("hangul name") << "김연화" << "김연화" << true;
}

void FlowTest::nameEntry() {
  QFETCH(QString, typed);
  QFETCH(QString, name);
  QFETCH(bool, auntEgg);
  Harness h;
  QVERIFY(h.start());
  QVERIFY(h.press(QStringLiteral("btn-new")));
  QTRY_VERIFY(h.find(QStringLiteral("name-field")));
  QTest::qWait(kPastGuard);
  h.find(QStringLiteral("name-field"))->setProperty("text", typed);
  QVERIFY(h.press(QStringLiteral("btn-start")));
  QTRY_VERIFY(storedRecord(h).has_value());
  const GameSave saved = *storedRecord(h);
  QCOMPARE(QString::fromStdString(saved.name), name);
  QCOMPARE(saved.ee == std::vector<std::string>{"name"}, auntEgg);
  if (auntEgg) QVERIFY(h.toastTexts().contains(QStringLiteral("이모 이름")));
  QCOMPARE(h.toastTexts().count(QStringLiteral("이모 이름")), auntEgg ? 1 : 0);
}

void FlowTest::nameEntryStartsOnEnterOnce() {
  Harness h;
  QVERIFY(h.start());
  QVERIFY(h.press(QStringLiteral("btn-new")));
  QQuickItem* field = nullptr;
  QTRY_VERIFY((field = h.find(QStringLiteral("name-field"))) && field->hasActiveFocus());
  for (char c : {'j', 'i', 'u'}) QTest::keyClick(h.window(), c);
  QTest::keyClick(h.window(), Qt::Key_Return);
  QTRY_VERIFY(storedRecord(h).has_value());
  QCOMPARE(storedRecord(h)->name, std::string("jiu"));
  // A second Start (the button under a finger, a repeated Enter) does not make another game.
  h.host().app.save->name = "changed";
  QMetaObject::invokeMethod(field->parentItem(), "start");
  QCOMPARE(h.host().app.save->name, std::string("changed"));
}

void FlowTest::languageOnTitleIsRememberedInSettingsOnlyInRecord() {
  Harness h;
  h.putStored(kSaveKey, recordText("Milo", "ko"));
  QVERIFY(h.start());

  pickLanguage(h, "en");
  QTRY_COMPARE(h.window()->title(), QStringLiteral("Pirel Alley: K-Jjimjilbang"));
  QCOMPARE(h.stored(kLangKey).value(), QByteArray("en"));
  QCOMPARE(storedRecord(h)->opts.lang, std::string("en"));
  QVERIFY(h.find(QStringLiteral("title")));

  // The settings picker changes the record only; the title's key keeps the title's choice.
  QMetaObject::invokeMethod(h.flow(), "openSettings");
  QTRY_VERIFY(h.find(QStringLiteral("settings")));
  QTest::qWait(kPastGuard);
  pickLanguage(h, "ko");
  QTRY_COMPARE(QString::fromStdString(h.host().texts.code), QStringLiteral("ko"));
  QCOMPARE(h.window()->title(), QStringLiteral("피렐골목: K-찜질방"));
  QCOMPARE(h.stored(kLangKey).value(), QByteArray("en"));
  QCOMPARE(storedRecord(h)->opts.lang, std::string("ko"));

  // ...and the record's choice wins at the next start.
  Harness again;
  again.putStored(kLangKey, "en");
  again.putStored(kSaveKey, *h.stored(kSaveKey));
  QVERIFY(again.start());
  QCOMPARE(again.host().texts.code, std::string("ko"));
}

void FlowTest::resetDataDeletesRecordAndRestarts() {
  Harness h;
  h.putStored(kSaveKey, recordText("Milo", "ko"));
  QVERIFY(h.start());
  QMetaObject::invokeMethod(h.flow(), "openSettings");
  QTRY_VERIFY(h.find(QStringLiteral("settings")));
  QTest::qWait(kPastGuard);

  QQuickItem* sound = h.find(QStringLiteral("toggle-sound"));
  QVERIFY(hasTag(sound, "on"));
  h.press(sound);
  QTRY_VERIFY(hasTag(h.find(QStringLiteral("toggle-sound")), "off"));
  QCOMPARE(storedRecord(h)->opts.sound, false);

  QVERIFY(h.press(QStringLiteral("btn-reset")));
  QTRY_VERIFY(h.find(QStringLiteral("confirm")));
  QVERIFY(h.press(QStringLiteral("confirm-yes")));
  QTRY_VERIFY(!h.stored(kSaveKey).has_value());
  QTRY_COMPARE(h.modalCount(), 0);
  QVERIFY(!h.host().app.save.has_value());
  QVERIFY(!h.find(QStringLiteral("btn-continue")));
}
