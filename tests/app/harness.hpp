#pragma once
#include <sys/resource.h>
// Starts the real game offscreen in a fresh data folder with small fixture language tables, and
// offers what a test needs to play it: find an element by its tag, press it, read the kit's state.
#include <memory>
#include <optional>
#include <string>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "app/host/host.hpp"
#include "app/host/launch.hpp"

namespace pirel::app::test {

// The fixture tables: just the texts the tests read back, in Korean, English and Japanese.
std::optional<std::string> fixtureTable(std::string_view code);

class Harness {
 public:
  // `storeDir` empty: a fresh temporary folder. Files put there before start() are what boot finds.
  explicit Harness(LaunchOptions launch = {});
  ~Harness();

  QString dataDir() const { return dir_.path(); }
  void putStored(const char* key, const QByteArray& text) const;
  std::optional<QByteArray> stored(const char* key) const;
  // The saved record as the game would load it now; a new default record when none is stored.
  GameSave storedRecord() const;

  // Boots the game and waits for the title.
  bool start();

  Host& host() { return *host_; }
  QQuickWindow* window() const { return window_; }
  QObject* kit() const;
  QObject* flow() const;

  // The visible element whose objectName (its first tag) is `name`; the last one in drawing order
  // when several are shown (the top sheet's wins).
  QQuickItem* find(const QString& name) const;
  // A pointer press at the element's centre, as a player's tap.
  void press(QQuickItem* item) const;
  bool press(const QString& name) const;

  // A QML object made in the game's engine (with the game's module imported), for driving the kit
  // the way a screen does.
  QObject* make(const QByteArray& qml);

  QVariant call(QObject* target, const char* method, const QVariantList& args = {}) const;
  int modalCount() const;
  QStringList toastTexts() const;

 private:
  QTemporaryDir dir_;
  LaunchOptions launch_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  QQuickWindow* window_ = nullptr;
};

// The tags of an element (its `tags` property split at spaces); none for no element.
QStringList tagsOf(const QQuickItem* item);
// The last visible element in drawing order below `root` that carries every one of `tags` and, when
// `name` is given, has that objectName.
QQuickItem* findTagged(QQuickItem* root, const QStringList& tags, const QString& name = {});

// Every visible element below `root` (itself included) whose objectName is `name`, in drawing order;
// every visible one when `name` is empty.
QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name = {});

// Lets animations and timers run for `ms` of wall time.
void settle(int ms);

// While it lives, a file cannot grow past `bytes`: the writes that would are refused as on a full
// disk (a file size limit holds for root too; its signal is ignored, so the write reports it).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*handler_)(int) = nullptr;
};

}  // namespace pirel::app::test
