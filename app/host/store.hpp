#pragma once
// The per-user key-value store: each key is one UTF-8 file in the data folder. Writes go to a temp
// file that replaces the old one only once it is complete, so a crash or a full disk never leaves
// half a record behind.
#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace pirel::app {

class KeyValueStore {
 public:
  // `dir` empty: PIREL_DATA_DIR when set, else the platform's per-user application data folder.
  explicit KeyValueStore(QString dir = {});

  const QString& dir() const { return dir_; }

  // Nothing when the key is absent or cannot be read.
  std::optional<std::string> read(std::string_view key) const;
  // False when the text could not be written whole; the previous value is then still in place.
  bool write(std::string_view key, std::string_view text) const;
  // False when the key could not be removed (an absent key counts as removed).
  bool remove(std::string_view key) const;

  static QString defaultDir();

 private:
  QString pathOf(std::string_view key) const;
  QString dir_;
};

}  // namespace pirel::app
