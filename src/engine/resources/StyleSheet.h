// The named colours, styles and composite elements that all templates share.
#pragma once

#include <functional>
#include <map>

#include "engine/resources/Element.h"

namespace fm {

class StyleSheet {
 public:
  // Gives the root of the template at a resource path, or none.
  using IncludeLoader = std::function<std::optional<Element>(const std::string& path)>;

  // Takes in the children of one <styles> element.
  void Add(const Element& styles);

  // A colour's name, or its digits.
  std::optional<Color> FindColor(std::string_view text) const;

  // Resolves includes, composite elements and styles, leaving only plain elements with all their attributes.
  Element Expand(Element element, const IncludeLoader& include, int depth = 0) const;

 private:
  void ApplyStyle(std::string_view name, Element& target, int depth) const;

  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Element, std::less<>> styles_;
  std::map<std::string, Element, std::less<>> composites_;
};

}  // namespace fm
