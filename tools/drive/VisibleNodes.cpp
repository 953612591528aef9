/*
 * Walks the visible part of the scene depth first, and builds on that walk the list of nodes, the
 * search by path and the printed tree. A path is followed one step at a time, and each step
 * searches everything below the node found before it, so a path may leave out the nodes in
 * between.
 */
#include "drive/VisibleNodes.h"

#include <cmath>

#include "control/DebugTools.h"
#include "engine/Engine.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace fm {
namespace {

// A hidden child is passed over with all that is below it. The parent itself is neither tested nor
// visited.
void Walk(const Node& parent, int depth, const std::function<void(Node&, int depth)>& visit) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.Child(i);
    if (!child.ActiveSelf() || child.opacity <= 0) continue;
    visit(child, depth);
    Walk(child, depth + 1, visit);
  }
}

// `step` is "name" or "name[2]".
Node* FindStep(Node& parent, std::string_view step) {
  int index = 0;
  if (const std::size_t bracket = step.rfind('['); bracket != step.npos && step.ends_with(']')) {
    // In "row[2]" the bracket is at 3 and the length is 6, so one character from position 4 is
    // parsed. An index that is not a number becomes -1 and finds nothing.
    index = Strings::ParseInt(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(-1);
    step = step.substr(0, bracket);
  }
  if (index < 0 || step.empty()) return nullptr;
  // A presenter's own node may fill one of its fields.
  if (parent.HasAlias(step) && index-- == 0) return &parent;
  // The index goes down only at a match, so "name" is the first match and "name[2]" the third. If
  // the parent matched by its alias, it has already used up the first place.
  for (Node* node : VisibleBelow(parent)) {
    if (node->AnswersTo(step) && index-- == 0) return node;
  }
  return nullptr;
}

std::string Describe(const Node& node) {
  const auto whole = [](float pixels) { return SaturatingCast<int>(std::round(pixels)); };
  // World heights grow upward and those of a screenshot downward, so the top edge is measured down
  // from the window's corner. A corner at 600 and a top edge at 550 give 50.
  const Vec2 corner = Engine::Get().WindowToWorld({0, 0});
  const Rect rect = node.WorldRect();
  std::string line = Format("{0} ({1},{2} {3}x{4})", node.Name(), whole(rect.min.x - corner.x),
                            whole(corner.y - rect.max.y), whole(rect.Size().x), whole(rect.Size().y));
  if (const Button* button = node.GetComponent<Button>()) line += button->IsInteractable() ? " button" : " disabled";
  if (Label* label = node.GetComponent<Label>()) {
    line += " \"" + OneLineText(*label) + "\"" + (label->Layout().overflows ? " OVERFLOWS" : "");
  }
  return line;
}

}  // namespace

std::vector<Node*> VisibleBelow(const Node& node) {
  std::vector<Node*> nodes;
  Walk(node, 0, [&](Node& below, int) { nodes.push_back(&below); });
  return nodes;
}

// After a step that finds nothing, the node stays null and the remaining steps are passed over.
Node* FindVisible(Node& root, std::string_view path) {
  Node* node = &root;
  for (const std::string& step : Strings::Split(path, '/')) node = node ? FindStep(*node, step) : nullptr;
  return node;
}

// The topmost ancestor decides, and a null node gives false.
bool IsDebugTool(const Node* node) {
  while (node && node->Parent()) node = node->Parent();
  return node && node->Name() == DebugTools::kCanvasName;
}

std::string OneLineText(const Label& label) {
  return Strings::Replace(Strings::Replace(label.PlainText(), "\r", ""), "\n", " ");
}

std::string DescribeVisible(const Node& root) {
  std::string text;
  Walk(root, 0, [&](const Node& node, int depth) {
    text += std::string(static_cast<std::size_t>(depth) * 2, ' ') + Describe(node) + "\n";
  });
  return text;
}

}  // namespace fm
