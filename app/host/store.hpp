#pragma once
// The per-user key-value store: each key is one UTF-8 file in the data folder. Writes go to a temp
// file that replaces the old one only once it is complete, so a crash or a full disk never leaves
// half a record behind.
#include <optional>
#include <string>
#include <string_view>

#include <QDate>

#include "engine/record/save_record.hpp"
#include <QString>

namespace pirel::app {

// Writes `bytes` as the file, whole or not at all: a temp file beside it, written, checked and
// synced, then renamed over it. False on any failure (a full disk too), the previous file then
// untouched; a path held by anything but a regular file is never replaced.
bool replaceFileWhole(const QString& path, std::string_view bytes);

class KeyValueStore {
 public:
  // `dir` empty: PIREL_DATA_DIR when set, else the platform's per-user application data folder.
  explicit KeyValueStore(QString dir = {});

  const QString& dir() const { return dir_; }

  // Anything longer reads as unreadable.
  static constexpr qsizetype kMaxValueBytes = static_cast<qsizetype>(kMaxStoredTextBytes);

  // Nothing when the key is absent, cannot be read or is longer than the cap.
  std::optional<std::string> read(std::string_view key) const;
  // Whether anything is stored under the key, readable or not.
  bool exists(std::string_view key) const;
  // False when the text could not be written whole; the previous value is then still in place.
  bool write(std::string_view key, std::string_view text) const;
  // False when the key could not be removed (an absent key counts as removed).
  bool remove(std::string_view key) const;
  // Moves the key's file aside as "<key>.unreadable-<date>" so that nothing written under the key
  // later replaces it; the new file's name, or nothing when there was no file or it could not move.
  std::optional<QString> keepAside(std::string_view key, const QDate& today) const;

  static QString defaultDir();

 private:
  QString pathOf(std::string_view key) const;
  QString dir_;
};

}  // namespace pirel::app
