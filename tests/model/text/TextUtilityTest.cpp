/*
 * Checks how numbers, durations, dates, names and lists turn into text, and how JSON rows and enum
 * names are read back. Many tests put results and expected texts side by side in a table and
 * compare them in a loop. The results also depend on shared state, namely the chosen currency
 * format, the texts in TranslationData::X() and the engine's clock, so a test sets what it needs
 * before it calls the formatter.
 */
#include "model/text/TextUtility.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/config/BusinessConfig.h"
#include "model/text/TranslationData.h"
#include "model/util/RandomUtility.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using namespace TextUtility;

class TextUtilityTest : public testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so each one starts with an engine of its own.
  TestEngine engine;
};

TEST_F(TextUtilityTest, TheFiveNumberFormats) {
  // Entry 0 is empty and entries 1 to 4 have words. 1e15 belongs to group 5, past the end, and so
  // becomes Overflow_5 in the first and last formats.
  TranslationData::X().ILLIONS = "|thousand|million|billion|trillion";
  // "prefix/suffix" in each format, in the order of the enum.
  const struct {
    double number;
    std::array<const char*, 5> texts;
  } cases[] = {
      {0.5, {"0/", "0/", "0/", "0/", "0/"}},
      {999.4, {"999/", "999/", "999/", "999/", "999/"}},
      {999.6, {"1,000/", "1,000/", "1,000/", "1,000/", "1,000/"}},
      {1000, {"1.000/Thousand", "1.000 /x1000^1", "1.000/K", "1.000/e3", "1.000/thousand"}},
      {12346, {"12.346/Thousand", "12.346 /x1000^1", "12.346/K", "1.235/e4", "12.346/thousand"}},
      {999999.9996, {"1,000.000/Thousand", "1,000.000 /x1000^1", "1,000.000/K", "10.000/e5", "1,000.000/thousand"}},
      {-1234567, {"-1.235/Million", "-1.235 /x1000^2", "-1.235/M", "-1.235/e6", "-1.235/million"}},
      {1e15, {"1.000/Overflow_5", "1.000 /x1000^5", "1.000/Q", "1.000/e15", "1.000/Overflow_5"}},
      {2.5e19, {"25.000/Overflow_6", "25.000 /x1000^6", "25.000/AA", "2.500/e19", "25.000/AA"}},
      {2e96, {"2.000/Overflow_32", "2.000 /x1000^32", "2.000/AAA", "2.000/e96", "2.000/AAA"}},
      {RandomUtility::MAX_ALLOWED_INC,
       {"1.780/Overflow_102", "1.780 /x1000^102", "1.780/SSSSS", "1.780/e306", "1.780/SSSSS"}},
      {std::nan(""), {"./.", "./.", "./.", "./.", "./."}},
      {-HUGE_VAL, {"~/~", "~/~", "~/~", "~/~", "~/~"}},
  };
  CurrencyTuple tuple;
  // The group is chosen before rounding: 999.6 becomes 1,000 without a suffix, and 999999.9996
  // becomes 1,000.000 thousand, not 1.000 million. 12346 is 12.346 in group 1, but 1.235 with e4
  // in the scientific format.
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      // The enum's values start at 1, so column 0 belongs to format 1.
      lastCurrencyFormat() = static_cast<CurrencyFormat>(i + 1);
      // The tuple is reused, so the formatter has to write both parts on each call. A suffix left
      // from the row before would show up here.
      CurrencyFormatter(c.number, tuple);
      EXPECT_EQ(tuple.prefix + '/' + tuple.suffix, c.texts[i]);
    }
  }

  // One past the last format: an unknown value throws and does not fall back to another format.
  lastCurrencyFormat() = CurrencyFormat{6};
  EXPECT_THROW(CurrencyFormatter(1, tuple), std::out_of_range);
}

TEST_F(TextUtilityTest, EveryPowerOfTenStartsItsOwnExponent) {
  CurrencyTuple tuple;
  // Exact powers of ten are where an exponent can come out one too low, as in 10.000 e5 for a
  // million. 308 is the largest power of ten that a double can hold.
  for (int exponent = 3; exponent <= 308; ++exponent) {
    // Parsing the text gives the double nearest to the power. Multiplying by ten again and again
    // would gather rounding errors.
    CurrencyScientificFormatter(std::stod(Format("1e{0}", exponent)), tuple);
    EXPECT_EQ(tuple.ToString(), Format("1.000 e{0}", exponent));
  }
}

TEST_F(TextUtilityTest, TuplesAsRichText) {
  lastCurrencyFormat() = CurrencyFormat::CFABC;
  const CurrencyTuple large(1234567);
  EXPECT_EQ(large.ToDollarTMP(), "$1.235 <size=80%>M</size>");
  // The unit joins the suffix inside the size tag, and the second argument replaces the 80% used
  // by the other methods here.
  EXPECT_EQ(large.ToDollarBreakTMP("/s", "60"), "$1.235\n<size=60%>M/s</size>");
  EXPECT_EQ(large.ToBreakMidPercentTMP(), "1.235\n<size=80%>M</size> %");

  const CurrencyTuple small(12);
  EXPECT_EQ(small.ToString(), "12 ");
  // Without a suffix, the unit and the size tag are left out as well, though ToString keeps its
  // separating space.
  EXPECT_EQ(small.ToTMP("/s"), "12");
  EXPECT_EQ(small.ToBreakXTMP(), "12X");
  // The constructor does not keep a negative number. It ends up with the text of MAX_ALLOWED_INC,
  // whereas CurrencyFormatter above writes -1234567 with its sign.
  EXPECT_EQ(CurrencyTuple(-1).ToString(), "1.780 SSSSS");
}

