/*
 * Builds JSON text by appending to one string. Before each key, value or opening bracket,
 * BeginValue picks the separator from shared state: the depth, whether the container is still
 * empty, and whether a key was just written. Callers must pair each Open with a Close and follow
 * each Key with one value.
 */
#include "engine/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/text/Strings.h"

namespace fm {

void JsonWriter::NewLine() {
  if (!indented_) return;
  text_ += '\n';
  text_.append(static_cast<std::size_t>(depth_) * 4, ' ');
}

// A value after its key adds nothing here, because Key already placed the comma and line break for
// the pair. In [1,2] the 1 finds first_ set and adds no comma; the 2 finds it cleared and does.
void JsonWriter::BeginValue() {
  if (!afterKey_ && depth_ > 0) {
    if (!first_) text_ += ',';
    NewLine();
  }
  first_ = afterKey_ = false;
}

void JsonWriter::Open(char bracket) {
  BeginValue();
  text_ += bracket;
  ++depth_;
  first_ = true;
}

void JsonWriter::Close(char bracket) {
  // Lowered before the line break, so that the bracket lines up with the line that opened it. An
  // empty container still has first_ set and closes on the same line.
  --depth_;
  if (!first_) NewLine();
  text_ += bracket;
  first_ = false;
}

void JsonWriter::Key(std::string_view key) {
  BeginValue();
  Quote(key);
  text_ += indented_ ? ": " : ":";
  afterKey_ = true;
}

void JsonWriter::Quote(std::string_view text) {
  text_ += '"';
  for (std::size_t position = 0; position < text.size();) {
    const char byte = text[position];
    if (static_cast<unsigned char>(byte) >= 0x80) {
      const std::size_t start = position;
      const bool broken = Strings::NextCharacter(text, position) == U'\uFFFD';
      text_ += broken ? "\uFFFD" : text.substr(start, position - start);
      continue;
    }
    ++position;
    if (byte >= ' ' && byte != '"' && byte != '\\') {
      text_ += byte;
    } else if (const std::size_t known = std::string_view("\"\\\n\r\t").find(byte); known != std::string_view::npos) {
      // The two strings run in parallel: a newline is found at index 2, which picks 'n'.
      text_ += {'\\', "\"\\nrt"[known]};
    } else {
      text_ += {'\\', 'u', '0', '0', "01"[byte >> 4], "0123456789abcdef"[byte & 15]};
    }
  }
  text_ += '"';
}

void JsonWriter::Write(bool value) {
  BeginValue();
  text_ += value ? "true" : "false";
}

void JsonWriter::Write(std::int64_t value) {
  BeginValue();
  char digits[24];
  text_.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

template <class Real>
void JsonWriter::WriteReal(Real value) {
  BeginValue();
  constexpr Real kLargest = std::numeric_limits<Real>::max();
  // JSON has no NaN or infinity. NaN is tested first because clamp would return it unchanged.
  const Real finite = std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
  char buffer[40];
  const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), finite).ptr);
  text_ += digits;
  // The shortest form of 3.0 is "3"; the suffix keeps it recognisable as a real.
  if (digits.find_first_of(".e") == std::string_view::npos) text_ += ".0";
}

void JsonWriter::Write(float value) {
  WriteReal(value);
}

void JsonWriter::Write(double value) {
  WriteReal(value);
}

void JsonWriter::Write(const std::string& value) {
  BeginValue();
  Quote(value);
}

void JsonWriter::Write(const Json& value) {
  switch (value.GetKind()) {
    case Json::Kind::Null:
      BeginValue();
      text_ += "null";
      return;
    case Json::Kind::Bool: return Write(value.AsBool());
    case Json::Kind::Integer: return Write(value.AsInteger());
    case Json::Kind::Real: return Write(value.AsDouble());
    case Json::Kind::Text: return Write(value.AsText());
    case Json::Kind::Array:
      Open('[');
      for (const Json& element : value.Items()) Write(element);
      return Close(']');
    case Json::Kind::Object:
      Open('{');
      for (std::size_t i = 0; i < value.Keys().size(); ++i) {
        Key(value.Keys()[i]);
        Write(value.Items()[i]);
      }
      return Close('}');
  }
}

}  // namespace fm
