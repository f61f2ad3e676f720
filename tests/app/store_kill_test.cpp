// The store under sudden death: a child process writes records through the real store code in a
// loop and is killed with SIGKILL at random moments. After every kill the stored record must load as
// a whole record (the one before or the new one) and the language key must be one of the written
// values: never missing, empty or half written.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "app/host/store.hpp"
#include "engine/record/save_record.hpp"

extern char** environ;

using namespace pirel;

TEST(StoreKill, EveryKillLeavesAWholeRecordAndLanguage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const app::KeyValueStore store(dir.path());
  // The record a player already had before the first write.
  ASSERT_TRUE(store.write(kSaveKey, saveToText(newGameSave("Milo", "ko", 1.7e12))));
  ASSERT_TRUE(store.write("pirel.lang", "ko"));

  const std::string path = dir.path().toStdString();
  std::mt19937 draw(20261213);
  std::uniform_int_distribution<int> waitUs(200, 20000);
  int lastDay = 0, progressed = 0;
  for (int round = 0; round < 200; ++round) {
    char* args[] = {const_cast<char*>(PIREL_STORE_WRITER), const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, PIREL_STORE_WRITER, nullptr, nullptr, args, environ), 0);
    usleep(static_cast<useconds_t>(waitUs(draw)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A writer that stopped on its own failed to write: that is a fault too.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;

    const auto text = store.read(kSaveKey);
    ASSERT_TRUE(text.has_value()) << "no record after kill " << round;
    const auto loaded = loadGameSaveText(*text, "ko", 1.7e12);
    ASSERT_TRUE(loaded.has_value()) << "a broken record after kill " << round << ": " << text->substr(0, 80);
    if (loaded->day != lastDay) ++progressed;
    lastDay = loaded->day;
    const auto lang = store.read("pirel.lang");
    ASSERT_TRUE(lang.has_value()) << "no language after kill " << round;
    EXPECT_TRUE(*lang == "ko" || *lang == "en") << "language after kill " << round << ": '" << *lang << "'";
  }
  // The kills did land while records were being written, not only before the first one.
  EXPECT_GT(progressed, 20);
}
