// Writes records through the game's store as fast as it can until it is killed: the other half of the
// store's kill test. Each round saves a record whose day counts up from the given first day, then
// the language key.
#include <cstdlib>

#include <QCoreApplication>
#include <QString>

#include "app/host/store.hpp"
#include "engine/record/save_record.hpp"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return 2;
  const pirel::app::KeyValueStore store(QString::fromLocal8Bit(argv[1]));
  pirel::GameSave save = pirel::newGameSave("Milo", "ko", 1.7e12);
  for (int round = std::atoi(argv[2]);; ++round) {
    save.day = round;
    save.money = 1000 * round;
    // A long name list makes each record large enough that a kill often lands inside a write.
    save.ee.assign(static_cast<std::size_t>(200 + round % 50), "cat");
    if (!store.write(pirel::kSaveKey, pirel::saveToText(save))) return 1;
    if (!store.write("pirel.lang", round % 2 ? "en" : "ko")) return 1;
  }
}
