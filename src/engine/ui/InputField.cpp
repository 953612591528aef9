/*
 * Typing and Backspace work at the end of text_, while the label shows it with a bar added during
 * editing. Gaining focus selects the text, so the first key replaces or deletes all of it. Typed
 * characters are filtered by content type; those from SetText are not.
 */
#include "engine/ui/InputField.h"

#include "engine/text/Strings.h"

namespace fm {

void InputField::OnAwake() {
  GetNode().blocksPointer = true;
}

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  ShowText();
}

void InputField::ShowText() {
  if (label) label->SetText(editing_ ? text_ + "|" : text_);
}

void InputField::OnKeyFocus(bool focused) {
  editing_ = selected_ = focused;
  ShowText();
  // A copy goes out, so a listener that calls SetText does not change what the next one reads.
  if (!focused) onEndEdit.Invoke(std::string(text_));
}

bool InputField::Accepts(char32_t character) const {
  const bool digit = character >= '0' && character <= '9';
  const bool letter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
  const bool sign = character == '-' && text_.empty();
  switch (contentType) {
    case ContentType::Standard: return character >= ' ';
    case ContentType::Alphanumeric: return digit || letter;
    case ContentType::IntegerNumber: return digit || sign;
    case ContentType::DecimalNumber: return digit || sign || (character == '.' && !Strings::Contains(text_, "."));
  }
  return false;
}

void InputField::OnTextInput(std::string_view text) {
  if (std::exchange(selected_, false)) text_.clear();
  for (std::size_t end = 0; end < text.size();) {
    const std::size_t start = end;
    // Accepts looks at what is already there, hence one character at a time: "1.2.3" as a decimal
    // number becomes "1.23".
    if (Accepts(Strings::NextCharacter(text, end))) text_ += text.substr(start, end - start);
  }
  ShowText();
  onValueChanged.Invoke(std::string(text_));
}

void InputField::OnEditKey(EditKey key) {
  if (key != EditKey::Backspace) return;
  // For an empty text the count is -1, which Slice answers with an empty text.
  SetText(std::exchange(selected_, false) ? "" : Strings::Slice(text_, 0, Strings::Length(text_) - 1));
  onValueChanged.Invoke(std::string(text_));
}

}  // namespace fm
