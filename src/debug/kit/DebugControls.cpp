/*
 * Moves values between the callers' functions and the panel's widgets. Input, slider and dropdown
 * show a first value before they add their widget listener, so filling the widget cannot set off
 * that listener. From then on an edit runs from the widget's event to the setter, while SetInput
 * and SetSlider go the other way. The inspector has no widget event: it polls its getter by frame
 * time and tells the panel when its height changes.
 */
#include "debug/kit/DebugControls.h"

#include <algorithm>
#include <cmath>

#include "debug/kit/DebugPanel.h"
#include "debug/kit/Rainbow.h"
#include "engine/core/RunLocal.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/KEP.h"

namespace fm {

float DebugUI::RowHeight() const {
  // A template 30 high still takes 48, and one 60 high takes its 60.
  return std::max(rect().SizeDelta().y, DebugPanel::objectGap);
}

void DebugButton::Init(const std::string& displayName, Action inCallback) {
  callback = std::move(inCallback);
  text->SetText(displayName);
  button->GetImage()->SetColor(Rainbow::NextColor());
  button->onClick.AddListener([this] { Click(); });
}

void DebugButton::Click() {
  if (callback) callback();
}

void DebugDropdown::Init(const std::string& displayName, std::function<void(int)> inSetter,
                         const std::vector<std::string>& options, int initialIndex) {
  setter = std::move(inSetter);
  text->SetText(displayName);
  combobox->AddOptions(options);
  Select(initialIndex);
  combobox->onValueChanged.AddListener([this](int value) { ValueChanged(value); });
}

void DebugDropdown::UpdateOptions(const std::vector<std::string>& options) {
  combobox->ClearOptions();
  combobox->AddOptions(options);
  Select(0);
}

void DebugDropdown::Select(int index) {
  // With three options, 7 becomes 2 and -4 becomes 0.
  selected = index < 0 ? 0 : std::min(index, static_cast<int>(combobox->Options().size()) - 1);
  SetInput();
  SetData();
}

void DebugDropdown::ValueChanged(int value) {
  selected = value;
  SetData();
}

void DebugDropdown::SetInput() {
  combobox->SetValue(selected);
}

void DebugDropdown::SetData() {
  if (setter) setter(selected);
}

void DebugInput::Init(const std::string& displayName, std::function<std::string()> inGetter,
                      std::function<void(const std::string&)> inSetter, InputType inType) {
  getter = std::move(inGetter);
  setter = std::move(inSetter);
  type = inType;
  text->SetText(displayName);
  SetInput();
  SetData();
  // Reading back shows the value that holds, also after a text that the setter refused.
  input->onEndEdit.AddListener([this](const std::string&) {
    Refresh();
    // Without a getter, Reset would empty the field, so the typed text stays.
    if (getter) Reset();
  });
}

void DebugInput::SetInput() {
  input->SetText(getter ? getter() : "");
  input->contentType = GetContentType();
}

void DebugInput::SetData() {
  // A field left empty changes nothing, and the listener then puts the getter's text back.
  if (setter && !input->GetText().empty()) setter(input->GetText());
}

InputField::ContentType DebugInput::GetContentType() const {
  switch (type) {
    case InputType::AlphaNumeric: return InputField::ContentType::Alphanumeric;
    case InputType::Number: return InputField::ContentType::IntegerNumber;
    case InputType::Decimal: return InputField::ContentType::DecimalNumber;
    default: return InputField::ContentType::Standard;
  }
}

bool& DebugInspector::AUTO_REFRESH() {
  struct Polling {
    bool enabled = true;
  };
  return RunLocal<Polling>().enabled;
}

void DebugInspector::Init(const std::string& displayName, std::function<std::string()> inGetter) {
  getter = std::move(inGetter);
  varname = displayName;
  text->SetText("");
}

void DebugInspector::OnFrame(float seconds) {
  if (!AUTO_REFRESH()) return;
  timer += seconds;
  if (timer < kPollSeconds) return;
  // The surplus is dropped: frames of 0.05 s poll at 0.2 s, not at 0.17.
  timer = 0;
  if (getter && !varname.empty()) ShowText(Strings::Slice(Format("[{0}]\n{1}", varname, getter()), 0, kMaxCharacters));
}

void DebugInspector::ShowText(const std::string& shown) {
  if (shown == text->GetText()) return;
  // Half a line more sets it off from what follows.
  const float height = text->PreferredHeight(shown) + text->Style().size / 2;
  // The cache starts at 0, so the first text sets the height. Later ones restack the tab only when
  // theirs differs.
  if (std::abs(heightCache - height) > 0.01f) {
    heightCache = height;
    text->GetNode().SetHeight(height);
    rect().SetHeight(height);
    // The panel stacks by RowHeight, which reads the text node's height, so that must be set
    // first.
    KEP::Debug()->RecalculatePanelHeight();
  }
  text->SetText(shown);
}

void DebugSlider::Init(const std::string& inDisplayName, std::function<float()> inGetter,
                       std::function<void(float)> inSetter, float inMinValue, float inMaxValue) {
  displayName = inDisplayName;
  getter = std::move(inGetter);
  setter = std::move(inSetter);
  minValue = inMinValue;
  maxValue = inMaxValue;
  SetSlider();
  slider->onValueChanged.AddListener([this](float) { Refresh(); });
}

void DebugSlider::SetSlider() {
  // Maps the range onto 0 to 1: 15 between 10 and 20 gives 0.5. Equal bounds would divide by zero.
  slider->SetValue(maxValue == minValue ? 0 : (Value() - minValue) / (maxValue - minValue));
  SetText();
}

void DebugSlider::SetData() {
  if (setter) setter(Lerp(minValue, maxValue, slider->Value()));
  // The text shows what the getter now says, not the slider's position, so a value that the setter
  // changed or refused is visible.
  SetText();
}

std::string DebugSlider::GetDescription() const {
  return Format("{0} : {1:#.00}", displayName, Value());
}

}  // namespace fm
