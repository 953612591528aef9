// Reads an element's attributes as typed values, and remembers which were asked for, to catch misspelt ones.
#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/resources/Element.h"

namespace fm {

class Resources;
class Sprite;
struct SkeletonData;

class ElementReader {
 public:
  ElementReader(const Element& element, Resources& resources);

  const Element& Source() const { return *element_; }

  // Each leaves `value` alone and answers false when the attribute is not given. A malformed one is a FatalError.
  bool Read(std::string_view name, std::string& value);
  bool Read(std::string_view name, bool& value);
  bool Read(std::string_view name, int& value);
  bool Read(std::string_view name, float& value);
  // One number stands for both.
  bool Read(std::string_view name, Vec2& value);
  bool Read(std::string_view name, Insets& value);
  bool Read(std::string_view name, Color& value);
  bool Read(std::string_view name, std::shared_ptr<Sprite>& value);
  bool Read(std::string_view name, std::shared_ptr<SkeletonData>& value);

  template <class T>
  T Get(std::string_view name, T absent) {
    Read(name, absent);
    return absent;
  }

  // One of several words; the first when the attribute is not given.
  template <class T>
  T Choose(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string* word = Take(name);
    for (const auto& [choice, value] : choices) {
      if (!word || choice == *word) return value;
    }
    Reject(name);
  }

  [[noreturn]] void Reject(std::string_view name) const;
  void RejectUnread() const;

 private:
  const std::string* Take(std::string_view name);
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) const;

  const Element* element_;
  Resources* resources_;
  std::vector<bool> read_;
};

}  // namespace fm
