#pragma once
// One way to find a catalogue row by its id: a linear walk. The tables hold at most a few dozen rows,
// so a walk beats any index and keeps the tables plain arrays a reader can hold against the design.
#include <algorithm>
#include <string_view>

namespace pirel {

template <class Table>
auto findById(const Table& table, std::string_view id) -> decltype(&*std::begin(table)) {
  for (const auto& row : table) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace pirel
