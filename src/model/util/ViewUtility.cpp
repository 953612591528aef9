/*
 * Compares before it writes, in two ways. The plain setters ask the element for its present value;
 * the duration, clock and dollar setters compare the raw number with the caller's cache, and only
 * after a change format it and go through SetText. The layout functions for tall screens all end
 * in SetCenterFluid or the canvas's scaling.
 */
#include "model/util/ViewUtility.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "model/text/TextUtility.h"
#include "model/util/RandomUtility.h"

namespace fm::ViewUtility {

namespace {

constexpr float kNotchHeight = 70;
constexpr float kHomeBarHeight = 30;

}  // namespace

bool SetText(Label& txt, std::string_view text) {
  if (txt.GetText() == text) return false;
  txt.SetText(text);
  return true;
}

bool ActiveState(Node& node, bool activeState) {
  if (node.ActiveSelf() == activeState) return false;
  node.SetActive(activeState);
  return true;
}

bool ActiveState(Component& component, bool activeState) {
  return ActiveState(component.GetNode(), activeState);
}

Node& RectOf(Button& button) {
  return button.GetNode();
}

bool SetSlider(Slider& slider, float val) {
  if (RandomUtility::FloatEqual(slider.Value(), val)) return false;
  slider.SetValue(val);
  return true;
}

bool SetSliderAndMax(Slider& slider, float val, float max) {
  const bool maxDiffers = !RandomUtility::FloatEqual(slider.MaxValue(), max);
  if (maxDiffers) slider.SetMaxValue(max);
  // SetSlider has to stand first. With the operands swapped, a changed maximum would end the
  // expression early and the value would not be written.
  return SetSlider(slider, val) || maxDiffers;
}

bool SetInteract(Button& button, bool canBePressed) {
  if (button.IsInteractable() == canBePressed) return false;
  button.SetInteractable(canBePressed);
  return true;
}

void SetColor(Graphic& graphic, Color newColor) {
  if (graphic.GetColor() != newColor) graphic.SetColor(newColor);
}

void ToggleSprite(Image& image, const SpritePtr& active, bool state) {
  image.SetOverrideSprite(state ? active : nullptr);
}

void ToggleSprite(Button& button, const SpritePtr& active, bool state) {
  // A button without an image is left as it is.
  if (Image* image = button.GetImage()) ToggleSprite(*image, active, state);
}

bool DurationText(Label& txt, std::int64_t& cache, std::int64_t dur) {
  // The exchange stores the new seconds and compares the old ones in one step. The cache should
  // start at a value that no duration takes, or a first duration equal to it leaves the label
  // untouched.
  if (std::exchange(cache, dur) == dur) return false;
  SetText(txt, TextUtility::DurationFormatter(dur));
  return true;
}

bool DigitalClockText(Label& txt, std::int64_t& cache, std::int64_t dur) {
  return DigitalClockText(txt, "{0}", cache, dur);
}

bool DigitalClockText(Label& txt, std::string_view format, std::int64_t& cache, std::int64_t dur) {
  if (std::exchange(cache, dur) == dur) return false;
  SetText(txt, Format(format, TextUtility::DigitalClockFormatter(static_cast<double>(dur))));
  // True tells that the seconds changed, even if the formatted text came out the same.
  return true;
}

bool DollarText(Label& txt, CurrencyTuple& cache, double amount, std::string_view sizeBottom) {
  const CurrencyTuple money(amount);
  if (money == cache) return false;
  cache = money;
  SetText(txt, money.ToDollarBreakTMP("", sizeBottom));
  return true;
}

void SetCenterFluid(Node& rect, float top, float right, float bottom, float left) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  // The second offset is measured from the parent's upper right corner, so its margins are
  // negated. The notch layout gives {0, 30} and {0, -70}.
  rect.SetOffsets({left, bottom}, {-right, -top});
}

void SetForIphoneX(Node& obj) {
  SetCanvasForIphoneX(obj);
  if (obj.ChildCount() > 0) SetRectTransformForIphoneX(obj.Child(0));
}

void SetCanvasForIphoneX(Node& obj) {
  if (auto* canvas = obj.GetComponent<Canvas>()) canvas->SetMatchWidthOrHeight(0);
}

void SetRectTransformForIphoneX(Node& rect) {
  SetCenterFluid(rect, kNotchHeight, 0, kHomeBarHeight, 0);
}

}  // namespace fm::ViewUtility
