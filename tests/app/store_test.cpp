#include "store_test.hpp"

#include <csignal>
#include <string>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/host/store.hpp"

using pirel::app::KeyValueStore;

void StoreTest::keysRoundTripAndRemove() {
  QTemporaryDir dir;
  const KeyValueStore store(dir.path() + QStringLiteral("/nested/data"));
  QVERIFY(!store.read("pirel.lang").has_value());
  QVERIFY(store.write("pirel.lang", "zh-TW"));
  QCOMPARE(store.read("pirel.lang").value(), std::string("zh-TW"));
  QVERIFY(store.write("pirel.save.v2", "{\"v\":2,\"name\":\"연화\"}"));
  QCOMPARE(store.read("pirel.save.v2").value(), std::string("{\"v\":2,\"name\":\"연화\"}"));
  QVERIFY(store.remove("pirel.save.v2"));
  QVERIFY(!store.read("pirel.save.v2").has_value());
  QVERIFY(store.remove("pirel.save.v2"));  // removing what is gone is no failure
  QCOMPARE(store.read("pirel.lang").value(), std::string("zh-TW"));
}

// A disk that fills up in the middle of a save (here: a file size limit, which also holds for root)
// must leave the last complete record in place and no stray temp file behind.
void StoreTest::writeFailingHalfWayKeepsPreviousRecord() {
  QTemporaryDir dir;
  const KeyValueStore store(dir.path());
  const std::string previous(2000, 'a');
  QVERIFY(store.write("pirel.save.v2", previous));

  rlimit saved{};
  QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
  const bool ok = store.write("pirel.save.v2", std::string(100000, 'b'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  QVERIFY(!ok);
  QCOMPARE(store.read("pirel.save.v2").value(), previous);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("pirel.save.v2")});
}

void StoreTest::failedWriteToMissingFolderIsReported() {
  QTemporaryDir dir;
  QFile blocker(dir.filePath(QStringLiteral("file")));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The data folder's place is taken by a file: nothing can be written, nothing is read.
  const KeyValueStore store(dir.filePath(QStringLiteral("file")));
  QVERIFY(!store.write("pirel.lang", "en"));
  QVERIFY(!store.read("pirel.lang").has_value());
}
