#include "kit_test.hpp"

#include <cmath>

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include "app/bridge/burst_particles.hpp"
#include "app/bridge/emoji_images.hpp"
#include "app/bridge/fx_layer.hpp"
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
    function floatKind(x, text, kind) { return Kit.floatText({ x: x, y: 300, width: 0, height: 0 }, text, kind) }
    // A sheet whose content grows and shrinks after it has slid in (a scene's next line, a language).
    property Component growing: Component {
        Column {
            id: grows
            property Item modal: null
            property int lines: 1
            readonly property Item initialFocus: second
            Repeater { model: grows.lines; Text { text: "line " + index; font.pixelSize: 20 } }
            PressButton { tags: "probe"; text: "A" }
            PressButton { id: second; tags: "probe2"; text: "B" }
        }
    }
    function openGrowing(sheet) { return Kit.openModal(growing, { sheet: sheet }) }
    // A sheet taller than the window, its buttons far below the fold.
    property Component tall: Component {
        Column {
            property Item modal: null
            Repeater { model: 30; PressButton { tags: "row-" + index; text: "Row " + index } }
        }
    }
    function openTall() { return Kit.openModal(tall, { sheet: true }) }
    // A target for flying coins, far from where they start.
    function coins(count) {
        const chip = Qt.createQmlObject('import QtQuick; Rectangle { x: 400; y: 20; width: 40; height: 20 }', Kit.screenLayer)
        Kit.flyIcons({ x: 100, y: 600, width: 0, height: 0 }, chip, "it_coin", count)
        return chip
    }
    function bumped(item) { return Kit.bumps.some(b => b && b.target === item) }
    function emoji(text, size) {
        return Qt.createQmlObject('import Pirel; Emoji { text: "' + text + '"; pixelSize: ' + size + ' }', Kit.fxLayer)
    }
    function outlined(text, wrap) {
        const o = Qt.createQmlObject('import Pirel; OutlinedText { wrap: ' + wrap + '; width: 300 }', Kit.fxLayer)
        o.text = text
        return o
    }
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

// Without motion a floating text neither rises nor fades: it stands where it popped up for a while.
// It used to pop up and vanish within one frame, never seen.
void KitTest::floatTextStandsStillWithoutMotion() {
  Kitted k(true);
  QVERIFY(k.start());
  QPointer<QQuickItem> text = k.h.call(k.helper, "floatAt", {100, QStringLiteral("+1,000")}).value<QQuickItem*>();
  QVERIFY(text);
  double shown = 0;
  QObject::connect(k.h.window(), &QQuickWindow::afterAnimating, text, [&] { shown = std::max(shown, text->opacity()); });
  QTRY_VERIFY_WITH_TIMEOUT(!text, 10000);
  QCOMPARE(shown, 1.0);
}

// A floating text pops in, up and a little too big in its first 0.165 s, then drifts on up and fades
// until 1.1 s; without motion it stands, popped up and whole, for the same time.
void KitTest::floatTextPopsAndDrifts() {
  struct Case {
    double ms;
    bool still;
    double rise, opacity, scale;
    bool done;
  };
  const Case cases[] = {
      {0, false, 0, 0, 0.8, false},     {165, false, 0.7, 1, 1.1, false}, {1100, false, 1.9, 0, 1, true},
      {0, true, 0.7, 1, 1.1, false},    {1099, true, 0.7, 1, 1.1, false}, {1100, true, 0.7, 1, 1.1, true},
  };
  for (const Case& c : cases) {
    const auto pose = pirel::app::floatPoseAt(c.ms, c.still);
    const QString at = QStringLiteral("%1 ms%2").arg(c.ms).arg(c.still ? " still" : "");
    QVERIFY2(qAbs(pose.rise - c.rise) < 1e-9 && qAbs(pose.opacity - c.opacity) < 1e-9 && qAbs(pose.scale - c.scale) < 1e-9, qPrintable(at));
    QVERIFY2(pose.done == c.done, qPrintable(at));
  }
  double last = 0;
  for (int ms = 200; ms < 1100; ms += 100) {
    const auto pose = pirel::app::floatPoseAt(ms, false);
    QVERIFY(pose.rise > last && pose.opacity < 1);
    last = pose.rise;
  }
}

