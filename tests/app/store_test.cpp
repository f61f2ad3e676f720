#include "store_test.hpp"

#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/host/store.hpp"
#include "harness.hpp"

using pirel::app::KeyValueStore;
using pirel::app::test::FileSizeLimit;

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

void StoreTest::writeFailingHalfWayKeepsPreviousRecord_data() {
  QTest::addColumn<int>("limit");
  QTest::addColumn<int>("size");
  // A small record fails only when its buffered bytes reach the disk, at the end: that is the write
  // a full disk used to let through as an empty record.
  QTest::newRow("small record, fails at the end") << 1024 << 3000;
  QTest::newRow("large record, fails midway") << 4096 << 100000;
  QTest::newRow("nothing fits") << 0 << 500;
}

// A disk that fills up in the middle of a save (here: a file size limit, which also holds for root)
// must leave the last complete record in place, byte for byte, and no stray temp file behind.
void StoreTest::writeFailingHalfWayKeepsPreviousRecord() {
  QFETCH(int, limit);
  QFETCH(int, size);
  QTemporaryDir dir;
  const KeyValueStore store(dir.path());
  const std::string previous(2000, 'a');
  QVERIFY(store.write("pirel.save.v2", previous));

  bool ok = true;
  {
    const FileSizeLimit full(static_cast<rlim_t>(limit));
    ok = store.write("pirel.save.v2", std::string(static_cast<std::size_t>(size), 'b'));
  }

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

// What the store must leave alone: a key's place held by a folder or a link is never replaced, a
// value larger than any record is unreadable (yet there), and an unreadable record set aside keeps
// every earlier one set aside the same day.
void StoreTest::storeLeavesAloneWhatIsNotItsOwn() {
  QTemporaryDir dir;
  const KeyValueStore store(dir.path());
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pirel.window")));
  QVERIFY(!store.write("pirel.window", "{}"));
  QVERIFY(QFileInfo(dir.filePath(QStringLiteral("pirel.window"))).isDir());

  QFile target(dir.filePath(QStringLiteral("elsewhere")));
  QVERIFY(target.open(QIODevice::WriteOnly));
  target.write("keep me");
  target.close();
  QVERIFY(QFile::link(target.fileName(), dir.filePath(QStringLiteral("pirel.lang"))));
  QVERIFY(!store.write("pirel.lang", "en"));
  QVERIFY(target.open(QIODevice::ReadOnly));
  QCOMPARE(target.readAll(), QByteArray("keep me"));
  target.close();

  QFile huge(dir.filePath(QStringLiteral("pirel.save.v2")));
  QVERIFY(huge.open(QIODevice::WriteOnly));
  huge.write(QByteArray(2 << 20, ' '));
  huge.close();
  QVERIFY(!store.read("pirel.save.v2").has_value());
  QVERIFY(store.exists("pirel.save.v2"));

  const QDate today(2026, 12, 15);
  QCOMPARE(store.keepAside("pirel.save.v2", today).value(), QStringLiteral("pirel.save.v2.unreadable-2026-12-15"));
  QVERIFY(!store.exists("pirel.save.v2"));
  QVERIFY(store.write("pirel.save.v2", "second"));
  QCOMPARE(store.keepAside("pirel.save.v2", today).value(), QStringLiteral("pirel.save.v2.unreadable-2026-12-15-2"));
  QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("pirel.save.v2.unreadable-2026-12-15"))).size(), qint64(2 << 20));
  QVERIFY(!store.keepAside("pirel.save.v2", today).has_value());  // nothing left to set aside
}
