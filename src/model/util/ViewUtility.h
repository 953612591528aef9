// How presenters change what is on screen. A setter writes only a value that differs, and answers whether it did, so
// refreshing an unchanged element costs one comparison and allocates nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/resources/Sprite.h"

namespace fm {

class Button;
class Component;
class CurrencyTuple;
class Graphic;
class Image;
class Label;
class Node;
class Slider;

namespace ViewUtility {

bool SetText(Label& txt, std::string_view text);
bool ActiveState(Node& node, bool activeState);
bool ActiveState(Component& component, bool activeState);
Node& RectOf(Button& button);
bool SetSlider(Slider& slider, float val);
bool SetSliderAndMax(Slider& slider, float val, float max);
bool SetInteract(Button& button, bool canBePressed);
void SetColor(Graphic& graphic, Color newColor);
// Shows `active` in place of the usual sprite while `state` holds.
void ToggleSprite(Image& image, const SpritePtr& active, bool state);
void ToggleSprite(Button& button, const SpritePtr& active, bool state);

// `cache` is the caller's memory of the seconds written last; while they are the same, nothing is formatted.
bool DurationText(Label& txt, std::int64_t& cache, std::int64_t dur);
bool DigitalClockText(Label& txt, std::int64_t& cache, std::int64_t dur);
bool DigitalClockText(Label& txt, std::string_view format, std::int64_t& cache, std::int64_t dur);
// The same for money on two lines. `sizeBottom` is the second line's size in percent.
bool DollarText(Label& txt, CurrencyTuple& cache, double amount, std::string_view sizeBottom);

// Stretches the node over its parent, less these margins.
void SetCenterFluid(Node& rect, float top, float right, float bottom, float left);
// For tall screens: the canvas scales by width, and its first child keeps clear of the notch and the home bar.
void SetForIphoneX(Node& obj);
void SetCanvasForIphoneX(Node& obj);
void SetRectTransformForIphoneX(Node& rect);

}  // namespace ViewUtility

}  // namespace fm
