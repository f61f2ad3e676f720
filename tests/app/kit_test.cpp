#include "kit_test.hpp"

#include <QQuickItem>
#include <QTest>

#include "harness.hpp"

using namespace pirel::app;
using namespace pirel::app::test;

namespace {

// What a screen does with the kit: open its own panels with a button inside.
const QByteArray kHelper = R"(
import QtQuick
import Pirel
QtObject {
    property int quits: 0
    property int closes: 0
    property int presses: 0
    property Component body: Component {
        Column {
            property Item modal: null
            spacing: 8
            PressButton { tags: "probe"; text: "A"; onActivated: presses += 1 }
            PressButton { tags: "probe2"; text: "B" }
        }
    }
    function open(options) {
        const o = Object.assign({}, options)
        o.onClose = function() { closes += 1 }
        if (o.withQuit) o.quit = function() { quits += 1 }
        return Kit.openModal(body, o)
    }
    function toast(text, duration) { Kit.showToast(text, "info", duration) }
    function clear() { Kit.clearToasts() }
    function floatAt(x, text) { return Kit.floatText({ x: x, y: 300, width: 0, height: 0 }, text, "gold") }
}
)";

struct Kitted {
  explicit Kitted(bool reducedMotion = false) : h(launch(reducedMotion)) {}
  static LaunchOptions launch(bool reducedMotion) {
    LaunchOptions o;
    o.reducedMotion = reducedMotion;
    return o;
  }
  bool start() {
    if (!h.start()) return false;
    helper = h.make(kHelper);
    return helper != nullptr;
  }
  QObject* open(const QVariantMap& options) { return h.call(helper, "open", {options}).value<QObject*>(); }
  Harness h;
  QObject* helper = nullptr;
};

QStringList numbered(int from, int to) {
  QStringList out;
  for (int i = from; i <= to; ++i) out.append(QStringLiteral("t%1").arg(i));
  return out;
}

}  // namespace

void KitTest::toastsDedupeQueueAndDrop() {
  Kitted k;
  QVERIFY(k.start());
  k.h.call(k.helper, "toast", {QStringLiteral("t1"), 60000});
  k.h.call(k.helper, "toast", {QStringLiteral("t1"), 60000});
  QCOMPARE(k.h.toastTexts(), numbered(1, 1));
  for (int i = 2; i <= 12; ++i) k.h.call(k.helper, "toast", {QStringLiteral("t%1").arg(i), 60000});
  // Three on screen, eight waiting, the twelfth dropped; a waiting text is not queued twice.
  QCOMPARE(k.h.toastTexts(), numbered(1, 3));
  QCOMPARE(k.h.kit()->property("toastQueue").toList().size(), 8);
  k.h.call(k.helper, "toast", {QStringLiteral("t5"), 60000});
  QCOMPARE(k.h.kit()->property("toastQueue").toList().size(), 8);
  QCOMPARE(k.h.kit()->property("toastsOnScreen").toInt(), 3);
}

void KitTest::toastTextShowsAgainOnceGone() {
  Kitted k;
  QVERIFY(k.start());
  k.h.call(k.helper, "toast", {QStringLiteral("t1"), 300});
  k.h.call(k.helper, "toast", {QStringLiteral("t2"), 60000});
  k.h.call(k.helper, "toast", {QStringLiteral("t3"), 60000});
  k.h.call(k.helper, "toast", {QStringLiteral("t4"), 60000});
  QCOMPARE(k.h.toastTexts(), numbered(1, 3));
  // The fourth waits until the first has faded out (300 ms, then 300 ms of fade).
  QTRY_COMPARE_WITH_TIMEOUT(k.h.toastTexts(), (QStringList{"t2", "t3", "t4"}), 2000);
  k.h.call(k.helper, "toast", {QStringLiteral("t1"), 60000});
  QCOMPARE(k.h.kit()->property("toastQueue").toList().size(), 1);
}

void KitTest::toastsClearAll() {
  Kitted k;
  QVERIFY(k.start());
  for (int i = 1; i <= 6; ++i) k.h.call(k.helper, "toast", {QStringLiteral("t%1").arg(i), 300});
  k.h.call(k.helper, "clear");
  QVERIFY(k.h.toastTexts().isEmpty());
  QCOMPARE(k.h.kit()->property("toastsOnScreen").toInt(), 0);
  QTest::qWait(800);  // the cleared toasts' timers must not bring anything back or count below 0
  QVERIFY(k.h.toastTexts().isEmpty());
  QCOMPARE(k.h.kit()->property("toastsOnScreen").toInt(), 0);
  k.h.call(k.helper, "toast", {QStringLiteral("t1"), 60000});
  QCOMPARE(k.h.toastTexts(), numbered(1, 1));
}

// The tap that opens a sheet must not also press the button that slides in under the finger. With
// reduced motion the sheet is in place at once, so the button really is under the pointer.
void KitTest::freshSheetIgnoresPressesFor350ms() {
  Kitted k(true);
  QVERIFY(k.start());
  k.open({{"sheet", true}});
  QTRY_VERIFY(k.h.find(QStringLiteral("probe")));
  QTest::qWait(30);
  k.h.press(QStringLiteral("probe"));
  QCOMPARE(k.helper->property("presses").toInt(), 0);
  QTest::qWait(380);
  k.h.press(QStringLiteral("probe"));
  QCOMPARE(k.helper->property("presses").toInt(), 1);
}

