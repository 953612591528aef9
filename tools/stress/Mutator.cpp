/*
 * Damages a text or a parsed JSON document, taking every choice from one random source, so that
 * the same seed and the same calls give the same result. Damage either breaks the raw bytes or
 * parses the text and hands it to Change. For each change, Gather lists the values by path, and
 * ChangeValue replaces the chosen one according to its kind, or passes a filled array or object on
 * to ChangeElements. All draws share one sequence, so an added or reordered draw alters everything
 * that a seed produces after it.
 */
#include "stress/Mutator.h"

#include <algorithm>
#include <limits>

#include "engine/core/OrderedMap.h"

namespace fm {
namespace {

using Int64 = std::numeric_limits<std::int64_t>;

// Those of a type's edge, and those that the rules are likely to take as their own limits.
constexpr std::int64_t kInts[] = {0,  0,  1,   -1,   2,     -2,     3,          5,          7,          12,
                                  13, 24, 100, 1000, 10000, 100000, 1000000000, 2147483646, 2147483647, -2147483648};
// All of these lie outside the 32-bit range, the first by just one, while kInts stays within it.
// OddNumber relies on that split.
constexpr std::int64_t kLongs[] = {2147483648, 253402300800, Int64::max() / 2, Int64::max(), Int64::min()};
// Some overflow when narrowed: 3e9 is too large for a 32-bit integer, 1e19 for a 64-bit one and
// 1e100 for a float.
constexpr double kReals[] = {0,   -1,  0.5,  1,    1.0000001, 1e-6,  1e-300, 5e-324,   100,
                             1e9, 3e9, 1e19, 3e38, 1e100,     1e306, -1e308, 1.797e308};
constexpr const char* kTexts[] = {"",
                                  "0",
                                  "1",
                                  "-1",
                                  "NaN",
                                  "{0}{9}{",
                                  "%s%n",
                                  "{}",
                                  "[",
                                  "<size=1e9>",
                                  "</color>",
                                  "a\nb",
                                  "../../x",
                                  "\xff\xc0",
                                  "猫🐈",
                                  "99999999999",
                                  ",GEM",
                                  "-5,GEM",
                                  "vosk://openWebView:",
                                  "2147483647,MONEY",
                                  "file:///"};
// Each must be valid JSON, because ChangeValue dereferences the parsed result without a check.
constexpr const char* kOtherKinds[] = {"null", "true", "7", "0.5", "\"x\"", "[]", "{}", "[null]", "[[[]]]", "[{}]"};

using Places = OrderedMap<std::string, std::vector<Json*>>;

// Groups the values by their path without indices, so that a long list is hit no more often than a lone field.
void Gather(Json& value, const std::string& path, Places& places) {
  // In {"a": [{"b": 1}, {"b": 2}]} both numbers land under "/a//b", since an array element adds a
  // slash but no name.
  places[path].push_back(&value);
  for (std::size_t i = 0; i < value.Items().size(); ++i) {
    Gather(value.Items()[i], path + "/" + (value.IsObject() ? value.Keys()[i] : ""), places);
  }
}

}  // namespace

void Mutator::Change(Json& document, int most) {
  for (int changes = random_.Int(1, most + 1); changes > 0; --changes) {
    // Gathered afresh for each change, as the one before may have moved or removed the values that
    // the pointers lead to.
    Places places;
    Gather(document, "", places);
    const auto group = std::next(places.begin(), random_.Int(0, static_cast<int>(places.size())));
    ChangeValue(*AnyOf(group->second));
  }
}

std::string Mutator::Damage(const std::string& text, int most) {
  std::optional<Json> document = Json::Parse(text);
  if (!document || OneIn(10)) return BreakBytes(text);
  Change(*document, most);
  return document->ToText();
}

std::string Mutator::BreakBytes(std::string text) {
  for (int breaks = random_.Int(1, 4); breaks > 0 && !text.empty(); --breaks) {
    // Drawn below the current size, so it is a valid index even after an earlier break shortened
    // the text. A length that runs past the end is cut off there.
    const auto at = static_cast<std::size_t>(random_.Int(0, static_cast<int>(text.size())));
    const auto length = static_cast<std::size_t>(random_.Int(1, 40));
    switch (random_.Int(0, 5)) {
      case 0: text[at] = static_cast<char>(random_.Int(0, 256)); break;
      case 1: text.resize(at); break;
      case 2: text.erase(at, length); break;
      case 3: text.insert(at, text.substr(at, length)); break;
      default: text.insert(at, OddText());
    }
  }
  return text;
}

std::string Mutator::OddText() {
  return OneIn(12) ? std::string(20000, OneIn(2) ? 'W' : '[') : AnyOf(kTexts);
}

void Mutator::ChangeValue(Json& value) {
  if (value.IsNull() || OneIn(20)) {
    value = *Json::Parse(AnyOf(kOtherKinds));
  } else if (value.IsNumber()) {
    value = OddNumber(value);
  } else if (value.IsBool()) {
    value = !value.AsBool();
  } else if (value.IsText()) {
    value = OddText();
  } else if (!value.Items().empty()) {
    // Only a filled list gets here, because ChangeElements picks an element without checking that
    // there is one.
    ChangeElements(value);
  } else if (value.IsArray()) {
    value.Push(Json::Object());
  }
}

void Mutator::ChangeElements(Json& list) {
  if (list.IsObject()) return list.Erase(std::string(AnyOf(list.Keys())));
  std::vector<Json>& items = list.Items();
  const auto any = items.begin() + random_.Int(0, static_cast<int>(items.size()));
  switch (random_.Int(0, 6)) {
    case 0: items.clear(); break;
    case 1: items.erase(any); break;
    case 2: items.erase(any, items.end()); break;
    case 3: std::ranges::reverse(items); break;
    default: items.insert(any, OneIn(3) ? 200 : 1, Json(*any));
  }
}

Json Mutator::OddNumber(const Json& number) {
  if (number.GetKind() == Json::Kind::Real) return OneIn(5) ? -number.AsDouble() : AnyOf(kReals);
  // A field that holds a small number is likely an int, which would refuse a long whole.
  const bool isLarge = number.AsDouble() > 1e9;
  // A 5 turns into one of kLongs one time in 10, a 2000000000 one time in 2.
  return OneIn(isLarge ? 2 : 10) ? AnyOf(kLongs) : AnyOf(kInts);
}

}  // namespace fm
