#pragma once
// What an operation of the between-days screens answers: whether it acted, and when it refused, the
// text key of the toast that tells the player why. A refusal with an empty reason is a silent one
// (a double tap swallowed by the purchase guard), which the screen shows no toast for.
#include <string>
#include <utility>

namespace pirel {

struct OpResult {
  bool ok = false;
  std::string reason;  // text key of the refusal toast; empty when it acted or refused silently

  static OpResult done() { return {true, {}}; }
  static OpResult refused(std::string key) { return {false, std::move(key)}; }
  explicit operator bool() const { return ok; }
};

// The refusals every sheet shares.
inline constexpr const char* kNotEnoughMoney = "ui.notEnoughMoney";
inline constexpr const char* kAtMax = "ui.max";
inline constexpr const char* kLockedByStory = "room.unlockAt";
inline constexpr const char* kLockedByGrade = "room.needGrade";

}  // namespace pirel
