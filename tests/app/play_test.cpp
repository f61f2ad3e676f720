#include "play_test.hpp"

#include <functional>

#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include "app/arcade/arcade_session.hpp"
#include "app/day/minigame_models.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// One game opened from the arcade, as the sheet opens it, with its frames stepped by the test.
struct Play {
  Harness h;
  double clockMs = 1000;
  QObject* probe = nullptr;
  QQuickItem* panel = nullptr;  // the game's content in its modal

  bool open(const QString& game) {
    GameSave s = newGameSave("Milo", "en", wallClockMs());
    s.story = 27;
    s.day = 40;
    s.seenTut = true;
    h.putStored(kSaveKey, QByteArray::fromStdString(saveToText(s)));
    if (!h.start()) return false;
    h.host().monotonicClock = [this] { return clockMs; };
    h.call(h.flow(), "showHub");
    probe = h.make(R"(
import QtQuick
import Pirel
QtObject {
    property int grade: -2
    property var box: null
    function play(id) {
        grade = -2
        box = ScreenFlow.arcade().play(id, function(g) { grade = g }, 7)
        return box.content
    }
}
)");
    if (!probe) return false;
    panel = qobject_cast<QQuickItem*>(h.call(probe, "play", {game}).value<QObject*>());
    if (!panel) return false;
    panel->setProperty("manual", true);
    settle(320);  // the panel's way in, so the first press lands where the panel comes to rest
    return true;
  }

  // What the game's model last received, whichever kind of game it is.
  QString lastInput() const {
    if (auto* session = panel->findChild<ArcadeSession*>()) return session->lastInput();
    if (auto* model = panel->findChild<GameModelBase*>()) return model->lastInput();
    return QStringLiteral("(no model)");
  }

  // One display frame: the game's clock moves on 1/60 s and the window lays out what moved.
  void frame() {
    clockMs += 1000 * kFrameSeconds;
    if (panel->metaObject()->indexOfMethod("tick(QVariant)") >= 0) {
      QMetaObject::invokeMethod(panel, "tick", Q_ARG(QVariant, kFrameSeconds));
    }
    QCoreApplication::processEvents();
    if (QQuickTest::qIsPolishScheduled(h.window())) QQuickTest::qWaitForPolish(h.window(), 1000);
  }

  // Runs frames until `found` gives an item (found after the frame that drew it), at most `frames`.
  QQuickItem* frameUntil(const std::function<QQuickItem*()>& found, int frames) {
    for (int k = 0; k < frames; ++k) {
      frame();
      if (QQuickItem* item = found()) return item;
    }
    return nullptr;
  }

  QPoint centreOf(QQuickItem* item) const {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  }
};

// Whether a player sees the item's centre: inside every clipping item around it (a critter still
// coming in at the field's edge is not there to press yet).
bool centreShown(QQuickItem* item) {
  const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
    if (p->clip() && !p->contains(p->mapFromScene(centre))) return false;
  }
  return true;
}

// The visible item named `name` in the panel: the `index`-th of them in drawing order (-1: any one
// whose centre shows), carrying `tag` when one is asked for, and enabled.
QQuickItem* target(QQuickItem* panel, const QString& name, int index, const QString& tag) {
  const QList<QQuickItem*> items = itemsNamed(panel, name);
  QList<QQuickItem*> usable;
  for (QQuickItem* i : items) {
    if (i->isEnabled() && i->width() > 0 && (tag.isEmpty() || tagsOf(i).contains(tag)) && (index >= 0 || centreShown(i))) usable << i;
  }
  if (index < 0) return usable.isEmpty() ? nullptr : usable.first();
  for (QQuickItem* i : usable) {
    if (items.indexOf(i) == index) return i;
  }
  return nullptr;
}

}  // namespace

