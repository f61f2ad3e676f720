#pragma once
// What the crowd's parts share: text from the engine's views, and how long a line stays up.
#include <string_view>

#include <QString>

namespace pirel::app::crowd {

inline QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }

// A line is read for 2.3 s and fades for a quarter second.
inline constexpr double kSayTime = 2.3, kSayOut = 0.25;
// A room tile's name row, which figures keep below and speech keeps clear of.
inline constexpr double kTileHead = 28;
// A guest shows what it makes of a room half a second after entering it.
inline constexpr double kReactionDelay = 0.5;

}  // namespace pirel::app::crowd
