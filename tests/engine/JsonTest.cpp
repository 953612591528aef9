/*
 * Checks how records are written as JSON and read back, and how enum members are named. FromJson
 * makes a new record, while ReadJson fills one that exists. Numbers out of range and broken
 * characters are replaced and the read goes on; a wrong type, broken syntax, too deep a nesting or
 * a raw NUL byte fails it as a whole.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine/core/Enum.h"
#include "engine/json/Record.h"
#include "engine/text/Format.h"

namespace fm {
namespace {

// The values have a gap and a negative, so names cannot be found by counting from zero. The last
// member follows Happy = 7 and is 8.
NAMED_ENUM(Mood, Sad = -1, Calm, Happy = 7, default_);

struct Pet {
  std::string name = "unnamed";
  Mood mood = Mood::Happy;
  // Not among the RECORD_FIELDS, so reading leaves it alone. ReadsInPlace uses it to tell a reused
  // element from a new one.
  int notStored = 0;
  RECORD_FIELDS(name, mood)
};

struct Owner {
  // The trailing underscore keeps clear of the C++ keyword and is dropped from the stored key.
  int class_ = 1;
  std::int64_t big = 0;
  double money = 0;
  float share = 0;
  bool active = false;
  std::vector<Pet> pets;
  std::shared_ptr<Pet> favourite;
  RECORD_FIELDS(class_, big, money, share, active, pets, favourite)
};

TEST(Json, WritesFieldsInOrderAndAnAbsentRecordAsZeros) {
  const Owner owner{2, -5, 1.5, 0.1f, true, {{"Bo \"\\\n\x01", Mood::Sad}}};
  // The float appears as 0.1, not as the longer digits of its value as a double. The null
  // favourite gets an empty name and mood 0, not Pet's own defaults.
  EXPECT_EQ(ToJson(owner), R"({"class":2,"big":-5,"money":1.5,"share":0.1,"active":true,)"
                           R"("pets":[{"name":"Bo \"\\\n\u0001","mood":-1}],"favourite":{"name":"","mood":0}})");
  EXPECT_EQ(ToJson(std::vector<Pet>(1), JsonStyle::Indented),
            "[\n    {\n        \"name\": \"unnamed\",\n        \"mood\": 7\n    }\n]");
}

TEST(Json, NumbersComeBackExactly) {
  for (const double money :
       {0.1 + 0.2, 1.7798941929329858e306, DBL_MAX, DBL_TRUE_MIN, 9007199254740994.0, 1e19, -0.0}) {
    // A double cannot hold INT64_MAX - 1, so big survives only if integers never pass through one.
    const Owner back = FromJson<Owner>(ToJson(Owner{.big = INT64_MAX - 1, .money = money})).value();
    EXPECT_EQ(back.money, money);
    // -0.0 equals 0.0, so the sign needs its own check.
    EXPECT_EQ(std::signbit(back.money), std::signbit(money));
    EXPECT_EQ(back.big, INT64_MAX - 1);
  }
}

TEST(Json, NoNumberOrByteMakesATextUnreadable) {
  EXPECT_EQ(FromJson<Owner>(ToJson(Owner{.money = INFINITY})).value().money, DBL_MAX);
  EXPECT_EQ(FromJson<Owner>(ToJson(Owner{.money = NAN})).value().money, 0);
  // One stray byte, then two bytes of a three-byte character cut short: each byte gets its own
  // replacement.
  EXPECT_EQ(FromJson<Pet>(ToJson(Pet{"é\xff\xe2\x82"})).value().name, "é\uFFFD\uFFFD\uFFFD");

  const Owner owner =
      FromJson<Owner>(R"({"class":1e999,"big":NaN,"money":-Infinity,"share":1e300,"pets":[{"name":"NaN"}]})").value();
  EXPECT_EQ(owner.class_, INT32_MAX);
  EXPECT_EQ(owner.money, -DBL_MAX);
  EXPECT_EQ(owner.share, FLT_MAX);
  EXPECT_EQ(owner.pets.at(0).name, "NaN");
}

// Another writer's broken text or stray surrogate costs that one character, and whatever else the text holds is kept.
TEST(Json, ABrokenCharacterBecomesAReplacementAndTheRestIsRead) {
  // Raw broken bytes cost one replacement each, so \xed\xa0\x80 gives three; an escaped lone
  // surrogate costs one.
  const struct {
    const char *stored, *read;
  } cases[] = {
      {"Ad\xff"
       "a",
       "Ad\uFFFDa"},
      {"\xe2\x82 \xed\xa0\x80 \xc0\xaf", "\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD"},
      {"\\ud800", "\uFFFD"},
      {"a\\udc00\\ud83d", "a\uFFFD\uFFFD"},
      {"\\ud800\\u0041\\\"", "\uFFFDA\""},
      {"tab\tand\nline\x01", "tab\tand\nline\x01"},
      {"\\ud83d\\ude00 \\\\ud800 \xe2\x82\xac", "\U0001F600 \\ud800 \u20AC"},
  };
  for (const auto& [stored, read] : cases) {
    // Doubled braces come out of Format as single ones. The fields on both sides of the name show
    // that reading went on past it.
    const std::optional<Owner> owner =
        FromJson<Owner>(Format(R"({{"class":9,"pets":[{{"name":"{0}"}}],"money":-NaN}})", stored));
    ASSERT_TRUE(owner) << stored;
    EXPECT_EQ(owner->class_, 9);
    EXPECT_EQ(owner->money, 0);
    EXPECT_EQ(owner->pets.at(0).name, read) << stored;
  }
}

TEST(Json, ReadsInPlace) {
  Owner owner{.money = 3, .pets = {{"a", Mood::Sad, 42}, {"b"}}, .favourite = std::make_shared<Pet>()};
  // Shares the Pet, so it sees the new name only if the read fills that object instead of
  // replacing it.
  const std::shared_ptr<Pet> held = owner.favourite;
  ASSERT_TRUE(ReadJson(R"({"favourite":{"name":"z"},"new":[1],"money":null,"pets":[{"name":"c"}]})", owner));
  EXPECT_EQ(owner.money, 3);
  EXPECT_EQ(held->name, "z");
  ASSERT_EQ(owner.pets.size(), 1u);
  EXPECT_EQ(owner.pets[0].name, "c");
  EXPECT_EQ(owner.pets[0].notStored, 42);
}

TEST(Json, AFailedReadChangesNothing) {
  // Well-formed, but nested 5000 deep under a key that Owner does not have: even a value nobody
  // wants is held to the limit.
  const std::string deep = R"({"class":9,"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
  for (const std::string& text :
       {std::string(R"({"class":9,"pets":[{"name":"x"},{"name":5}]})"), std::string(R"({"class":9,"active":1})"),
        std::string(R"({"class":9,"pets":["\)"), std::string("[]"), std::string(), deep}) {
    Owner owner;
    EXPECT_FALSE(ReadJson(text, owner)) << text.substr(0, 60);
    // The object texts start with class 9, so a field set before the failure would show here.
    EXPECT_EQ(ToJson(owner), ToJson(Owner()));
  }
}

// Whatever follows a NUL would otherwise go unread, and a text cut there would pass for whole.
TEST(Json, ANulByteAnywhereMakesTheTextUnreadable) {
  using namespace std::string_literals;
  for (const std::string& text :
       {R"({"active":false})"s + '\0' + "junk", R"({"active":false})"s + '\0', R"({"active":false} )"s + '\0' + "}",
        R"({"money":NaN})"s + '\0' + "]", R"({"pets":[{"name":"a)"s + '\0' + R"(b"}]})", '\0' + R"({"class":9})"s}) {
    EXPECT_FALSE(Json::Parse(text)) << testing::PrintToString(text);
    Owner owner;
    EXPECT_FALSE(ReadJson(text, owner));
  }
  // An escaped NUL is ordinary text. The s suffix keeps the expected string from ending at it.
  EXPECT_EQ(FromJson<Pet>(R"({"name":"a\u0000b"})").value().name, "a\0b"s);
}

TEST(Enum, KnowsItsMembers) {
  EXPECT_EQ(EnumName(Mood::Calm), "Calm");
  EXPECT_EQ(EnumName(Mood{8}), "default");
  EXPECT_EQ(EnumName(Mood{3}), "3");
  EXPECT_EQ(EnumFromName<Mood>("happy"), std::nullopt);
  EXPECT_EQ(EnumFromName<Mood>("happy", true), Mood::Happy);
}

}  // namespace
}  // namespace fm