void KitTest::dialogsAndUnguardedSheetsTakePressesAtOnce() {
  for (const QVariantMap& options : {QVariantMap{{"sheet", true}, {"guard", false}}, QVariantMap{}}) {
    Kitted k(true);
    QVERIFY(k.start());
    k.open(options);
    QTRY_VERIFY(k.h.find(QStringLiteral("probe")));
    QTest::qWait(30);
    k.h.press(QStringLiteral("probe"));
    QCOMPARE(k.helper->property("presses").toInt(), 1);
  }
}

void KitTest::escapeClosesOnlyTheTopModal() {
  Kitted k;
  QVERIFY(k.start());
  QObject* below = k.open({});
  QObject* top = k.open({{"sheet", true}});
  QCOMPARE(k.h.modalCount(), 2);
  QTest::keyClick(k.h.window(), Qt::Key_Escape);
  QVERIFY(top->property("closing").toBool());
  QVERIFY(!below->property("closing").toBool());
  QCOMPARE(k.h.modalCount(), 2);  // still fading out: any modal open stays true
  // Pressed again while the top one fades, Escape closes the one below.
  QTest::keyClick(k.h.window(), Qt::Key_Escape);
  QVERIFY(below->property("closing").toBool());
  QTRY_COMPARE(k.h.modalCount(), 0);
  QCOMPARE(k.helper->property("closes").toInt(), 2);
}

void KitTest::undismissableSheetIgnoresBackdropAndEscape() {
  Kitted k;
  QVERIFY(k.start());
  QObject* below = k.open({});
  QObject* sheet = k.open({{"sheet", true}, {"dismiss", false}});
  QTRY_VERIFY(k.h.find(QStringLiteral("probe")));
  QTest::qWait(400);
  QVERIFY(!k.h.find(QStringLiteral("modal-close")) ||
          !k.h.find(QStringLiteral("modal-close"))->isVisible() ||
          k.h.find(QStringLiteral("modal-close"))->parentItem()->parentItem() != sheet);
  // The top of the window is backdrop, not panel.
  QTest::mousePress(k.h.window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
  QTest::keyClick(k.h.window(), Qt::Key_Escape);
  QVERIFY(!sheet->property("closing").toBool());
  QVERIFY(!below->property("closing").toBool());  // Escape does not reach past the top modal
  QCOMPARE(k.helper->property("closes").toInt(), 0);
  QMetaObject::invokeMethod(sheet, "close");
  QVERIFY(sheet->property("closing").toBool());
}

void KitTest::quitRunsBeforeClosingOnce() {
  Kitted k;
  QVERIFY(k.start());
  QObject* m = k.open({{"withQuit", true}, {"dismiss", false}, {"quitLabel", QStringLiteral("Stop")}});
  QTRY_VERIFY(k.h.find(QStringLiteral("modal-close")));
  QTest::keyClick(k.h.window(), Qt::Key_Escape);
  QTest::keyClick(k.h.window(), Qt::Key_Escape);
  QCOMPARE(k.helper->property("quits").toInt(), 1);
  QCOMPARE(k.helper->property("closes").toInt(), 1);
  QVERIFY(m->property("closing").toBool());
  QTRY_COMPARE(k.h.modalCount(), 0);
}

void KitTest::tabStaysInsideModalAndFocusReturns() {
  Kitted k;
  QVERIFY(k.start());
  QQuickItem* newGame = k.h.find(QStringLiteral("btn-new"));
  newGame->forceActiveFocus();
  QObject* m = k.open({});
  QTRY_VERIFY(!newGame->hasActiveFocus());
  QStringList visited;
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(k.h.window(), Qt::Key_Tab);
    QTest::qWait(20);
    visited.append(k.h.window()->activeFocusItem()->objectName());
  }
  // probe, probe2 and the close button, round and round; never the title behind.
  QCOMPARE(visited.mid(0, 3), visited.mid(3, 3));
  QVERIFY(visited.contains(QStringLiteral("probe")));
  QVERIFY(visited.contains(QStringLiteral("probe2")));
  QVERIFY(visited.contains(QStringLiteral("modal-close")));
  // Shift+Tab goes round the other way.
  QTest::keyClick(k.h.window(), Qt::Key_Backtab);
  QTest::qWait(20);
  QCOMPARE(k.h.window()->activeFocusItem()->objectName(), visited[4]);
  QMetaObject::invokeMethod(m, "close");
  QVERIFY(newGame->hasActiveFocus());
}

void KitTest::floatTextStaysInsideNarrowWindow() {
  Kitted k;
  QVERIFY(k.start());
  k.h.window()->resize(360, 640);
  QTRY_COMPARE(k.h.window()->width(), 360);
  auto* text = k.h.call(k.helper, "floatAt", {0, QStringLiteral("+1,000,000 won bonus")}).value<QQuickItem*>();
  QVERIFY(text);
  QVERIFY(text->x() >= 0);
  QVERIFY(text->x() + text->width() <= 360);
}
