// Any bytes as a language table (the game reads them from files a player or a modder may edit):
// loading never crashes; every text it holds looks up with and without parameters; the emoji runs of
// a looked-up text join back to it; a number read from the same bytes is written in every language.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/emoji.hpp"
#include "engine/text/languages.hpp"
#include "engine/text/texts.hpp"

using namespace pirel;

namespace {

void mustJoinBack(const std::string& text) {
  std::string joined;
  for (const auto& run : emojiRuns(text)) joined += run.text;
  if (joined != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (size >= sizeof(double)) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    for (const auto& lang : kLanguages) (void)numberText(value, lang.code);
    (void)plainNumber(value);
  }

  const auto table = parseTextTable(bytes);
  if (!table) return 0;
  // The table both as the Korean base and as a language loaded over it, as the game layers them.
  TextState state;
  state.ko = *table;
  const auto read = [&](std::string_view) { return std::optional<std::string>(std::string(bytes)); };
  if (!loadLanguage(state, "en", read)) std::abort();
  const TextParams params{{"n", 1.0}, {"m", std::string("{n}{m}")}, {"name", 1e300}, {"", std::string("}")}};
  for (const auto& [key, value] : *table) {
    mustJoinBack(lookupText(state, key));
    mustJoinBack(lookupText(state, key, params));
    (void)subjectParticle(value, "이", "가", "ko");
  }
  (void)moneyText(state, 1234567.5);
  (void)detectLanguage(std::string(bytes.substr(0, 16)), {std::string(bytes.substr(0, 8))});
  return 0;
}
