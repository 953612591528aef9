// One element of a template or style file, with the place that it came from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace fm {

struct Element {
  struct Attribute {
    std::string name;
    std::string value;
    // A style serves many kinds of element, so what it gives may go unused.
    bool fromStyle = false;
  };

  // Malformed XML is a FatalError.
  static Element Parse(std::string_view xml, const std::string& file);

  const Attribute* Find(std::string_view name) const;
  std::string Value(std::string_view name) const;
  // Replaces the attribute's value, except that "style", "component" and "alias" are lists and grow.
  void Merge(const Attribute& attribute);

  // "file:line: message"
  std::string Describe(std::string_view message) const;
  [[noreturn]] void Fail(std::string_view message) const;

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::string file;
  int line = 0;
};

std::vector<std::string_view> SplitWords(std::string_view text);
// Empty unless every word is a number.
std::vector<float> ParseNumbers(std::string_view text);
// One value, "vertical horizontal", or "top right bottom left".
std::optional<Insets> ParseInsets(std::string_view text);

}  // namespace fm