// Colour emoji through a styled Text abort Qt 6.4 on a real window (xcb); offscreen draws them fine,
// which is why this program runs on both. Every kind of floating text, a toast, a wrapped and a
// one-line outlined text, each with emoji, are drawn for real here.
void KitTest::styledTextsWithEmojiDrawOnARealWindow() {
  Kitted k;
  QVERIFY(k.start());
  const QStringList texts = {QStringLiteral("just right 👌"), QStringLiteral("💢"), QStringLiteral("🛍️ +500"),
                             QStringLiteral("🌙"), QStringLiteral("🇰🇷✨ K-wow"), QStringLiteral("+1,000")};
  for (const QString& kind : {QString(), QStringLiteral("good"), QStringLiteral("gold"), QStringLiteral("bad"),
                              QStringLiteral("combo"), QStringLiteral("info")}) {
    for (int i = 0; i < texts.size(); ++i) k.h.call(k.helper, "floatKind", {40 + 60 * i, texts[i], kind});
  }
  k.h.call(k.helper, "toast", {QStringLiteral("🍜 Lunchtime! 🎉"), 60000});
  auto* wrapped = k.h.call(k.helper, "outlined", {QStringLiteral("Chapter one 🌸 a long title that wraps 🎉"), true})
                      .value<QQuickItem*>();
  auto* line = k.h.call(k.helper, "outlined", {QStringLiteral("Registered! ✨"), false}).value<QQuickItem*>();
  QVERIFY(wrapped && line);
  QVERIFY(QTest::qWaitForWindowExposed(k.h.window()));
  for (int frame = 0; frame < 5; ++frame) {
    QVERIFY(!k.h.window()->grabWindow().isNull());
    settle(60);
  }
  // The words keep their outline; the emoji beside them are drawn plain.
  int outlinedWords = 0, plainEmoji = 0;
  for (QQuickItem* t : itemsNamed(line)) {
    if (!t->inherits("QQuickText")) continue;
    const bool emoji = t->property("text").toString().contains(QStringLiteral("✨"));
    const int style = t->property("style").toInt();
    if (emoji) plainEmoji += style == 0 ? 1 : 0;
    else if (t->isVisible() && !t->property("text").toString().isEmpty()) outlinedWords += style == 1 ? 1 : 0;
  }
  QStringList seen;
  for (QQuickItem* t : itemsNamed(line)) {
    if (t->inherits("QQuickText")) seen << t->property("text").toString() + "/" + QString::number(t->property("style").toInt());
  }
  QVERIFY2(plainEmoji == 1, qPrintable(seen.join(QLatin1Char('|'))));
  QCOMPARE(outlinedWords, 1);
}

// A sheet whose content changes height after it slid in stays where it is: it used to slide away
// below the window, leaving a dimmed screen that nothing could close.
void KitTest::sheetStaysInPlaceWhenItsContentChanges() {
  for (const bool sheet : {true, false}) {
    Kitted k;
    QVERIFY(k.start());
    auto* b = k.h.call(k.helper, "openGrowing", {sheet}).value<QQuickItem*>();
    QVERIFY(b);
    QTest::qWait(400);
    auto* content = b->property("content").value<QQuickItem*>();
    auto* panel = b->property("panelItem").value<QQuickItem*>();
    for (const int lines : {6, 2, 9}) {
      content->setProperty("lines", lines);
      QTest::qWait(50);
      const QRectF r = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
      QVERIFY2(r.top() >= 0 && r.bottom() <= k.h.window()->height() + 0.5, qPrintable(QString::number(r.top())));
      if (sheet) QCOMPARE(qRound(r.bottom()), k.h.window()->height());
    }
    // The content named its forward action: the keyboard is there.
    QCOMPARE(k.h.window()->activeFocusItem()->objectName(), QStringLiteral("probe2"));
  }
}

// Toasts over an open sheet or dialog keep to the free band beside its panel, never on its buttons.
void KitTest::toastsKeepClearOfTheOpenPanel() {
  for (const bool sheet : {true, false}) {
    Kitted k;
    QVERIFY(k.start());
    auto* b = k.h.call(k.helper, "openGrowing", {sheet}).value<QQuickItem*>();
    QTest::qWait(400);
    for (int i = 1; i <= 3; ++i) k.h.call(k.helper, "toast", {QStringLiteral("Registered! %1").arg(i), 60000});
    QTest::qWait(400);
    auto* panel = b->property("panelItem").value<QQuickItem*>();
    const QRectF p = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    QQuickItem* layer = k.h.find(QStringLiteral("layer-toast"));
    QVERIFY(tagsOf(layer).contains(QStringLiteral("modal")));
    int shown = 0;
    for (QQuickItem* t : itemsNamed(layer, QStringLiteral("toast"))) {
      const QRectF r = t->mapRectToScene(QRectF(0, 0, t->width(), t->height()));
      // A toast that found no room is clipped away; one that shows stays off the panel.
      const QRectF seen = r.intersected(t->parentItem()->parentItem()->mapRectToScene(
          QRectF(0, 0, t->parentItem()->parentItem()->width(), t->parentItem()->parentItem()->height())));
      if (seen.isEmpty()) continue;
      ++shown;
      QVERIFY2(!seen.intersects(p), qPrintable(QStringLiteral("toast at %1 over the panel at %2").arg(r.top()).arg(p.top())));
    }
    QVERIFY(shown >= 1);
  }
}

