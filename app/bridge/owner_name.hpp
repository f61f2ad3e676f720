#pragma once
// The owner's name as typed into name entry, made safe to store and show.
#include <QString>

namespace pirel::app {

// The engine's cleanOwnerName: control characters and "<" ">" removed, trimmed, cut to 12 UTF-16
// units (never half a surrogate pair). Empty when nothing is left: the caller then uses
// `ui.nameDefault`.
QString sanitizeOwnerName(const QString& typed);

// Naming the owner after aunt Yeonhwa ("연화", "이모", "yeonhwa" in any case) is an easter egg.
bool isAuntName(const QString& name);

}  // namespace pirel::app
