// One line of text that the player types.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Pointer.h"
#include "engine/ui/Label.h"

namespace fm {

class InputField final : public Component, public PressListener, public KeyListener {
 public:
  enum class ContentType { Standard, Alphanumeric, IntegerNumber, DecimalNumber };

  const std::string& GetText() const { return text_; }
  // Raises no event.
  void SetText(std::string text);

  void OnAwake() override;
  void OnKeyFocus(bool focused) override;
  void OnTextInput(std::string_view text) override;
  void OnEditKey(EditKey key) override;

  ContentType contentType = ContentType::Standard;
  Handle<Label> label;
  Event<const std::string&> onValueChanged;
  // Raised by Enter, and by a press elsewhere.
  Event<const std::string&> onEndEdit;

 private:
  bool Accepts(char32_t character) const;
  void ShowText();

  std::string text_;
  bool editing_ = false;
  // The first key after a click replaces the text, as if the click had selected it.
  bool selected_ = false;
};

}  // namespace fm
