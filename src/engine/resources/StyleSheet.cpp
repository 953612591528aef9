/*
 * Turns parsed template elements into plain ones. Add sorts the entries of a styles element into
 * three tables, for colours, styles and composites. Expand then walks a template tree: an include
 * or a composite is replaced by its own tree, with the use laid over it, and the result is
 * expanded again. What remains is rebuilt from the styles first and the element's own attributes
 * last.
 */
#include "engine/resources/StyleSheet.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

// The deepest level still accepted, for styles built on styles and, counted separately, for nested
// elements. Plain children count as levels too, so this also bounds how deep a template may nest.
constexpr int kMaxDepth = 48;

// Expects the longest names first. With iconSize=20 and icon=star, "$iconSize" becomes "20"; the
// other order would make it "starSize".
void FillParameters(Element& element, const std::vector<Element::Attribute>& parameters) {
  for (Element::Attribute& attribute : element.attributes) {
    for (std::size_t i = 0; i < parameters.size() && Strings::Contains(attribute.value, "$"); ++i) {
      attribute.value = Strings::Replace(attribute.value, "$" + parameters[i].name, parameters[i].value);
    }
  }
  for (Element& child : element.children) FillParameters(child, parameters);
}

// Puts `children` in place of the first <children/> below `element`.
bool FillSlot(Element& element, const std::vector<Element>& children) {
  for (auto child = element.children.begin(); child != element.children.end(); ++child) {
    if (child->tag == "children") {
      // erase gives the position after the removed element, so the new children land where the
      // placeholder stood. The change invalidates the loop's iterators, so the method returns at
      // once.
      element.children.insert(element.children.erase(child), children.begin(), children.end());
      return true;
    }
    if (FillSlot(*child, children)) return true;
  }
  return false;
}

// The tree that stands in for `use`, with the use's own attributes and children laid over it.
Element Overlay(Element tree, const Element& use) {
  for (const Element::Attribute& attribute : use.attributes) tree.Merge(attribute);
  if (!FillSlot(tree, use.children))
    tree.children.insert(tree.children.end(), use.children.begin(), use.children.end());
  // Only the root takes the place of the use; inner elements keep the file and line of their
  // definition.
  tree.file = use.file;
  tree.line = use.line;
  return tree;
}

void Remove(Element& element, std::string_view name) {
  std::erase_if(element.attributes, [&](const Element::Attribute& attribute) { return attribute.name == name; });
}

// The definition's attributes declare the parameters and their defaults. Those given by the use
// are taken out of it, so that only the rest is laid over the root as ordinary attributes.
Element Compose(const Element& definition, Element use) {
  std::vector<Element::Attribute> parameters;
  for (const Element::Attribute& parameter : definition.attributes) {
    if (parameter.name == "name") continue;
    const Element::Attribute* given = use.Find(parameter.name);
    // Copied before the removal below, since `given` points into the attributes of `use`.
    parameters.push_back(given ? *given : parameter);
    Remove(use, parameter.name);
  }
  // Longest first, so that $icon leaves $iconSize alone.
  std::ranges::sort(parameters, std::greater(), [](const Element::Attribute& p) { return p.name.size(); });
  Element tree = definition.children.front();
  // Done before the overlay, so a $ in the use's remaining attributes or in its children is not
  // filled from this composite's parameters.
  FillParameters(tree, parameters);
  return Overlay(std::move(tree), use);
}

}  // namespace

// Each kind has its own table, so a colour and a style may share a name.
void StyleSheet::Add(const Element& styles) {
  for (const Element& entry : styles.children) {
    const std::string name = entry.Value("name");
    bool isNew = false;
    if (entry.tag == "color") {
      // Looks among the colours added so far, so a colour may take its value from the name of an
      // earlier one, but not of a later one.
      const std::optional<Color> color = FindColor(entry.Value("value"));
      if (!color) entry.Fail("not a colour: " + entry.Value("value"));
      isNew = colors_.emplace(name, *color).second;
    } else if (entry.tag == "style") {
      isNew = styles_.emplace(name, entry).second;
    } else if (entry.tag == "element" && entry.children.size() == 1) {
      isNew = composites_.emplace(name, entry).second;
    } else {
      entry.Fail("expected a color, a style, or an element with one root");
    }
    if (!isNew) entry.Fail(Format("the {0} {1} is defined twice", entry.tag, name));
  }
}

std::optional<Color> StyleSheet::FindColor(std::string_view text) const {
  const auto named = colors_.find(text);
  return named == colors_.end() ? Color::Parse(text) : named->second;
}

// Bases are merged before the style's own attributes, so the style builds over them. A style that
// names itself is stopped at depth 49.
void StyleSheet::ApplyStyle(std::string_view name, Element& target, int depth) const {
  const auto style = styles_.find(name);
  if (style == styles_.end()) target.Fail(Format("no style named {0}", name));
  if (depth > kMaxDepth) target.Fail(Format("the style {0} builds on itself", name));
  const std::string bases = style->second.Value("style");
  for (const std::string_view base : SplitWords(bases)) ApplyStyle(base, target, depth + 1);
  for (const Element::Attribute& attribute : style->second.attributes) {
    if (attribute.name != "name" && attribute.name != "style") target.Merge({attribute.name, attribute.value, true});
  }
}

Element StyleSheet::Expand(Element element, const IncludeLoader& include, int depth) const {
  if (depth > kMaxDepth) element.Fail("nested too deeply; does something include itself?");
  if (element.tag == "include") {
    std::optional<Element> root = include(element.Value("src"));
    if (!root) element.Fail("no template at " + element.Value("src"));
    // Otherwise src would be laid over the included root as one of its attributes.
    Remove(element, "src");
    return Expand(Overlay(std::move(*root), element), include, depth + 1);
  }
  if (const auto composite = composites_.find(element.tag); composite != composites_.end()) {
    // Expanded again, because a composite's root may itself be a composite, an include or a styled
    // element.
    return Expand(Compose(composite->second, std::move(element)), include, depth + 1);
  }

  Element plain{.tag = element.tag, .file = element.file, .line = element.line};
  // A style named like a tag applies to the elements with that tag, ahead of the styles they ask
  // for.
  if (styles_.contains(element.tag)) ApplyStyle(element.tag, plain, 0);
  const std::string styles = element.Value("style");
  for (const std::string_view style : SplitWords(styles)) ApplyStyle(style, plain, 0);
  for (const Element::Attribute& attribute : element.attributes) {
    // An empty value counts as not given, so width="$width" with an empty default leaves a style's
    // width in force.
    if (attribute.name != "style" && !attribute.value.empty()) plain.Merge(attribute);
  }
  for (Element& child : element.children) {
    if (child.tag != "children") plain.children.push_back(Expand(std::move(child), include, depth + 1));
  }
  return plain;
}

}  // namespace fm
