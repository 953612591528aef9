// How a component takes its fields from the template it is made from:
//
//   Handle<Button> yesButton;          the node named "yesButton", at or below the component's own
//   std::vector<Handle<Image>> dots;   every node named "dots", in order
//   Color activeColor;                 the attribute activeColor="..." beside component="...", if it is given
//   TEMPLATE_FIELDS(yesButton, dots, activeColor)
//
// A value field is a bool, int, float, string, Vec2, Color or SpritePtr. A missing node is a FatalError that names the
// file and line.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

#define TEMPLATE_FIELDS(...)                         \
  void Bind(::fm::TemplateBinder& binder) override { \
    binder.BindAll(#__VA_ARGS__, __VA_ARGS__);       \
  }

namespace fm {

class Sprite;

class TemplateBinder {
 public:
  template <class... T>
  void BindAll(std::string_view names, T&... fields) {
    (Bind(TakeName(names), fields), ...);
  }

  template <class T>
  void Bind(std::string_view name, Handle<T>& field) {
    field = Part<T>(name, *NodesNamed(name).front());
  }
  template <class T>
  void Bind(std::string_view name, std::vector<Handle<T>>& field) {
    for (Node* node : NodesNamed(name)) field.emplace_back(Part<T>(name, *node));
  }
  virtual void Bind(std::string_view name, bool& field) = 0;
  virtual void Bind(std::string_view name, int& field) = 0;
  virtual void Bind(std::string_view name, float& field) = 0;
  virtual void Bind(std::string_view name, std::string& field) = 0;
  virtual void Bind(std::string_view name, Vec2& field) = 0;
  virtual void Bind(std::string_view name, Color& field) = 0;
  virtual void Bind(std::string_view name, std::shared_ptr<Sprite>& field) = 0;

 protected:
  ~TemplateBinder() = default;

  // Never empty.
  virtual std::vector<Node*> NodesNamed(std::string_view name) = 0;
  [[noreturn]] virtual void WrongKind(std::string_view name) = 0;

 private:
  static std::string_view TakeName(std::string_view& names);

  template <class T>
  T* Part(std::string_view name, Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return &node;
    } else {
      T* component = node.GetComponent<T>();
      if (!component) WrongKind(name);
      return component;
    }
  }
};

}  // namespace fm
