// The debug menu's panel, on a canvas above the game: tabs of controls, and a Home page that leads to them.
#pragma once

#include "debug/kit/KEPDebugPanel.h"
#include "engine/resources/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/BaseUI.h"

namespace fm {

class Canvas;
class DebugUI;
class Profiler;

class DebugPanel final : public BaseUI, public KEPDebugPanel, public DragListener {
 public:
  // The height of a row.
  static constexpr float objectGap = 48;
  static constexpr int kHome = -1;

  struct Tab {
    std::string name;
    Handle<Node> container;
    std::vector<Handle<DebugUI>> uiList;
  };

  // Both are made on first use.
  static DebugPanel& Instance();
  static Canvas& canvas();

  void OnAwake() override;
  void OnStart() override { Init(); }
  void Init();

  DebugSlider* AddSlider(const std::string& displayName, std::function<float()> getter,
                         std::function<void(float)> setter, float minValue, float maxValue,
                         const std::string& tabName) override;
  DebugButton* AddButton(const std::string& displayName, Action callback, const std::string& tabName) override;
  DebugInput* AddInput(const std::string& displayName, std::function<std::string()> getter,
                       std::function<void(const std::string&)> setter, InputType type,
                       const std::string& tabName) override;
  DebugInspector* AddInspector(const std::string& displayName, std::function<std::string()> getter,
                               const std::string& tabName) override;
  DebugDropdown* AddDropdown(const std::string& displayName, std::function<void(int)> setter,
                             std::vector<std::string> options, int initialIndex, const std::string& tabName) override;

  void Show(bool val) override { Show(val, false); }
  void Show(bool val, bool useTween) override;
  void ToggleShow() { Show(!isShow); }
  void SetShowCallback(std::function<void(bool)> c) override { showCallback = std::move(c); }
  void HideAll() override;
  void EnableInspector(bool val) override;
  void Refresh() override;
  void SetVersion(std::string v) override;
  void ToggleVersion() override;
  void HideDebugButton() override { showButton->GetNode().SetActive(false); }
  void RecalculatePanelHeight() override;

  const std::vector<Tab>& Tabs() const { return tabList; }
  bool isHome() const { return curTab < 0; }
  // Goes round at both ends.
  void SwitchTab(bool next);
  // An index that is no tab's leads home.
  void GoToTab(int index);
  void GoToHome() { GoToTab(kHome); }
  static Vec2 GetIndexPosition(int index) { return {0, -static_cast<float>(index) * objectGap}; }

  // While the panel is hidden, the only part of it that can be dragged is the show button.
  bool AcceptsDrag(const PointerEvent&) const override { return !isShow; }
  void OnDrag(const PointerEvent&) override { DragShowButton(); }
  void DragShowButton();

  Handle<Node> root;
  Handle<Label> tabText;
  Handle<ScrollView> scrollView;
  // Holds the Home page and every tab, and is as tall as the one that shows.
  Handle<Node> container;
  Handle<Button> showButton;
  Handle<Button> hideButton;
  Handle<Button> homeButton;
  Handle<Button> previousButton;
  Handle<Button> nextButton;
  std::vector<Handle<Node>> tabButtons;
  TEMPLATE_FIELDS(root, tabText, scrollView, container, showButton, hideButton, homeButton, previousButton, nextButton,
                  tabButtons)

  Handle<Profiler> profiler;

 private:
  template <class Control, class... Args>
  Control* Create(std::string_view kind, const std::string& displayName, Args&&... args);
  template <class Control>
  Control* AddDebugUI(Control* control, const std::string& tabName);
  Tab& AddNewTab(const std::string& tabName);
  Node& AddNewContainer(std::string_view name);
  void AddHomeShortcut(const std::string& tabName, int index);
  void RefreshTab();
  float CalculateScrollHeight() const;

  float panelWidth = 260;
  bool isShow = false;
  int curTab = kHome;
  std::function<void(bool)> showCallback;
  Handle<Node> homeContainer;
  std::vector<Tab> tabList;
};

}  // namespace fm
