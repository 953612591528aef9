// A choice among texts. A click opens the list, which is made from the templates "ui/DropdownList" and
// "ui/DropdownItem".
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Pointer.h"
#include "engine/ui/Label.h"

namespace fm {

class Dropdown final : public Component, public PressListener {
 public:
  const std::vector<std::string>& Options() const { return options_; }
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();

  int Value() const { return value_; }
  // Keeps the value within the options, and raises onValueChanged when it changes.
  void SetValue(int value);

  void OnAwake() override { GetNode().blocksPointer = true; }
  void OnPointerClick(const PointerEvent&) override { OpenList(); }

  Handle<Label> label;
  Event<int> onValueChanged;

 private:
  void OpenList();
  void ShowValue();

  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace fm
