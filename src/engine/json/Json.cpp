/*
 * Stores members as two parallel vectors, a key and its value sharing an index, and looks keys up
 * one by one from the front. Whatever changes one vector must change the other, or Find answers
 * the wrong value.
 */
#include "engine/json/Json.h"

#include <algorithm>

#include "engine/core/Numeric.h"
#include "engine/json/JsonWriter.h"

namespace fm {

Json::Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array() {
  Json array;
  array.kind_ = Kind::Array;
  return array;
}

Json Json::Object() {
  Json object;
  object.kind_ = Kind::Object;
  return object;
}

std::string Json::ToText(JsonStyle style) const {
  JsonWriter writer(style);
  writer.Write(*this);
  return writer.Take();
}

std::int64_t Json::AsInteger() const {
  // Only an Integer uses `integer_`; a Bool, which keeps its value there too, reads as 0 through
  // `real_`.
  return kind_ == Kind::Integer ? integer_ : SaturatingCast<std::int64_t>(real_);
}

double Json::AsDouble() const {
  return kind_ == Kind::Integer ? static_cast<double>(integer_) : real_;
}

const Json* Json::Find(std::string_view key) const {
  const auto found = std::ranges::find(keys_, key);
  return found == keys_.end() ? nullptr : &items_[found - keys_.begin()];
}

const Json& Json::operator[](std::string_view key) const {
  // One shared null lets lookups be chained through members that do not exist.
  static const Json null;
  const Json* member = Find(key);
  return member ? *member : null;
}

void Json::Push(Json element) {
  // Any other kind loses its value here and becomes an empty array.
  if (!IsArray()) *this = Array();
  items_.push_back(std::move(element));
}

void Json::Set(std::string_view key, Json value) {
  const auto found = std::ranges::find(keys_, key);
  if (found == keys_.end()) return Add(std::string(key), std::move(value));
  items_[found - keys_.begin()] = std::move(value);
}

// Does not look for the key: a repeated one is stored twice, and Find answers the first.
void Json::Add(std::string key, Json value) {
  if (!IsObject()) *this = Object();
  keys_.push_back(std::move(key));
  items_.push_back(std::move(value));
}

void Json::Erase(std::string_view key) {
  const auto found = std::ranges::find(keys_, key);
  if (found == keys_.end()) return;
  // Values go first, since erasing the key invalidates `found`.
  items_.erase(items_.begin() + (found - keys_.begin()));
  keys_.erase(found);
}

}  // namespace fm