void PlayTest::pressesReachWhatTheyAimAt_data() {
  QTest::addColumn<QString>("game");
  QTest::addColumn<QString>("name");     // what the pointer aims at (objectName)
  QTest::addColumn<int>("index");        // which of those (-1: the first one that shows)
  QTest::addColumn<QString>("tag");      // a state it must show first ("ready" for an egg)
  QTest::addColumn<QString>("pressed");  // what the model then saw ("%i": the item's own index)
  QTest::addColumn<QString>("swipe");    // "right" for a game that wants a swipe, not a press
  QTest::addColumn<int>("key");          // the game's key (0: none)
  QTest::addColumn<QString>("keyed");    // what the model saw from the key
  const int none = 0;
  // The day's service games, played from the arcade.
  QTest::newRow("valve") << "valve" << "mg-tap" << 0 << "" << "tap" << "" << int(Qt::Key_Space) << "tap";
  QTest::newRow("egg") << "egg" << "egg" << -1 << "ready" << "tap %i" << "" << int(Qt::Key_3) << "tap 2";
  QTest::newRow("sikhye") << "sikhye" << "hold" << 0 << "" << "press" << "" << int(Qt::Key_Space) << "press";
  QTest::newRow("towel") << "towel" << "pad-right" << 0 << "" << "tap 1" << "" << int(Qt::Key_Left) << "tap 3";
  // The games of the arcade frame.
  QTest::newRow("bake") << "bake" << "egg" << 2 << "" << "press 2" << "" << int(Qt::Key_4) << "press 3";
  QTest::newRow("billiards") << "billiards" << "shoot" << 0 << "" << "press" << "" << int(Qt::Key_Space) << "press";
  QTest::newRow("catch") << "catch" << "basket" << 0 << "" << "press" << "" << int(Qt::Key_Left) << "move";
  QTest::newRow("charcoal") << "charcoal" << "coal" << 5 << "" << "press 5" << "" << int(Qt::Key_Space) << "press 5";
  QTest::newRow("count") << "count" << "answer" << 2 << "" << "press 2" << "" << int(Qt::Key_1) << "press 0";
  QTest::newRow("dodge") << "dodge" << "dodge-move" << 1 << "" << "press 1" << "" << int(Qt::Key_Left) << "press 0";
  QTest::newRow("guide") << "guide" << "guide-room" << 1 << "" << "press 1" << "" << int(Qt::Key_3) << "press 2";
  QTest::newRow("ice") << "ice" << "ice" << 4 << "" << "press 4" << "" << int(Qt::Key_1) << "press 0";
  QTest::newRow("locker") << "locker" << "locker" << 3 << "" << "press 3" << "" << int(Qt::Key_Space) << "press 3";
  QTest::newRow("match") << "match" << "card" << 3 << "" << "press 3" << "" << int(Qt::Key_Space) << "press 3";
  QTest::newRow("order") << "order" << "order-item" << 1 << "" << "press 1" << "" << int(Qt::Key_3) << "press 2";
  QTest::newRow("peel") << "peel" << "peel-egg" << 0 << "" << "press" << "" << int(Qt::Key_Space) << "press";
  QTest::newRow("pong") << "pong" << "court" << 0 << "" << "move" << "" << int(Qt::Key_Left) << "move";
  QTest::newRow("pressure") << "pressure" << "mg-hold" << 0 << "" << "press" << "" << int(Qt::Key_Space) << "press";
  QTest::newRow("quiz") << "quiz" << "quiz-answer" << 1 << "" << "press 1" << "" << int(Qt::Key_O) << "press 0";
  QTest::newRow("rhythm") << "rhythm" << "lane-button" << 1 << "" << "press 1" << "" << int(Qt::Key_Left) << "press 0";
  QTest::newRow("roach") << "roach" << "critter" << -1 << "" << "press %i" << "" << none << "";
  QTest::newRow("scrub") << "scrub" << "tiles" << 0 << "" << "press" << "" << none << "";
  QTest::newRow("sing") << "sing" << "mg-hold" << 0 << "" << "press" << "" << int(Qt::Key_Space) << "press";
  QTest::newRow("soup") << "soup" << "bowl" << 0 << "" << "press" << "" << int(Qt::Key_Space) << "press";
  QTest::newRow("stack") << "stack" << "mg-tap" << 0 << "" << "press" << "" << int(Qt::Key_Space) << "press";
  QTest::newRow("swipe") << "swipe" << "towel-pad" << 0 << "" << "swipe 1" << "right" << int(Qt::Key_Up) << "swipe 0";
  QTest::newRow("temp") << "temp" << "mg-hold" << 0 << "" << "press" << "" << int(Qt::Key_Space) << "press";
  QTest::newRow("whack") << "whack" << "hole" << 4 << "" << "press 4" << "" << int(Qt::Key_1) << "press 0";
}

