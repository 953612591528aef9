/*
 * Converts the attributes of one element into typed values. Each Read goes through Take, which
 * finds the text and marks the attribute as read, and then parses it; text that does not parse
 * ends in Reject, which throws with the element's place. RejectUnread belongs after the last read,
 * since it treats what is still unmarked as a mistake.
 */
#include "engine/resources/ElementReader.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StyleSheet.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

// The path shared by the value types: `parse` returns an optional, and `value` is assigned only
// once that holds something.
template <class T, class Parser>
bool ReadWith(const ElementReader& reader, std::string_view name, const std::string* text, T& value, Parser parse) {
  if (!text) return false;
  const std::optional<T> parsed = parse(*text);
  // Reject never returns, so the dereference below always finds a value.
  if (!parsed) reader.Reject(name);
  value = *parsed;
  return true;
}

}  // namespace

// Only pointers are kept, so the element and the resources must outlive the reader. The flags are
// sized here, so the element must not gain attributes while it is being read.
ElementReader::ElementReader(const Element& element, Resources& resources)
    : element_(&element), resources_(&resources), read_(element.attributes.size()) {}

const std::string* ElementReader::Take(std::string_view name) {
  const Element::Attribute* attribute = element_->Find(name);
  if (!attribute) return nullptr;
  // Find points into the attribute vector, so the distance from its start is the index: the third
  // attribute sets read_[2].
  read_[attribute - element_->attributes.data()] = true;
  return &attribute->value;
}

void ElementReader::Reject(std::string_view name) const {
  element_->Fail(Format("cannot use {0}=\"{1}\"", name, element_->Value(name)));
}

void ElementReader::RejectUnread() const {
  for (std::size_t i = 0; i < read_.size(); ++i) {
    const Element::Attribute& attribute = element_->attributes[i];
    if (!read_[i] && !attribute.fromStyle)
      element_->Fail(Format("<{0}> has no use for {1}", element_->tag, attribute.name));
  }
}

bool ElementReader::Read(std::string_view name, std::string& value) {
  const std::string* text = Take(name);
  // A backslash followed by an n, as typed in the file, becomes a real line break.
  if (text) value = Strings::Replace(*text, "\\n", "\n");
  return text != nullptr;
}

bool ElementReader::Read(std::string_view name, bool& value) {
  return ReadWith(*this, name, Take(name), value, [](std::string_view text) {
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
  });
}

bool ElementReader::Read(std::string_view name, int& value) {
  return ReadWith(*this, name, Take(name), value, Strings::ParseInt);
}

bool ElementReader::Read(std::string_view name, float& value) {
  return ReadWith(*this, name, Take(name), value, [](std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    return numbers.size() == 1 ? std::optional(numbers.front()) : std::nullopt;
  });
}

bool ElementReader::Read(std::string_view name, Vec2& value) {
  return ReadWith(*this, name, Take(name), value, [](std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    // "3" gives {3, 3} and "3 4" gives {3, 4}. A word that is no number empties the list, and so
    // is rejected as well.
    return numbers.empty() || numbers.size() > 2 ? std::nullopt : std::optional(Vec2{numbers.front(), numbers.back()});
  });
}

bool ElementReader::Read(std::string_view name, Insets& value) {
  return ReadWith(*this, name, Take(name), value, ParseInsets);
}

bool ElementReader::Read(std::string_view name, Color& value) {
  return ReadWith(*this, name, Take(name), value,
                  [this](std::string_view text) { return resources_->Styles().FindColor(text); });
}

template <class T>
std::shared_ptr<T> ElementReader::Load(const std::string& path) const {
  // The reader's own folder goes first, so a bundle can override a packaged asset of the same
  // path.
  std::shared_ptr<T> asset = resources_->Load<T>(path);
  return asset ? asset : Engine::Get().GetResources().Load<T>(path);
}

bool ElementReader::Read(std::string_view name, std::shared_ptr<Sprite>& value) {
  const std::string* path = Take(name);
  if (!path) return false;
  value = *path == "none" ? nullptr : Load<Sprite>(*path);
  // A missing picture is only logged and leaves `value` null, unlike a missing skeleton, which is
  // fatal. "none" asks for null and logs nothing.
  if (!value && *path != "none") WriteLog(LogLevel::Error, element_->Describe("no picture at " + *path));
  return true;
}

bool ElementReader::Read(std::string_view name, std::shared_ptr<SkeletonData>& value) {
  const std::string* path = Take(name);
  if (!path) return false;
  value = Load<SkeletonData>(*path);
  if (!value) Reject(name);
  return true;
}

}  // namespace fm
