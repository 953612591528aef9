/*
 * Lays out the scene, goes through its visible nodes and tests each label that has text, leaving
 * out the debug tools. The two tests are independent, so one label can add two lines.
 */
#include "drive/LabelFaults.h"

#include <algorithm>

#include "drive/VisibleNodes.h"
#include "engine/Engine.h"
#include "engine/json/Record.h"
#include "engine/scene/Scene.h"
#include "engine/text/Strings.h"
#include "engine/ui/Label.h"
#include "model/text/TranslationData.h"

namespace fm {
namespace {

constexpr std::string_view kGarbage[] = {"{", "</", "<size", "<color", "NaN", "Infinity", "∞"};

bool IsGarbled(const std::string& text) {
  const auto shows = [&](std::string_view part) { return Strings::Contains(text, part); };
  // A key without an underscore may be an ordinary word.
  const auto showsKey = [&](std::string_view key) { return Strings::Contains(key, "_") && shows(key); };
  // A text without an underscore cannot hold a key that has one, so the field names are split only
  // for texts that have one.
  return std::ranges::any_of(kGarbage, shows) ||
         (shows("_") && std::ranges::any_of(SplitFieldNames(TranslationData::kRecordFields), showsKey));
}

}  // namespace

std::vector<std::string> LabelFaults() {
  Scene& scene = Engine::Get().GetScene();
  // Comes before the labels are asked whether they overflow, so that the answer rests on current
  // sizes.
  scene.UpdateLayout();
  std::vector<std::string> faults;
  for (const Node* node : VisibleBelow(scene.Root())) {
    Label* label = node->GetComponent<Label>();
    if (!label || label->GetText().empty() || IsDebugTool(node)) continue;
    const std::string text = OneLineText(*label);
    if (label->Layout().overflows) faults.push_back(node->Path() + " overflows: " + text);
    if (IsGarbled(text)) faults.push_back(node->Path() + " shows: " + text);
  }
  return faults;
}

}  // namespace fm