void PlayTest::pressesReachWhatTheyAimAt() {
  QFETCH(QString, game);
  QFETCH(QString, name);
  QFETCH(int, index);
  QFETCH(QString, tag);
  QFETCH(QString, pressed);
  QFETCH(QString, swipe);
  QFETCH(int, key);
  QFETCH(QString, keyed);

  Play p;
  QVERIFY(p.open(game));
  // Start, pressed where it is drawn, for the games that have one.
  if (QQuickItem* start = target(p.panel, QStringLiteral("mg-play"), -1, {})) {
    QTest::mousePress(p.h.window(), Qt::LeftButton, Qt::NoModifier, p.centreOf(start));
    p.frame();
    QTest::mouseRelease(p.h.window(), Qt::LeftButton, Qt::NoModifier, p.centreOf(start));
  }

  // The pointer: found after the frame that drew it, pressed at its centre while frames go on.
  QQuickItem* aim = p.frameUntil([&] { return target(p.panel, name, index, tag); }, 60 * 12);
  QVERIFY2(aim, qPrintable(QStringLiteral("no %1 to press in %2").arg(name, game)));
  const QPoint at = p.centreOf(aim);
  const QString expected = QString(pressed).replace(QLatin1String("%i"), aim->property("index").toString());
  QTest::mousePress(p.h.window(), Qt::LeftButton, Qt::NoModifier, at);
  if (swipe == QLatin1String("right")) {
    p.frame();
    QTest::mouseMove(p.h.window(), at + QPoint(70, 0));
    p.frame();
    QTest::mouseRelease(p.h.window(), Qt::LeftButton, Qt::NoModifier, at + QPoint(70, 0));
    QCOMPARE(p.lastInput(), expected);
  } else {
    QCOMPARE(p.lastInput(), expected);
    p.frame();
    QTest::mouseRelease(p.h.window(), Qt::LeftButton, Qt::NoModifier, at);
  }

  // The game's key, while frames go on: it reaches the game, not a button that lost its place.
  if (key != 0) {
    for (int k = 0; k < 30; ++k) p.frame();  // past the short pauses some games take after a press
    QTest::keyPress(p.h.window(), Qt::Key(key));
    QCOMPARE(p.lastInput(), keyed);
    p.frame();
    QTest::keyRelease(p.h.window(), Qt::Key(key));
  }

  // Escape leaves the game as Quit does, and the arcade has its answer.
  QTest::keyClick(p.h.window(), Qt::Key_Escape);
  QTRY_VERIFY(p.probe->property("grade").toInt() >= 0);
  QTRY_VERIFY(!p.h.find(QStringLiteral("mg")) && !p.h.find(QStringLiteral("arc-frame")));
}