// Tab onto a control below the fold of a scrolling sheet brings it into view.
void KitTest::focusScrollsIntoView() {
  Kitted k(true);
  QVERIFY(k.start());
  k.h.call(k.helper, "openTall");
  QTest::qWait(100);
  const auto rows = itemsNamed(k.h.window()->contentItem(), QStringLiteral("row-29"));
  QCOMPARE(rows.size(), 1);
  QQuickItem* last = rows.front();
  last->forceActiveFocus(Qt::TabFocusReason);
  QTest::qWait(50);
  const QRectF r = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
  QVERIFY2(r.bottom() <= k.h.window()->height() && r.top() >= 0, qPrintable(QString::number(r.top())));
}

// A burst's particles start at its centre at full size, fly out along their angles as far as their
// distances say and shrink as they go; every kind has a picture.
void KitTest::burstParticlesFlyOutAndFade() {
  for (const char* kind : {"sparkle", "gold", "steam", "shell", "ice", "heart"}) {
    const QString k = QString::fromLatin1(kind);
    const QImage& sprite = pirel::app::particleSprite(k);
    QVERIFY2(!sprite.isNull() && qAlpha(sprite.pixel(sprite.width() / 2, sprite.height() / 2)) > 0, kind);
    pirel::app::BurstParticles burst;
    burst.setSize(QSizeF(160, 160));
    burst.setKind(k);
    // One particle to the right, 40 px; one straight down, 20 px.
    burst.setPaths({0, M_PI / 2}, {40, 20});
    const QSizeF full = pirel::app::particleSize(k);
    burst.setT(0);
    QCOMPARE(burst.particleRect(0).center(), QPointF(80, 80));
    QCOMPARE(burst.particleRect(1).size(), full);
    burst.setT(0.5);
    QCOMPARE(burst.particleRect(0).center(), QPointF(100, 80));
    QCOMPARE(burst.particleRect(1).center(), QPointF(80, 90));
    QCOMPARE(burst.particleRect(1).size(), full * 0.6);
    burst.setT(1);
    QCOMPARE(burst.particleRect(0).center(), QPointF(120, 80));
    QVERIFY(burst.particleRect(0).width() < full.width() * 0.25);
  }
}

