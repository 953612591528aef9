// The base of simple panels and controls.
#pragma once

#include "engine/scene/Node.h"

namespace fm {

class BaseUI : public Component {
 public:
  Node& rect() const { return GetNode(); }
  void SetPosition(Vec2 v) { rect().SetAnchoredPosition(v); }
  virtual void Show(bool val) { GetNode().SetActive(val); }
};

}  // namespace fm