// The player hammers Space as Maintain Pressure ends: the result stands, and only a fresh press once
// it has been seen takes OK.
void PlayTest::aKeyHeldAcrossTheEndDoesNotCloseTheResult() {
  Play p;
  QVERIFY(p.open(QStringLiteral("pressure")));
  QVERIFY(p.h.press(QStringLiteral("mg-play")));
  QTest::keyPress(p.h.window(), Qt::Key_Space);
  for (int k = 0; k < 30; ++k) p.frame();
  p.clockMs += 20000;  // the countdown runs out
  p.frame();
  QTRY_VERIFY(p.h.find(QStringLiteral("mg-result")));
  // The held key repeats, and a quick second press follows at once.
  for (int k = 0; k < 5; ++k) QTest::keyEvent(QTest::Press, p.h.window(), Qt::Key_Space, Qt::NoModifier, -1);
  QTest::keyRelease(p.h.window(), Qt::Key_Space);
  QTest::keyClick(p.h.window(), Qt::Key_Space);
  p.frame();
  QVERIFY(p.h.find(QStringLiteral("mg-result")));
  QCOMPARE(p.probe->property("grade").toInt(), -2);
  // Once OK has the keyboard, Space takes it.
  QTRY_VERIFY(p.h.find(QStringLiteral("mg-ok")) && p.h.find(QStringLiteral("mg-ok"))->hasActiveFocus());
  QTest::keyClick(p.h.window(), Qt::Key_Space);
  QTRY_VERIFY(p.probe->property("grade").toInt() >= 0);
}

// "Perfect!" and the sparkles of a game belong over its panel, not under it.
void PlayTest::gameFeedbackIsDrawnOverTheGamePanel() {
  Play p;
  QVERIFY(p.open(QStringLiteral("peel")));
  QVERIFY(p.h.press(QStringLiteral("mg-play")));
  p.frame();
  QObject* kit = p.h.kit();
  QQuickItem* over = kit->property("modalFxLayer").value<QQuickItem*>();
  QQuickItem* under = kit->property("fxLayer").value<QQuickItem*>();
  QQuickItem* modals = kit->property("modalLayer").value<QQuickItem*>();
  QVERIFY(over && under && modals);
  // Drawn after the modals, so above them.
  const QList<QQuickItem*> layers = over->parentItem()->childItems();
  QVERIFY(layers.indexOf(over) > layers.indexOf(modals));
  const int under0 = under->property("running").toInt();
  QQuickItem* egg = p.h.find(QStringLiteral("peel-egg"));
  QVERIFY(egg);
  // The game's own feedback, as the arcade frame plays it for a peel.
  QVERIFY(QMetaObject::invokeMethod(kit, "floatText", Q_ARG(QVariant, QVariant::fromValue<QObject*>(egg)),
                                    Q_ARG(QVariant, QStringLiteral("Perfect!")), Q_ARG(QVariant, QStringLiteral("good"))));
  QVERIFY(QMetaObject::invokeMethod(kit, "burst", Q_ARG(QVariant, QVariant::fromValue<QObject*>(egg)),
                                    Q_ARG(QVariant, QStringLiteral("sparkle")), Q_ARG(QVariant, 6)));
  QCOMPARE(over->property("running").toInt(), 2);
  QCOMPARE(under->property("running").toInt(), under0);
}

// A key held down in Peeling Eggs is one press. An X server without detectable auto-repeat repeats
// it as a release and a press at the same instant (a 2-second hold counted 5 in play); a real
// second press comes later than its release.
void PlayTest::aHeldKeyPeelsOnce() {
  Play p;
  QVERIFY(p.open(QStringLiteral("peel")));
  QVERIFY(p.h.press(QStringLiteral("mg-play")));
  p.frame();
  const auto send = [&](QEvent::Type type, ulong at) {
    QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    e.setTimestamp(at);
    QCoreApplication::sendEvent(p.h.window(), &e);
  };
  const auto peeled = [&] { return p.h.find(QStringLiteral("peel-count"))->property("text").toString().toInt(); };
  send(QEvent::KeyPress, 1000);
  QCOMPARE(peeled(), 1);
  for (ulong at = 1500; at <= 3000; at += 33) {  // the server's repeats, each a release and a press at once
    send(QEvent::KeyRelease, at);
    send(QEvent::KeyPress, at);
  }
  send(QEvent::KeyRelease, 3100);
  p.frame();
  QCOMPARE(peeled(), 1);
  send(QEvent::KeyPress, 3180);  // pressed again
  send(QEvent::KeyRelease, 3260);
  p.frame();
  QCOMPARE(peeled(), 2);
}

