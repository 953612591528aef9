// The debug menu as KEP::Debug() gives it. A tab is made when the first control names it, and controls stack in the
// order of their adding.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Base.h"
#include "engine/core/Enum.h"

namespace fm {

class DebugButton;
class DebugDropdown;
class DebugInput;
class DebugInspector;
class DebugSlider;

NAMED_ENUM(InputType, General, AlphaNumeric, Number, Decimal);

class KEPDebugPanel {
 public:
  // Each answers none when the control's template is missing, or lacks its component.
  virtual DebugSlider* AddSlider(const std::string& displayName, std::function<float()> getter,
                                 std::function<void(float)> setter, float minValue, float maxValue,
                                 const std::string& tabName) = 0;
  virtual DebugButton* AddButton(const std::string& displayName, Action callback, const std::string& tabName) = 0;
  virtual DebugInput* AddInput(const std::string& displayName, std::function<std::string()> getter,
                               std::function<void(const std::string&)> setter, InputType type,
                               const std::string& tabName) = 0;
  virtual DebugInspector* AddInspector(const std::string& displayName, std::function<std::string()> getter,
                                       const std::string& tabName) = 0;
  virtual DebugDropdown* AddDropdown(const std::string& displayName, std::function<void(int)> setter,
                                     std::vector<std::string> options, int initialIndex,
                                     const std::string& tabName) = 0;

  // The panel always moves at once, whatever `useTween` says.
  virtual void Show(bool val, bool useTween) = 0;
  virtual void SetShowCallback(std::function<void(bool)> c) = 0;
  // Takes everything of the debug tools off the screen, for the rest of the run.
  virtual void HideAll() = 0;
  virtual void EnableInspector(bool val) = 0;
  // Has the inputs and sliders read their getters again.
  virtual void Refresh() = 0;
  virtual void SetVersion(std::string v) = 0;
  virtual void ToggleVersion() = 0;
  virtual void HideDebugButton() = 0;
  // For a control whose height has changed.
  virtual void RecalculatePanelHeight() = 0;

 protected:
  ~KEPDebugPanel() = default;
};

}  // namespace fm
