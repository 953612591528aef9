/*
 * Turns XML text into a tree of elements that own their strings, and splits attribute text into
 * words, numbers and insets. Parse loads the text with pugixml, and Convert then copies the tree
 * depth first, handing one LineCounter along so that each element learns its line. Mistakes in the
 * XML end in Fail, which throws with file and line, while the number parsers give an empty result
 * and leave the verdict to their caller.
 */
#include "engine/resources/Element.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Base.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

// Elements are met in the order of the text, so each line break is counted once.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}

  int LineAt(std::ptrdiff_t offset) {
    for (; position_ < std::min(offset, std::ssize(text_)); ++position_) line_ += text_[position_] == '\n';
    return line_;
  }

 private:
  std::string_view text_;
  std::ptrdiff_t position_ = 0;
  int line_ = 1;
};

Element Convert(pugi::xml_node node, const std::string& file, LineCounter& lines) {
  Element element{.tag = node.name(), .file = file, .line = lines.LineAt(node.offset_debug())};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node child : node.children()) {
    // By default pugixml drops comments, declarations and blank text, so a child that is no
    // element is real text or CDATA.
    if (child.type() != pugi::node_element) element.Fail("text belongs in an attribute");
    element.children.push_back(Convert(child, file, lines));
  }
  return element;
}

}  // namespace

Element Element::Parse(std::string_view xml, const std::string& file) {
  LineCounter lines(xml);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  // The temporary element only lends the message its file and line. Text without a root element is
  // a pugixml error too, so the root exists below.
  if (!result) Element{.file = file, .line = lines.LineAt(result.offset)}.Fail(result.description());
  return Convert(document.document_element(), file, lines);
}

const Element::Attribute* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string Element::Value(std::string_view name) const {
  const Attribute* attribute = Find(name);
  return attribute ? attribute->value : "";
}

void Element::Merge(const Attribute& attribute) {
  const auto known = std::ranges::find(attributes, attribute.name, &Attribute::name);
  if (known == attributes.end()) {
    attributes.push_back(attribute);
  } else if (attribute.name == "style" || attribute.name == "component" || attribute.name == "alias") {
    // "a" merged with "b" gives "a b", and the entry keeps its own fromStyle; a replacement takes
    // over the new one's.
    known->value += " " + attribute.value;
  } else {
    *known = attribute;
  }
}

std::string Element::Describe(std::string_view message) const {
  return Format("{0}:{1}: {2}", file, line, message);
}

void Element::Fail(std::string_view message) const {
  throw FatalError(Describe(message));
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    // Neighbouring spaces yield empty words, which are skipped.
    if (const std::string_view word = Strings::TakeUntil(text, ' '); !word.empty()) words.push_back(word);
  }
  return words;
}

std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string_view word : SplitWords(text)) {
    const std::optional<double> number = Strings::ParseDouble(word);
    if (!number) return {};
    // Clamping comes before the narrowing, as 1e300 does not fit a float; it becomes 1e9.
    numbers.push_back(static_cast<float>(std::clamp(*number, -1e9, 1e9)));
  }
  return numbers;
}

std::optional<Insets> ParseInsets(std::string_view text) {
  const std::vector<float> n = ParseNumbers(text);
  if (n.size() == 4) return Insets{n[0], n[1], n[2], n[3]};
  // "4 8" gives 4 at top and bottom and 8 at right and left. With a single number, front and back
  // are the same one.
  if (n.size() == 1 || n.size() == 2) return Insets{n.front(), n.back(), n.front(), n.back()};
  return std::nullopt;
}

}  // namespace fm
