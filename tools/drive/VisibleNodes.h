// The scene as the driver sees it. A node is visible when it and all above it are active and not faded out; it may
// still be covered or scrolled away.
#pragma once

#include "engine/scene/Node.h"

namespace fm {

class Label;

// Depth first.
std::vector<Node*> VisibleBelow(const Node& node);
Node* FindVisible(Node& root, std::string_view path);

// Whether the node belongs to the debug build's panel, console or overlay.
bool IsDebugTool(const Node* node);

// Looks at the node itself first.
template <class T>
Node* FirstVisibleWith(Node& node) {
  if (node.GetComponent<T>()) return &node;
  for (Node* below : VisibleBelow(node)) {
    if (below->GetComponent<T>()) return below;
  }
  return nullptr;
}

std::string OneLineText(const Label& label);
// A line for each visible node: its name, its place and size in a screenshot, and its text.
std::string DescribeVisible(const Node& root);

}  // namespace fm
