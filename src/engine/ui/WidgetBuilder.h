// Turns one plain template element into a node's rectangle and widget.
#pragma once

namespace fm {

class ElementReader;
class Node;

// Before the node's children are made.
void BuildWidget(Node& node, ElementReader& element);
// After them, for the widgets that work with a child.
void FinishWidget(Node& node, ElementReader& element);

}  // namespace fm
