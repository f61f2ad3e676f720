#include <gtest/gtest.h>

#include <map>

#include "engine/text/languages.hpp"
#include "engine/text/texts.hpp"

using namespace pirel;

namespace {

// A small fixture: Korean underneath, English and German over it, and a broken French file.
const std::map<std::string, std::string, std::less<>> kFiles = {
    {"en", R"({"ui.won":"{n} won","ui.continue":"Continue","ui.twice":"{n} and {n} and {m}","w.only":""})"},
    {"de", R"({"ui.won":"{n} Won"})"},
    {"fr", R"({"ui.won": )"},
    {"ru", R"(["not", "an", "object"])"},
};

TableReader reader() {
  return [](std::string_view code) -> std::optional<std::string> {
    const auto it = kFiles.find(code);
    if (it == kFiles.end()) return std::nullopt;
    return it->second;
  };
}

TextState koState() {
  TextState s;
  s.ko = *parseTextTable(R"({"ui.won":"{n}원","ui.continue":"이어하기","name.narr":"","ui.twice":"{n}·{n}·{m}","ko.only":"한국어만"})");
  return s;
}

}  // namespace

TEST(Texts, LookupFallsBackToKoreanThenToTheKey) {
  TextState s = koState();
  EXPECT_EQ(lookupText(s, "ui.continue"), "이어하기");
  ASSERT_TRUE(loadLanguage(s, "en", reader()));
  EXPECT_EQ(s.code, "en");
  EXPECT_EQ(lookupText(s, "ui.continue"), "Continue");
  EXPECT_EQ(lookupText(s, "ko.only"), "한국어만");
  EXPECT_EQ(lookupText(s, "missing.key"), "missing.key");
  EXPECT_EQ(lookupText(s, "name.narr"), "");  // an empty text is a text, in every language
  EXPECT_EQ(lookupText(s, "w.only"), "");
}

TEST(Texts, PlaceholdersAreReplacedEverywhereAndMissingOnesStay) {
  const TextState s = koState();
  EXPECT_EQ(lookupText(s, "ui.twice", {{"n", 3.0}}), "3·3·{m}");
  EXPECT_EQ(lookupText(s, "ui.twice", {{"n", std::string("{m}")}, {"m", 2.5}}), "2.5·2.5·2.5");
  EXPECT_EQ(lookupText(s, "ui.won", {{"x", 1.0}}), "{n}원");
}

