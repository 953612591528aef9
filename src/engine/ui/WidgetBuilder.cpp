/*
 * Builds a node's widget from a template element in two steps. BuildWidget looks the tag up in a
 * table, lets that entry's function add the components, then reads the rectangle and the
 * attributes common to all tags. Once the children exist, FinishWidget connects the widgets that
 * need one. The order matters: a builder may set a natural size that the rectangle starts from,
 * and the common attributes come last so that they override what a builder has set.
 */
#include "engine/ui/WidgetBuilder.h"

#include <algorithm>

#include "engine/resources/ElementReader.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace fm {
namespace {

// The two anchors, as a rectangle of fractions.
Rect ReadAnchors(ElementReader& element, std::string_view name) {
  // A single point serves as both anchors, so the node keeps a fixed size. Callers that want an
  // alignment take the rectangle's centre: "top-left" gives (0, 1).
  const auto at = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
  return element.Choose<Rect>(name, {{"center", at(0.5f, 0.5f)},
                                     {"top", at(0.5f, 1)},
                                     {"bottom", at(0.5f, 0)},
                                     {"left", at(0, 0.5f)},
                                     {"right", at(1, 0.5f)},
                                     {"top-left", at(0, 1)},
                                     {"top-right", at(1, 1)},
                                     {"bottom-left", at(0, 0)},
                                     {"bottom-right", at(1, 0)},
                                     {"fill", {{0, 0}, {1, 1}}},
                                     {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
                                     {"fill-top", {{0, 1}, {1, 1}}},
                                     {"fill-bottom", {{0, 0}, {1, 0}}},
                                     {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
                                     {"fill-left", {{0, 0}, {0, 1}}},
                                     {"fill-right", {{1, 0}, {1, 1}}}});
}

// The size is the node's natural one until the element says otherwise. With a natural size, giving one side scales
// the other with it.
void ReadRectangle(Node& node, ElementReader& element) {
  // Has to be read after the widget is built, because an image sets it from its sprite.
  const Vec2 natural = node.SizeDelta();
  Vec2 size = natural;
  const bool hasWidth = element.Read("width", size.x);
  const bool hasHeight = element.Read("height", size.y);
  // A natural size of 200 by 100 with only a width of 50 gives a height of 25. A natural side of 0
  // has no ratio to keep, and is skipped to avoid dividing by it.
  if (hasWidth && !hasHeight && natural.x > 0) size.y *= size.x / natural.x;
  if (hasHeight && !hasWidth && natural.y > 0) size.x *= size.y / natural.y;

  const Rect anchors = ReadAnchors(element, "anchor");
  // By default the pivot matches the anchor, so a node anchored "top-left" has its own top left
  // corner placed by x and y.
  const Vec2 pivot = element.Get("pivot", anchors.Center());
  const Insets inset = element.Get("inset", Insets{});
  Vec2 position{element.Get("x", 0.0f), element.Get("y", 0.0f)};
  // On a stretched axis the insets replace any width given, and x only shifts the result. Insets
  // of 10 left and 30 right with a pivot of 0.5 give a size of -40 and move x by 10 - 20 = -10.
  if (anchors.Size().x > 0) {
    size.x = -inset.left - inset.right;
    position.x += inset.left + size.x * pivot.x;
  }
  if (anchors.Size().y > 0) {
    // The same for height, measured from the bottom because y runs upward.
    size.y = -inset.bottom - inset.top;
    position.y += inset.bottom + size.y * pivot.y;
  }
  node.SetAnchors(anchors.min, anchors.max);
  node.SetPivot(pivot);
  node.SetSizeDelta(size);
  node.SetAnchoredPosition(position);
  node.SetLocalScale(element.Get("scale", Vec2{1, 1}));
  node.SetRotation(element.Get("rotation", 0.0f));
}

template <class Widget>
void ReadFit(Widget& widget, ElementReader& element) {
  // The numbers are bit flags: 1 for width and 2 for height, so "both" is 3 and sets the two of
  // them.
  const int axes = element.Choose<int>("fit", {{"none", 0}, {"width", 1}, {"height", 2}, {"both", 3}});
  widget.fitWidth = (axes & 1) != 0;
  widget.fitHeight = (axes & 2) != 0;
}

void BuildImage(Node& node, ElementReader& element) {
  using enum Image::Fit;
  Image& image = node.AddComponent<Image>();
  SpritePtr sprite;
  Color color;
  const bool hasSprite = element.Read("sprite", sprite);
  const bool hasColor = element.Read("color", color);
  // A colour without a sprite makes a solid image unless the element states otherwise; with a
  // sprite, the default is false.
  image.solid = element.Get("solid", hasColor && !hasSprite);
  image.fit =
      element.Choose<Image::Fit>("fit", {{"contain", Contain}, {"cover", Cover}, {"stretch", Stretch}, {"tile", Tile}});
  image.SetColor(color);
  // The sprite's size becomes the natural size for ReadRectangle. This has to come before the move
  // below, which leaves the pointer empty.
  if (sprite) node.SetSizeDelta(sprite->Size());
  image.SetSprite(std::move(sprite));
}

void BuildLabel(Node& node, ElementReader& element) {
  Label& label = node.AddComponent<Label>();
  TextStyle style;
  element.Read("size", style.size);
  element.Read("minSize", style.minSize);
  element.Read("lineHeight", style.lineHeight);
  element.Read("wrap", style.wrap);
  element.Read("rich", style.richText);
  // Uses the anchor names for text alignment, reduced to a point; "fill" therefore means the same
  // as "center".
  style.alignment = ReadAnchors(element, "align").Center();
  label.SetStyle(style);
  label.SetText(element.Get<std::string>("text", ""));
  label.SetColor(element.Get("color", kBlack));
  // Assigned only when the element gives one, so otherwise the label keeps its initial state.
  if (Color color; element.Read("disabledColor", color)) label.disabledColor = color;
  element.Read("outline", label.outlineWidth);
  element.Read("outlineColor", label.outlineColor);
  element.Read("maxWidth", label.maxWidth);
  ReadFit(label, element);
}

void BuildButton(Node& node, ElementReader& element) {
  // The button is an image first, so it accepts all image attributes and takes its natural size
  // from the sprite.
  BuildImage(node, element);
  Button& button = node.AddComponent<Button>();
  element.Read("pressed", button.pressedSprite);
  element.Read("disabled", button.disabledSprite);
}

void BuildSlider(Node& node, ElementReader& element) {
  BuildImage(node, element);
  Slider& slider = node.AddComponent<Slider>();
  // The maximum goes first because SetValue clamps to it. In the other order a value of 20 with a
  // maximum of 50 would be cut to the initial maximum of 1 and stay there.
  slider.SetMaxValue(element.Get("max", 1.0f));
  slider.SetValue(element.Get("value", 0.0f));
  // This writes blocksPointer, so a "blocks" attribute, read later in BuildWidget, has the last
  // word.
  slider.SetInteractable(element.Get("interactable", false));
}

void BuildLine(Node& node, ElementReader& element) {
  // Both "row" and "column" lead here, and the tag alone decides the direction.
  const bool row = element.Source().tag == "row";
  LineLayout& line = node.AddComponent<LineLayout>(row ? LineLayout::Direction::Row : LineLayout::Direction::Column);
  element.Read("gap", line.gap);
  element.Read("padding", line.padding);
  element.Read("equal", line.equalShares);
  line.alignment = ReadAnchors(element, "align").Center();
  ReadFit(line, element);
}

void BuildGrid(Node& node, ElementReader& element) {
  GridLayout& grid = node.AddComponent<GridLayout>();
  // GridLayout divides by the column count, so zero and negative numbers are raised to 1.
  grid.columns = std::max(1, element.Get("columns", 1));
  element.Read("cell", grid.cell);
  element.Read("gap", grid.gap);
  element.Read("padding", grid.padding);
  grid.fitHeight = element.Choose<bool>("fit", {{"none", false}, {"height", true}});
}

void BuildInput(Node& node, ElementReader& element) {
  using enum InputField::ContentType;
  BuildImage(node, element);
  node.AddComponent<InputField>().contentType = element.Choose<InputField::ContentType>(
      "content",
      {{"standard", Standard}, {"alphanumeric", Alphanumeric}, {"integer", IntegerNumber}, {"decimal", DecimalNumber}});
}

void BuildDropdown(Node& node, ElementReader& element) {
  BuildImage(node, element);
  node.AddComponent<Dropdown>();
}

void BuildSkeleton(Node& node, ElementReader& element) {
  std::shared_ptr<SkeletonData> data;
  if (!element.Read("data", data)) element.Reject("data");
  SkeletonView& view = node.AddComponent<SkeletonView>(data);
  view.SetColor(element.Get("color", kWhite));
  if (std::string name; element.Read("skin", name)) {
    // A name the data does not know shows up as a missing skin on the view, and is rejected.
    view.SetSkin(data->FindSkin(name));
    if (!view.GetSkin()) element.Reject("skin");
  }
  if (std::string name; element.Read("animation", name) && !view.SetAnimation(0, name, true))
    element.Reject("animation");
}

void BuildCanvas(Node& node, ElementReader& element) {
  if (node.Parent()) element.Source().Fail("a canvas belongs at the top level");
  Canvas& canvas = node.AddComponent<Canvas>();
  element.Read("order", canvas.sortingOrder);
  element.Read("opaque", canvas.opaque);
  // The canvas's current values serve as the defaults, so a missing attribute changes nothing.
  canvas.SetReferenceResolution(element.Get("reference", canvas.ReferenceResolution()));
  canvas.SetMatchWidthOrHeight(element.Get("match", canvas.MatchWidthOrHeight()));
}

struct WidgetKind {
  std::string_view tag;
  void (*build)(Node&, ElementReader&);
};

// A new tag needs an entry here, and a branch in FinishWidget too if it depends on a child.
// Lambdas in the table must capture nothing, as the field is a plain function pointer.
constexpr WidgetKind kWidgetKinds[] = {
    {"node", [](Node&, ElementReader&) {}},
    {"canvas", BuildCanvas},
    {"image", BuildImage},
    {"label", BuildLabel},
    {"button", BuildButton},
    {"slider", BuildSlider},
    {"scroll", [](Node& node, ElementReader&) { node.AddComponent<ScrollView>(); }},
    {"row", BuildLine},
    {"column", BuildLine},
    {"grid", BuildGrid},
    {"input", BuildInput},
    {"dropdown", BuildDropdown},
    {"skeleton", BuildSkeleton},
};

}  // namespace

void BuildWidget(Node& node, ElementReader& element) {
  const std::string& tag = element.Source().tag;
  const auto* kind = std::ranges::find(kWidgetKinds, tag, &WidgetKind::tag);
  // The lines below read through `kind`, so they count on Fail not returning.
  if (kind == std::end(kWidgetKinds)) element.Source().Fail("no element named " + tag);
  node.SetName(element.Get("name", node.Name()));
  node.SetActive(element.Get("active", true));
  kind->build(node, element);
  // A canvas takes no anchors, size or position from its element.
  if (tag != "canvas") ReadRectangle(node, element);
  element.Read("opacity", node.opacity);
  element.Read("blocks", node.blocksPointer);
  element.Read("clip", node.clipsChildren);
  element.Read("grow", node.growsInLine);
}

void FinishWidget(Node& node, ElementReader& element) {
  const Element& source = element.Source();
  if (source.tag == "button") {
    node.GetComponent<Button>()->SetInteractable(element.Get("interactable", true));
  } else if (source.tag == "slider" || source.tag == "scroll") {
    // The first child has a fixed role: the fill of a slider, or the content of a scroll view.
    if (node.ChildCount() == 0) source.Fail("it needs a child");
    // Null for a scroll view, which looks its content up by itself.
    if (Slider* slider = node.GetComponent<Slider>()) slider->SetFill(node.Child(0));
  } else if (source.tag == "input" || source.tag == "dropdown") {
    // The label may only exist once the children are built, which is why this is not done in the
    // builders.
    Label* label = node.GetComponentInChildren<Label>();
    if (!label) source.Fail("it needs a label");
    (source.tag == "input" ? node.GetComponent<InputField>()->label : node.GetComponent<Dropdown>()->label) = label;
  }
}

}  // namespace fm