TEST_F(TextUtilityTest, DurationsAndClocks) {
  // 3725 is 3600 + 2 * 60 + 5. The flag drops the seconds, so 59 leaves no text. The digital clock
  // rounds halves to the even second, 0.5 to 0 and 1.5 to 2, and changes to days at 86400. The
  // short form takes 3599.2 up to a full hour, yet shows 7199 as one hour.
  const std::pair<std::string, const char*> cases[] = {
      {DurationFormatter(0), "now"},
      {DurationFormatter(3725), " 1h 2m 5s"},
      {DurationFormatter(-3725), "- 1h 2m 5s"},
      {DurationFormatter(90000), " 1d 1h 0m 0s"},
      {DurationFormatter(3725, true), " 1h 2m"},
      {DurationFormatter(59, true), ""},
      {DigitalClockFormatter(-5), "00:00"},
      {DigitalClockFormatter(0.5), "00:00"},
      {DigitalClockFormatter(1.5), "00:02"},
      {DigitalClockFormatter(3600), "01:00:00"},
      {DigitalClockFormatter(86399), "23:59:59"},
      {DigitalClockFormatter(86400), "1d"},
      {ShortDurationFormat(3599), "3599s"},
      {ShortDurationFormat(3599.2), "1h"},
      {ShortDurationFormat(7199), "1h"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

  // The offset is in seconds, so noon UTC reads as 1 PM.
  engine.clock->utcOffset = 3600;
  EXPECT_EQ(DateTimeFormatter(TestEngine::kStartTime), "Thursday, January 15, 2026 1:00:00 PM");
}

TEST_F(TextUtilityTest, NameListsFollowTheLiveLanguage) {
  // Before a language is loaded, the list is the single text Zone_Names, which makes entry 0 that
  // text. Entry 1 of ILLIONS is already past the end.
  EXPECT_EQ(BusinessNamesByNameIdx(0), "Zone_Names");
  EXPECT_EQ(IllionAnnotation(1), "Overflow_1");

  // The lists were read just above, so a split kept from then must not survive this load. An empty
  // piece still counts: Den is entry 2.
  ResetObjFromJson(R"({"Zone_Names": "Pond||Den", "ILLIONS": "|grand", "Tutorial_Button": "|Go"})",
                   TranslationData::X());
  const BusinessConfig den{.nameIdx = 2};
  EXPECT_EQ(BusinessNames(&den), "Den");
  EXPECT_EQ(BusinessNamesByNameIdx(3), "ZoneUnknown_3");
  EXPECT_EQ(BusinessNamesByNameIdx(-1), "Zone_All");
  EXPECT_EQ(IllionAnnotation(1), "grand");
  EXPECT_EQ(TutorialButtonLabel(1), "Go");
  EXPECT_EQ(TutorialButtonLabel(-1), "");
}

TEST_F(TextUtilityTest, CutsAndPrintsLists) {
  // The limit counts UTF-8 bytes: café has five, and a limit of 4 falls inside the last letter,
  // which is kept whole. Substr gives an empty text for a start past the end, where
  // std::string::substr would throw. Stringify ends with a separator, PrintArray does not.
  const std::pair<std::string, const char*> cases[] = {
      {TripleDots("café", 5), "café"},
      {TripleDots("café", 4), "café..."},
      {Substr("abcdef", 4, 10), "ef"},
      {Substr("abcdef", 7, 10), ""},
      {Stringify({1, 2}, ","), "1,2,"},
      {PrintArray<int>({1, 2, 3}), "[1, 2, 3]"},
      {PrintArrayWithIndex<RarityRank>({RarityRank::Rare, RarityRank::Epic}), "\n    0: Rare,\n    1: Epic"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(TextUtilityTest, OnlyAnArrayOfRowsReadsAsATable) {
  EXPECT_EQ(GetJsonArray<BusinessSkinConfig>(R"([{"id": 1}, {"notation": 6}])").value().at(1).notation, 6);
  // These fail for different reasons: no text, unfinished JSON, an object in place of an array,
  // and an array whose element is not a row.
  for (const char* bad : {"", "[{", "{}", "[1]"}) EXPECT_FALSE(GetJsonArray<BusinessSkinConfig>(bad)) << bad;
  // Case is ignored in enum names, but an unknown name throws.
  EXPECT_EQ(ParseEnum<RarityRank>("ePIC"), RarityRank::Epic);
  EXPECT_THROW(ParseEnum<RarityRank>("Mythic"), std::invalid_argument);
}

}  // namespace
}  // namespace fm
