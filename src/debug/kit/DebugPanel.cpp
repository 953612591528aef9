/*
 * Builds the debug menu on first use and shows one page of it at a time. An Add method has Create
 * clone and fill a control, then AddDebugUI finds or makes its tab, moves the control there and
 * lays the page out. curTab selects the page: GoToTab sets it, and RefreshTab derives the title,
 * the active containers and the scroll height from it. Tabs are only appended, so an index held by
 * a Home shortcut keeps its meaning.
 */
#include "debug/kit/DebugPanel.h"

#include <algorithm>

#include "control/DebugTools.h"
#include "debug/kit/DebugControls.h"
#include "debug/kit/Profiler.h"
#include "engine/Engine.h"
#include "engine/core/RunLocal.h"
#include "engine/resources/Template.h"
#include "engine/scene/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/KEP.h"
#include "framework/assets/PrefabManager.h"
#include "framework/util/Util.h"

namespace fm {
namespace {

struct Singletons {
  Handle<DebugPanel> panel;
  Handle<Canvas> canvas;
};

// Instance runs this before it clones the first template.
void RegisterKit() {
  RegisterComponent<DebugPanel>("DebugPanel");
  RegisterComponent<Profiler>("Profiler");
  RegisterComponent<DebugButton>("DebugButton");
  RegisterComponent<DebugDropdown>("DebugDropdown");
  RegisterComponent<DebugInput>("DebugInput");
  RegisterComponent<DebugInspector>("DebugInspector");
  RegisterComponent<DebugSlider>("DebugSlider");
}

std::string TemplatePath(std::string_view kind) {
  return Format("__Debug/{0}", kind);
}

Node& Clone(std::string_view kind, Node& parent, std::string_view name) {
  return KEP::Prefab()->GetClone(TemplatePath(kind), &parent, name);
}

// Each control starts where the one before it ends, so that a tall inspector covers nothing.
void Stack(const DebugPanel::Tab& tab) {
  // Rows of 48, 100 and 48 stand at 0, -48 and -148.
  float top = 0;
  for (const Handle<DebugUI>& control : tab.uiList) {
    control->SetPosition({0, -top});
    top += control->RowHeight();
  }
}

}  // namespace

KEPDebugPanel* KEP::Debug() {
  return &DebugPanel::Instance();
}

DebugPanel& DebugPanel::Instance() {
  Handle<DebugPanel>& panel = RunLocal<Singletons>().panel;
  if (!panel) {
    RegisterKit();
    Node& parent = canvas().GetNode();
    // The overlay comes first, so that the open panel covers it.
    Profiler* overlay = Clone("Profiler", parent, "Profiler").GetComponent<Profiler>();
    panel = Clone("Panel", parent, "Debug Panel").GetComponent<DebugPanel>();
    panel->profiler = overlay;
  }
  return *panel;
}

Canvas& DebugPanel::canvas() {
  Handle<Canvas>& canvas = RunLocal<Singletons>().canvas;
  if (!canvas) {
    canvas = Util::CreateCanvas(DebugTools::kCanvasName);
    Util::CreateDefaultEventSystem();
  }
  return *canvas;
}

void DebugPanel::OnAwake() {
  showButton->onClick.AddListener([this] { ToggleShow(); });
  hideButton->onClick.AddListener([this] { ToggleShow(); });
  homeButton->onClick.AddListener([this] { GoToHome(); });
  previousButton->onClick.AddListener([this] { SwitchTab(false); });
  nextButton->onClick.AddListener([this] { SwitchTab(true); });
}

void DebugPanel::Init() {
  // Show moves the hidden panel aside by this width, so it is measured first.
  panelWidth = rect().Size().x;
  RefreshTab();
  Show(false, false);
}

template <class Control, class... Args>
Control* DebugPanel::Create(std::string_view kind, const std::string& displayName, Args&&... args) {
  if (!KEP::Prefab()->HasPrefab(TemplatePath(kind))) return nullptr;
  Node& clone = Clone(kind, rect(), Format("{0} {1}", kind, displayName));
  Control* control = clone.GetComponent<Control>();
  // A clone without the component is destroyed, so that no stray node stays under the panel.
  control ? control->Init(displayName, std::forward<Args>(args)...) : clone.Destroy();
  return control;
}

template <class Control>
Control* DebugPanel::AddDebugUI(Control* control, const std::string& tabName) {
  // Leaving here keeps a control that could not be made from creating an empty tab.
  if (!control) return nullptr;
  Tab& tab = AddNewTab(tabName);
  control->rect().SetParent(tab.container);
  tab.uiList.emplace_back(control);
  // RefreshTab stacks only the tab that shows, so a control added to a hidden one needs this.
  Stack(tab);
  RefreshTab();
  return control;
}

DebugSlider* DebugPanel::AddSlider(const std::string& displayName, std::function<float()> getter,
                                   std::function<void(float)> setter, float minValue, float maxValue,
                                   const std::string& tabName) {
  return AddDebugUI(
      Create<DebugSlider>("Slider", displayName, std::move(getter), std::move(setter), minValue, maxValue), tabName);
}

DebugButton* DebugPanel::AddButton(const std::string& displayName, Action callback, const std::string& tabName) {
  return AddDebugUI(Create<DebugButton>("Button", displayName, std::move(callback)), tabName);
}

DebugInput* DebugPanel::AddInput(const std::string& displayName, std::function<std::string()> getter,
                                 std::function<void(const std::string&)> setter, InputType type,
                                 const std::string& tabName) {
  return AddDebugUI(Create<DebugInput>("Input", displayName, std::move(getter), std::move(setter), type), tabName);
}

DebugInspector* DebugPanel::AddInspector(const std::string& displayName, std::function<std::string()> getter,
                                         const std::string& tabName) {
  return AddDebugUI(Create<DebugInspector>("Inspector", displayName, std::move(getter)), tabName);
}

DebugDropdown* DebugPanel::AddDropdown(const std::string& displayName, std::function<void(int)> setter,
                                       std::vector<std::string> options, int initialIndex, const std::string& tabName) {
  return AddDebugUI(Create<DebugDropdown>("Dropdown", displayName, std::move(setter), std::move(options), initialIndex),
                    tabName);
}

// The reference holds until another tab is added, since tabList may then move its elements.
DebugPanel::Tab& DebugPanel::AddNewTab(const std::string& tabName) {
  if (const auto known = std::ranges::find(tabList, tabName, &Tab::name); known != tabList.end()) return *known;
  // The size before the append is the new tab's index: with two tabs, the third gets 2. This call
  // also makes the Home container, which RefreshTab needs once a tab exists.
  AddHomeShortcut(tabName, static_cast<int>(tabList.size()));
  return tabList.emplace_back(Tab{tabName, AddNewContainer(tabName)});
}

Node& DebugPanel::AddNewContainer(std::string_view name) {
  return Clone("Container", *container, name);
}

void DebugPanel::AddHomeShortcut(const std::string& tabName, int index) {
  if (!homeContainer) homeContainer = AddNewContainer("__ HOME __");
  DebugButton* shortcut = Create<DebugButton>("Button", tabName, [this, index] { GoToTab(index); });
  if (!shortcut) return;
  shortcut->rect().SetParent(homeContainer);
  shortcut->SetPosition(GetIndexPosition(index));
}

void DebugPanel::Show(bool val, bool /*useTween*/) {
  isShow = val;
  SetPosition({val ? 0 : panelWidth, 0});
  root->SetActive(val);
  showButton->GetNode().SetActive(!val);
  // Runs last, so the callback finds the panel in its new state.
  if (showCallback) showCallback(val);
}

void DebugPanel::HideAll() {
  // Before the first use this makes the canvas, and a panel made later goes under the inactive
  // one.
  canvas().GetNode().SetActive(false);
}

void DebugPanel::EnableInspector(bool val) {
  DebugInspector::AUTO_REFRESH() = val;
}

void DebugPanel::Refresh() {
  for (const Tab& tab : tabList) {
    // Hidden tabs are read too, since opening a tab does not read the getters.
    for (const Handle<DebugUI>& control : tab.uiList) control->ReadGetter();
  }
}

void DebugPanel::SetVersion(std::string v) {
  profiler->SetVersion(std::move(v));
}

void DebugPanel::ToggleVersion() {
  profiler->ToggleVersion();
}

void DebugPanel::RecalculatePanelHeight() {
  // A hidden tab needs no stacking now: GoToTab comes through here when it opens.
  if (!isHome()) Stack(tabList[curTab]);
  container->SetHeight(CalculateScrollHeight());
}

float DebugPanel::CalculateScrollHeight() const {
  if (isHome()) return objectGap + objectGap * static_cast<float>(tabList.size());
  // One row's height is left over at the end: controls of 48 and 100 give 196.
  float height = objectGap;
  for (const Handle<DebugUI>& control : tabList[curTab].uiList) height += control->RowHeight();
  return height;
}

void DebugPanel::SwitchTab(bool next) {
  const int count = static_cast<int>(tabList.size());
  // Going back adds count - 1 rather than subtracting 1, so the remainder is not negative: with
  // four tabs, 0 leads to 3.
  GoToTab(count < 2 ? curTab : (curTab + (next ? 1 : count - 1)) % count);
}

void DebugPanel::GoToTab(int index) {
  curTab = index >= 0 && index < std::ssize(tabList) ? index : kHome;
  RefreshTab();
  // Comes after RefreshTab has set the new page's height, and starts the page at its top.
  scrollView->ScrollTo(0);
}

void DebugPanel::RefreshTab() {
  // homeContainer exists only once the first tab was added.
  if (tabList.empty()) return;
  tabText->SetText(isHome() ? "Home" : tabList[curTab].name);
  // At Home curTab is -1, which matches no index, so every tab goes inactive.
  for (int i = 0; i < std::ssize(tabList); ++i) tabList[i].container->SetActive(i == curTab);
  homeContainer->SetActive(isHome());
  for (const Handle<Node>& button : tabButtons) button->SetActive(!isHome());
  RecalculatePanelHeight();
}

// A mouse can leave the window in mid-drag, and the button is the only way back to the panel.
void DebugPanel::DragShowButton() {
  Node& button = showButton->GetNode();
  // Half the button's size is kept free at each edge: for one 100 wide on a screen of 1280, x runs
  // from 50 to 1230. The clamp needs a button no larger than the screen.
  const Vec2 least = button.WorldRect().Size() * 0.5f;
  const Vec2 most = Engine::Get().ScreenSize() - least;
  const Vec2 pointer = Engine::Get().GetInput().PointerPosition();
  button.SetWorldPosition({std::clamp(pointer.x, least.x, most.x), std::clamp(pointer.y, least.y, most.y)});
}

}  // namespace fm
