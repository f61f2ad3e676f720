/*
 * Implements the test harness. Each Harness owns a temporary directory that serves as the game's
 * key-value store, so files written with putStored before start() are what boot reads. start()
 * builds the Host over that directory, with fixtureTable as the language source, then the QML
 * engine and window. It then waits, in order, for the window to be exposed, for it to become
 * active and for a visible "title" item. Item lookups walk the visible tree depth-first, and the
 * last match in child order wins. FileSizeLimit lowers the soft file-size limit and ignores
 * SIGXFSZ for its lifetime, restoring both when destroyed.
 */
#include "harness.hpp"

#include <algorithm>
#include <csignal>
#include <functional>

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include "app/host/run.hpp"
#include "app/host/store.hpp"
#include "engine/record/game_save.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::app::test {

// Any code other than the three listed gives nullopt. The "ja" table carries only two keys, so
// other keys are absent in Japanese.
std::optional<std::string> fixtureTable(std::string_view code) {
  if (code == "ko") {
    return std::string(R"({"app.title": "피렐골목: K-찜질방", "app.short": "피렐골목", "ui.nameDefault": "사장님",
                          "ee.cat": "고양이", "ee.name": "이모 이름", "ui.resetConfirm": "처음부터?", "ui.won": "{n}원"})");
  }
  if (code == "en") {
    return std::string(R"({"app.title": "Pirel Alley: K-Jjimjilbang", "app.short": "Pirel Alley",
                          "ui.nameDefault": "Owner", "ui.won": "{n} won"})");
  }
  if (code == "ja") return std::string(R"({"app.title": "ピレル横丁: Kチムジルバン", "ui.won": "{n}ウォン"})");
  return std::nullopt;
}

// Korean unless a test says otherwise, whatever the machine's own language.
Harness::Harness(LaunchOptions launch) : launch_(std::move(launch)) { putStored(kLangKey, "ko"); }

// The QML engine is destroyed before the Host it was loaded over. dir_ and the other members are
// destroyed after this body runs.
Harness::~Harness() {
  engine_.reset();
  host_.reset();
}

// An open failure is silent: nothing is written and any earlier file under that key stays.
void Harness::putStored(const char* key, const QByteArray& text) const {
  QFile f(QDir(dir_.path()).filePath(QString::fromLatin1(key)));
  if (f.open(QIODevice::WriteOnly)) f.write(text);
}

// A missing or unopenable file gives nullopt, while an existing empty file gives an empty array.
std::optional<QByteArray> Harness::stored(const char* key) const {
  QFile f(QDir(dir_.path()).filePath(QString::fromLatin1(key)));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll();
}

GameSave Harness::storedRecord() const {
  const auto text = stored(kSaveKey);
  // With no file, an empty text goes to the loader, and any failed load falls back to a
  // default-constructed GameSave via value_or.
  return loadGameSaveText(text ? text->toStdString() : std::string(), "ko", wallClockMs()).value_or(GameSave{});
}

bool Harness::start() {
  // A new Host is built on each call, over a store in dir_, so it sees every value put there
  // beforehand.
  host_ = std::make_unique<Host>(launch_, KeyValueStore(dir_.path()), fixtureTable);
  engine_ = std::make_unique<QQmlApplicationEngine>();
  QString error;
  window_ = loadGame(*engine_, error);
  // Each failed wait logs and returns false, leaving host_ and engine_ for the destructor to
  // release.
  if (!window_) {
    qWarning("%s", qPrintable(error));
    return false;
  }
  if (!QTest::qWaitForWindowExposed(window_)) {
    qWarning("the window was not exposed");
    return false;
  }
  window_->requestActivate();
  if (!QTest::qWaitForWindowActive(window_)) {
    qWarning("the window did not become active");
    return false;
  }
  // Polls, with qWaitFor's default timeout, until a visible item named "title" exists.
  if (!QTest::qWaitFor([this] { return find(QStringLiteral("title")) != nullptr; })) {
    qWarning("no title screen");
    return false;
  }
  return true;
}

