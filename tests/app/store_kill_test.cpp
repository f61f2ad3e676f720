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
  const auto storedDay = [&] {
    const auto text = store.read(kSaveKey);
    const auto loaded = text ? loadGameSaveText(*text, "ko", 1.7e12) : std::nullopt;
    return loaded ? loaded->day : -1;
  };
  std::mt19937 draw(20261213);
  std::uniform_int_distribution<int> waitUs(0, 3000);
  int lastDay = 1;
  for (int round = 0; round < 200; ++round) {
    // Each writer starts a day past the stored one; the kill comes once it has saved at least one
    // record, at a random moment after, so every kill lands while records are being written, however
    // busy the machine is.
    const std::string first = std::to_string(lastDay + 1);
    char* args[] = {const_cast<char*>(PIREL_STORE_WRITER), const_cast<char*>(path.c_str()), const_cast<char*>(first.c_str()),
                    nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, PIREL_STORE_WRITER, nullptr, nullptr, args, environ), 0);
    bool wrote = false;
    for (int i = 0; i < 20000 && !wrote; ++i) {
      wrote = storedDay() > lastDay;
      if (!wrote) usleep(500);
    }
    usleep(static_cast<useconds_t>(waitUs(draw)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(wrote) << "the writer saved nothing in round " << round;
    // A writer that stopped on its own failed to write: that is a fault too.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;

    const auto text = store.read(kSaveKey);
    ASSERT_TRUE(text.has_value()) << "no record after kill " << round;
    const auto loaded = loadGameSaveText(*text, "ko", 1.7e12);
    ASSERT_TRUE(loaded.has_value()) << "a broken record after kill " << round << ": " << text->substr(0, 80);
    EXPECT_GT(loaded->day, lastDay);
    lastDay = loaded->day;
    const auto lang = store.read("pirel.lang");
    ASSERT_TRUE(lang.has_value()) << "no language after kill " << round;
    EXPECT_TRUE(*lang == "ko" || *lang == "en") << "language after kill " << round << ": '" << *lang << "'";
  }
}
