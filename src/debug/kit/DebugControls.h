// The debug panel's five controls. In those that hold a value, Refresh hands it to the setter and Reset shows it anew.
#pragma once

#include "debug/kit/KEPDebugPanel.h"
#include "engine/resources/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/BaseUI.h"

namespace fm {

class DebugUI : public BaseUI {
 public:
  // What the control takes of its tab.
  virtual float RowHeight() const;
  // For a value that may have been changed elsewhere.
  virtual void ReadGetter() {}

  Handle<Label> text;
};

class DebugButton final : public DebugUI {
 public:
  void Init(const std::string& displayName, Action inCallback);
  void Click();

  Handle<Button> button;
  TEMPLATE_FIELDS(text, button)

 private:
  Action callback;
};

// The setter hears the first choice at once. With no options, that is -1.
class DebugDropdown final : public DebugUI {
 public:
  void Init(const std::string& displayName, std::function<void(int)> inSetter, const std::vector<std::string>& options,
            int initialIndex);
  // Goes back to the first choice.
  void UpdateOptions(const std::vector<std::string>& options);
  void ValueChanged(int value);
  void SetInput();
  void SetData();
  void Refresh() { SetData(); }
  void Reset() { SetInput(); }

  Handle<Dropdown> combobox;
  TEMPLATE_FIELDS(text, combobox)

 private:
  void Select(int index);

  std::function<void(int)> setter;
  int selected = 0;
};

// The setter hears the getter's text at once, and then every finished edit. It never hears an empty text.
class DebugInput final : public DebugUI {
 public:
  void Init(const std::string& displayName, std::function<std::string()> inGetter,
            std::function<void(const std::string&)> inSetter, InputType inType);
  void SetInput();
  void SetData();
  void Refresh() { SetData(); }
  void Reset() { SetInput(); }
  void ReadGetter() override { SetInput(); }
  InputField::ContentType GetContentType() const;

  Handle<InputField> input;
  TEMPLATE_FIELDS(text, input)

 private:
  std::function<std::string()> getter;
  std::function<void(const std::string&)> setter;
  InputType type = InputType::General;
};

// A text that is polled while its tab shows, and that takes the height it needs.
class DebugInspector final : public DebugUI {
 public:
  static constexpr float kPollSeconds = 0.17f;
  static constexpr int kMaxCharacters = 11000;

  // Whether inspectors poll at all; to read or to assign.
  static bool& AUTO_REFRESH();

  void Init(const std::string& displayName, std::function<std::string()> inGetter);
  void OnFrame(float seconds) override;
  float RowHeight() const override { return text->GetNode().SizeDelta().y; }

  TEMPLATE_FIELDS(text)

 private:
  void ShowText(const std::string& shown);

  std::function<std::string()> getter;
  std::string varname;
  float timer = 0;
  float heightCache = 0;
};

class DebugSlider final : public DebugUI {
 public:
  void Init(const std::string& inDisplayName, std::function<float()> inGetter, std::function<void(float)> inSetter,
            float inMinValue, float inMaxValue);
  void SetSlider();
  void SetData();
  void SetText() { text->SetText(GetDescription()); }
  std::string GetDescription() const;
  void Refresh() { SetData(); }
  void Reset() { SetSlider(); }
  void ReadGetter() override { SetSlider(); }

  Handle<Slider> slider;
  TEMPLATE_FIELDS(text, slider)

 private:
  float Value() const { return getter ? getter() : 0; }

  std::function<float()> getter;
  std::function<void(float)> setter;
  std::string displayName;
  float minValue = 0;
  float maxValue = 10;
};

}  // namespace fm
