// Writes JSON text value by value. It puts in the commas, and the line breaks of the indented style.
#pragma once

#include "engine/json/Json.h"

namespace fm {

class JsonWriter {
 public:
  explicit JsonWriter(JsonStyle style) : indented_(style == JsonStyle::Indented) {}

  // `bracket` is one of "{[" and "}]".
  void Open(char bracket);
  void Close(char bracket);
  void Key(std::string_view key);

  void Write(bool value);
  void Write(int value) { Write(std::int64_t{value}); }
  void Write(std::int64_t value);
  void Write(float value);
  void Write(double value);
  void Write(const std::string& value);
  void Write(const Json& value);

  std::string Take() { return std::move(text_); }

 private:
  void BeginValue();
  void NewLine();
  void Quote(std::string_view text);
  template <class Real>
  void WriteReal(Real value);

  std::string text_;
  bool indented_;
  int depth_ = 0;
  bool first_ = true;
  bool afterKey_ = false;
};

}  // namespace fm
