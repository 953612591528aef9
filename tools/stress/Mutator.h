// Damages JSON the ways a careless server, an editor or a failing disk would. Most changes keep it readable, so that
// they get past the parser and into the rules.
#pragma once

#include "engine/core/Random.h"
#include "engine/json/Json.h"

namespace fm {

class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random_(seed) {}

  // Makes up to `most` changes: an extreme number, an odd text, a wrong kind, a missing or repeated element.
  void Change(Json& document, int most);
  // As Change, but now and then, and whenever the text is no JSON, it breaks the bytes.
  std::string Damage(const std::string& text, int most);
  std::string BreakBytes(std::string text);
  std::string OddText();

  bool OneIn(int chances) { return random_.Int(0, chances) == 0; }
  template <class List>
  auto& AnyOf(List& list) {
    return list[static_cast<std::size_t>(random_.Int(0, static_cast<int>(std::size(list))))];
  }

 private:
  void ChangeValue(Json& value);
  void ChangeElements(Json& list);
  Json OddNumber(const Json& number);

  RandomSource random_;
};

}  // namespace fm
