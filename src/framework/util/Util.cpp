/*
 * Implements the helpers that need no template: integer ranges, random draws, dictionary merging
 * and scene set-up.
 */
#include "framework/util/Util.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/util/ExtensionMethods.h"

namespace fm {

std::vector<int> Util::CreateIntArray(int start, int count) {
  std::vector<int> numbers;
  // Start 2 and count 5 give 2, 3, 4; a start at or above the count gives an empty list.
  for (int number = start; number < count; ++number) numbers.push_back(number);
  return numbers;
}

int Util::Random(int min, int max) {
  return Engine::Get().SharedRandom().Int(min, max);
}

bool Util::Roll(int chance) {
  // The draw is 0 to 99, so 30 passes on 0 to 29, 0 never passes and 100 always does.
  return Random(0, 100) < chance;
}

TextMap& Util::AddDictionary(TextMap& aDictionary, const TextMap& bDictionary) {
  ExtensionMethods::AppendDictionary(aDictionary, bDictionary);
  return aDictionary;
}

void Util::CreateDefaultEventSystem() {
  constexpr const char* kName = "Event System";
  if (!Engine::Get().GetScene().FindTopLevel(kName)) Node::Create(kName);
}

Canvas& Util::CreateCanvas(std::string Name) {
  constexpr int kSortingOrder = 10;
  Canvas& canvas = Canvas::Create(std::move(Name), kSortingOrder);
  canvas.SetReferenceResolution({600, 600});
  canvas.SetMatchWidthOrHeight(0.5f);
  return canvas;
}

}  // namespace fm