// Precondition: start() has set window_.
QObject* Harness::kit() const { return window_->property("kit").value<QObject*>(); }

QObject* Harness::flow() const { return window_->property("screenFlow").value<QObject*>(); }

namespace {

// An invisible item prunes its whole subtree. Later matches overwrite found, so the deepest-last
// one in child order is kept.
void collect(QQuickItem* item, const QString& name, QQuickItem*& found) {
  if (!item->isVisible()) return;
  if (item->objectName() == name) found = item;
  for (QQuickItem* child : item->childItems()) collect(child, name, found);
}

}  // namespace

QQuickItem* Harness::find(const QString& name) const {
  QQuickItem* found = nullptr;
  if (window_) collect(window_->contentItem(), name, found);
  return found;
}

void Harness::press(QQuickItem* item) const {
  // Mapping to scene coordinates gives window coordinates. toPoint rounds, so a 101×41 item at the
  // origin is pressed at (51, 21).
  const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  QTest::mousePress(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  QTest::mouseRelease(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

bool Harness::press(const QString& name) const {
  QQuickItem* item = find(name);
  if (!item) return false;
  press(item);
  return true;
}

QVariant Harness::call(QObject* target, const char* method, const QVariantList& args) const {
  QVariant ret;
  QGenericArgument a[4];
  // Only the first four arguments are passed; any further ones are dropped. If the call fails, ret
  // stays an invalid QVariant.
  for (qsizetype i = 0; i < args.size() && i < 4; ++i) a[i] = Q_ARG(QVariant, args[i]);
  QMetaObject::invokeMethod(target, method, Q_RETURN_ARG(QVariant, ret), a[0], a[1], a[2], a[3]);
  return ret;
}

QObject* Harness::make(const QByteArray& qml) {
  QQmlComponent component(engine_.get());
  component.setData(qml, QUrl(QStringLiteral("qrc:/tests/Helper.qml")));
  QObject* obj = component.create();
  if (!obj) qWarning("%s", qPrintable(component.errorString()));
  else obj->setParent(window_);
  return obj;
}

int Harness::modalCount() const { return kit()->property("modalCount").toInt(); }

QStringList Harness::toastTexts() const {
  QObject* layer = kit()->property("toastLayer").value<QObject*>();
  return call(layer, "texts").toStringList();
}

QStringList tagsOf(const QQuickItem* item) {
  // SkipEmptyParts means repeated or trailing spaces add no empty tags.
  return item ? item->property("tags").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
}

QQuickItem* findTagged(QQuickItem* root, const QStringList& tags, const QString& name) {
  QQuickItem* found = nullptr;
  // std::function lets the lambda call itself. An empty tags list makes all_of true, so only
  // visibility and name decide.
  std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    const QStringList own = tagsOf(item);
    if ((name.isEmpty() || item->objectName() == name) &&
        std::all_of(tags.begin(), tags.end(), [&](const QString& t) { return own.contains(t); })) {
      found = item;
    }
    for (QQuickItem* c : item->childItems()) walk(c);
  };
  if (root) walk(root);
  return found;
}

QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name) {
  QList<QQuickItem*> out;
  std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    // The root itself is included when visible and matching.
    if (name.isEmpty() || item->objectName() == name) out.append(item);
    for (QQuickItem* c : item->childItems()) walk(c);
  };
  if (root) walk(root);
  return out;
}

void settle(int ms) { QTest::qWait(ms); }

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  // Keeps the whole limit pair and the previous SIGXFSZ handler. Only the soft limit changes; the
  // hard limit is left as it was.
  getrlimit(RLIMIT_FSIZE, &saved_);
  handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved_;
  small.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
  // The limit is restored before the handler, so no further write can meet the default SIGXFSZ
  // action under the small limit.
  setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, handler_);
}

}  // namespace pirel::app::test