// A count of one reads in the singular where a table has one: Korean keeps one text for every
// count, English says "1 Time", and a language without its own singular keeps its own text.
TEST(Texts, CountOfOneTakesTheSingularOfTheSameTable) {
  const std::map<std::string, std::string, std::less<>> files = {
      {"en", R"({"goal.fixes":"Fix it {n} Times","goal.fixes.one":"Fix it {n} Time","wk.left":"{n} days left",)"
             R"("grp.today":"{n} teams","celeb.days":"{n} days","celeb.days.one":"{n} day"})"},
      {"de", R"({"goal.fixes":"{n}-mal reparieren"})"},
  };
  const TableReader read = [&](std::string_view code) -> std::optional<std::string> {
    const auto it = files.find(code);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
  TextState s;
  s.ko = *parseTextTable(R"j({"goal.fixes":"보일러 {n}번 고치기","goal.fixes.one":"보일러 {n}번 고치기(한 번)",)j"
                         R"j("grp.today":"{n}팀","grp.today.one":"{n}팀(한 팀)","wk.left":"{n}일 남음"})j");
  struct Case {
    const char* lang;
    const char* key;
    TextValue n;
    const char* expected;
  };
  const Case cases[] = {
      {"en", "goal.fixes", 1.0, "Fix it 1 Time"},
      {"en", "goal.fixes", std::string("1"), "Fix it 1 Time"},  // a number text reading "1"
      {"en", "goal.fixes", 2.0, "Fix it 2 Times"},
      {"en", "goal.fixes", 0.0, "Fix it 0 Times"},
      {"en", "goal.fixes", std::string("1,000"), "Fix it 1,000 Times"},
      {"en", "goal.fixes", 1.5, "Fix it 1.5 Times"},
      {"en", "celeb.days", 1.0, "1 day"},
      {"en", "wk.left", 1.0, "1 days left"},                 // no singular anywhere: the text itself
      {"en", "grp.today", 1.0, "1 teams"},                   // English text, not Korean's singular
      {"de", "goal.fixes", 1.0, "1-mal reparieren"},          // German text, not Korean's singular
      {"de", "grp.today", 1.0, "1팀(한 팀)"},                  // not in German: Korean, singular and all
      {"de", "wk.left", 1.0, "1일 남음"},
      {"ko", "goal.fixes", 1.0, "보일러 1번 고치기(한 번)"},
      {"ko", "goal.fixes", 3.0, "보일러 3번 고치기"},
      {"ko", "missing.key", 1.0, "missing.key"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(loadLanguage(s, c.lang, read));
    EXPECT_EQ(lookupText(s, c.key, {{"n", c.n}}), c.expected) << c.lang << " " << c.key;
  }
  // Only the count n chooses the singular; other parameters of value 1 do not.
  ASSERT_TRUE(loadLanguage(s, "en", read));
  EXPECT_EQ(lookupText(s, "goal.fixes", {{"m", 1.0}}), "Fix it {n} Times");
  EXPECT_EQ(lookupText(s, "goal.fixes"), "Fix it {n} Times");
  // The first n given is the count, as it is the one written into the text.
  EXPECT_EQ(lookupText(s, "goal.fixes", {{"n", 1.0}, {"n", 2.0}}), "Fix it 1 Time");
}

TEST(Texts, PlainNumbersAreShortestDecimal) {
  EXPECT_EQ(plainNumber(3), "3");
  EXPECT_EQ(plainNumber(-40), "-40");
  EXPECT_EQ(plainNumber(2.5), "2.5");
  EXPECT_EQ(plainNumber(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(plainNumber(1234567), "1234567");
}

TEST(Texts, LoadingFailuresKeepTheCurrentLanguage) {
  TextState s = koState();
  ASSERT_TRUE(loadLanguage(s, "de", reader()));
  EXPECT_FALSE(loadLanguage(s, "fr", reader()));  // unreadable JSON
  EXPECT_EQ(s.code, "de");
  EXPECT_FALSE(loadLanguage(s, "ru", reader()));  // not an object
  EXPECT_FALSE(loadLanguage(s, "ja", reader()));  // no file at all
  EXPECT_EQ(s.code, "de");
  EXPECT_EQ(lookupText(s, "ui.continue"), "이어하기");

  // A code outside the list loads English; Korean needs no file.
  ASSERT_TRUE(loadLanguage(s, "xx", reader()));
  EXPECT_EQ(s.code, "en");
  ASSERT_TRUE(loadLanguage(s, "ko", nullptr));
  EXPECT_EQ(s.code, "ko");
  // A language once loaded stays loaded: no second read.
  ASSERT_TRUE(loadLanguage(s, "de", [](std::string_view) { return std::optional<std::string>(); }));
  EXPECT_EQ(s.code, "de");
}

TEST(Texts, NumberTextGroupsByLocale) {
  struct Case {
    const char* code;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"en", 1234.5, "1,235"},   {"de", 1234.5, "1.235"},     {"es", 1234.5, "1235"},
      {"es", 12345, "12.345"},   {"ko", 30000, "30,000"},     {"fr", 1234567, "1\u202F234\u202F567"},
      {"ru", 1234, "1\u00A0234"}, {"pt", 999, "999"},         {"vi", -1234567, "-1.234.567"},
      {"en", -2.5, "-2"},        {"en", 2.5, "3"},            {"th", 100000, "100,000"},
      {"ja", 0, "0"},            {"en", 123456789012, "123,456,789,012"}, {"zh-TW", 1000, "1,000"},
      // past 1e21, where the shortest form turns to an exponent
      {"en", 1e21, "1,000,000,000,000,000,000,000"},
      {"de", -1.2345678901234569e23, "-123.456.789.012.345.690.000.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value, c.code), c.expected) << c.code << " " << c.value;
}

TEST(Texts, MoneyTextUsesTheWonText) {
  TextState s = koState();
  EXPECT_EQ(moneyText(s, 30000), "30,000원");
  ASSERT_TRUE(loadLanguage(s, "en", reader()));
  EXPECT_EQ(moneyText(s, 1500), "1,500 won");
  ASSERT_TRUE(loadLanguage(s, "de", reader()));
  EXPECT_EQ(moneyText(s, 1500), "1.500 Won");
}

TEST(Texts, SubjectParticleFollowsTheLastSyllable) {
  EXPECT_EQ(subjectParticle("선생님", "이", "가", "ko"), "선생님이");
  EXPECT_EQ(subjectParticle("할머니", "이", "가", "ko"), "할머니가");
  EXPECT_EQ(subjectParticle("Milo", "이", "가", "ko"), "Milo이(가)");
  EXPECT_EQ(subjectParticle("Milo", "이", "가", "en"), "Milo");
  EXPECT_EQ(subjectParticle("", "이", "가", "en"), "");
}

TEST(Languages, DetectionWalksTheCandidates) {
  struct Case {
    std::optional<std::string> requested;
    std::vector<std::string> preferred;
    const char* expected;
  };
  const Case cases[] = {
      {std::nullopt, {"zh-HK", "en"}, "zh-TW"},
      {std::nullopt, {"zh-Hans-SG"}, "zh-CN"},
      {std::nullopt, {"zh-hant"}, "zh-TW"},
      {std::nullopt, {"ZH-tw"}, "zh-TW"},
      {std::nullopt, {"pt-BR"}, "pt"},
      {std::nullopt, {"en-GB"}, "en"},
      {std::nullopt, {"nl", "de-AT"}, "de"},
      {std::nullopt, {"nl"}, "en"},
      {std::nullopt, {}, "en"},
      {std::nullopt, {"", "KO"}, "ko"},
      {std::string("ja"), {"de"}, "ja"},
      {std::string("xx"), {"fr-CA"}, "fr"},
      {std::nullopt, {"e"}, "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(detectLanguage(c.requested, c.preferred), c.expected) << (c.preferred.empty() ? "" : c.preferred[0]);
  }
}

TEST(Languages, TwelveInPickerOrder) {
  ASSERT_EQ(kLanguages.size(), 12u);
  EXPECT_EQ(kLanguages.front().code, "ko");
  EXPECT_EQ(kLanguages[1].code, "en");
  EXPECT_EQ(kLanguages.back().code, "th");
  EXPECT_EQ(languageOrEnglish("zh-CN"), "zh-CN");
  EXPECT_EQ(languageOrEnglish("zh-cn"), "en");
  EXPECT_EQ(languageOrEnglish(""), "en");
}
