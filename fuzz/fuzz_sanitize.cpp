// Any bytes as stored record text: loading must never crash, and whatever loads must save and load
// back to the same record.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/record/save_record.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto save = pirel::loadGameSaveText(text, "ko", 1.76e12);
  if (save) {
    const auto again = pirel::loadGameSaveText(pirel::saveToText(*save), "ko", 1.76e12);
    if (!again || !(*again == *save)) std::abort();
  }
  return 0;
}