void KitTest::coinsFlyDrawnToTheirTargetAndBumpIt() {
  Kitted k;
  QVERIFY(k.start());
  auto* layer = qobject_cast<FxLayer*>(k.h.kit()->property("fxLayer").value<QObject*>());
  QVERIFY(layer);
  auto* chip = k.h.call(k.helper, "coins", {3}).value<QQuickItem*>();
  QVERIFY(chip);
  QCOMPARE(layer->running(), 3);
  // Each coin carries its picture.
  for (QQuickItem* c : layer->childItems()) {
    auto* flight = qobject_cast<Flight*>(c);
    if (!flight) continue;
    QImage image(Flight::kSide, Flight::kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    flight->paint(&painter);
    painter.end();
    QVERIFY(qAlpha(image.pixel(Flight::kSide / 2, Flight::kSide / 2)) > 0);
  }
  QVERIFY(!k.h.call(k.helper, "bumped", {QVariant::fromValue(chip)}).toBool());
  layer->advance(5000);
  QCOMPARE(layer->running(), 0);
  QVERIFY(k.h.call(k.helper, "bumped", {QVariant::fromValue(chip)}).toBool());
}

void KitTest::flightFollowsItsTwoLegs() {
  using pirel::app::FlightPath;
  const FlightPath path{100, 200, 50, -150, 20, 40, 1000};
  struct Case {
    double ms, x, y, opacity, scale;
    bool landed;
  };
  const Case cases[] = {
      {0, 100, 200, 0, 0.6, false},      // at the start, unseen
      {300, 120, 160, 1, 1, false},      // at the turning point, full size
      {1000, 150, 50, 0.9, 0.5, true},   // on the target
      {5000, 150, 50, 0.9, 0.5, true},   // and stays there once landed
  };
  for (const Case& c : cases) {
    const auto pose = pirel::app::poseAt(path, c.ms);
    QVERIFY2(qAbs(pose.x - c.x) < 1e-6 && qAbs(pose.y - c.y) < 1e-6, qPrintable(QStringLiteral("%1 ms: %2,%3").arg(c.ms).arg(pose.x).arg(pose.y)));
    QVERIFY2(qAbs(pose.opacity - c.opacity) < 1e-6 && qAbs(pose.scale - c.scale) < 1e-6, qPrintable(QString::number(c.ms)));
    QCOMPARE(pose.landed, c.landed);
  }
  // Between the marks it moves on steadily towards the target.
  double lastY = 200;
  for (int ms = 350; ms <= 1000; ms += 50) {
    const double y = pirel::app::poseAt(path, ms).y;
    QVERIFY2(y <= lastY, qPrintable(QString::number(ms)));
    lastY = y;
  }
}

// The effects layer moves its flights and bursts on its own clock: a flight lands once, naming its
// target (not when the target went first), a burst runs its course, and clearing ends everything
// without a landing. Time is given here, not waited for.
void KitTest::effectsLayerLandsFlightsAndEndsBursts() {
  pirel::app::FxLayer layer;
  layer.setSize(QSizeF(480, 860));
  QQuickItem chip(&layer);
  chip.setPosition(QPointF(400, 20));
  auto* gone = new QQuickItem(&layer);
  QList<QQuickItem*> landed;
  QObject::connect(&layer, &pirel::app::FxLayer::landed, [&](QQuickItem* t) { landed.append(t); });
  auto effects = [&](const char* name) {
    int n = 0;
    for (QQuickItem* c : layer.childItems()) n += c->objectName() == QLatin1String(name) ? 1 : 0;
    return n;
  };

  layer.fly(QString(), 100, 600, 300, -580, 10, 40, 650, &chip);
  layer.fly(QString(), 100, 600, 300, -580, -10, 50, 720, &chip);
  layer.fly(QString(), 100, 600, 0, 0, 0, 40, 650, gone);
  auto* burst = qobject_cast<pirel::app::BurstParticles*>(layer.burst(QStringLiteral("gold"), 100, 600, {0, 1, 2}, {30, 30, 30}, 600));
  QVERIFY(burst);
  QCOMPARE(burst->position() + QPointF(80, 80), QPointF(100, 600));
  QCOMPARE(layer.running(), 4);
  QCOMPARE(effects("fly-icon"), 3);
  delete gone;

  layer.advance(300);
  QVERIFY(burst->t() > 0.5 && burst->t() < 1);
  QVERIFY(landed.isEmpty());
  layer.advance(650);
  QCOMPARE(landed, QList<QQuickItem*>{&chip});
  QCOMPARE(effects("fly-icon"), 1);
  QCOMPARE(effects("burst"), 0);
  layer.advance(720);
  QCOMPARE(landed, (QList<QQuickItem*>{&chip, &chip}));
  QCOMPARE(layer.running(), 0);
  layer.advance(2000);
  QCOMPARE(landed.size(), 2);

  // Cleared half-way: nothing lands and nothing is left.
  layer.fly(QString(), 0, 0, 10, 10, 0, 0, 650, &chip);
  layer.burst(QStringLiteral("sparkle"), 0, 0, {0}, {10}, 600);
  layer.advance(100);
  layer.clear();
  QCOMPARE(layer.running(), 0);
  QCOMPARE(layer.childItems(), QList<QQuickItem*>{&chip});
  layer.advance(1000);
  QCOMPARE(landed.size(), 2);
}

// An emoji mark is a picture of its text at its size (twice as sharp), asked for by an address with
// the text percent-encoded or not; a size out of reason or no text gives no picture.
void KitTest::emojiMarksAreDrawnAsPictures() {
  pirel::app::EmojiImageProvider provider;
  for (const QString& id : {QStringLiteral("14/%F0%9F%92%A2"), QStringLiteral("14/💢")}) {
    QSize size;
    const QImage image = provider.requestImage(id, &size, {});
    QVERIFY2(!image.isNull(), qPrintable(id));
    QCOMPARE(size, image.size());
    QCOMPARE(image.devicePixelRatio(), 2.0);
    const QSizeF logical = image.deviceIndependentSize();
    QVERIFY2(logical.height() >= 14 && logical.height() <= 24 && logical.width() >= 12 && logical.width() <= 24, qPrintable(id));
    // Drawn in colour: the anger mark is red.
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        red += c.alpha() > 128 && c.red() > 150 && c.green() < 100 ? 1 : 0;
      }
    }
    QVERIFY2(red > 20, qPrintable(QStringLiteral("%1: %2 red pixels, middle %3").arg(id).arg(red).arg(middle.name())));
  }
  // On screen it takes the size of its text, not of its sharper picture.
  Kitted k;
  QVERIFY(k.start());
  auto* mark = k.h.call(k.helper, "emoji", {QStringLiteral("💢"), 14}).value<QQuickItem*>();
  QVERIFY(mark);
  QTRY_VERIFY(mark->height() > 0);
  QVERIFY2(mark->height() <= 24 && mark->width() <= 24, qPrintable(QStringLiteral("%1 x %2").arg(mark->width()).arg(mark->height())));
  for (const QString& id : {QStringLiteral("x/💢"), QStringLiteral("0/💢"), QStringLiteral("500/💢"), QStringLiteral("14/"), QStringLiteral("💢")}) {
    QVERIFY2(provider.requestImage(id, nullptr, {}).isNull(), qPrintable(id));
  }
}
