// Screen templates: XML that is cloned into nodes. docs/templates.md describes the format.
#pragma once

#include <memory>

#include "engine/resources/TemplateFields.h"

namespace fm {

class Resources;
struct Element;

class Template {
 public:
  // `file` names the text in error messages. Pictures, styles and includes come from `resources`.
  static std::shared_ptr<Template> Parse(std::string_view xml, const std::string& file, Resources& resources);

  Template(std::unique_ptr<Element> root, std::weak_ptr<Resources> resources);
  ~Template();

  // The root's name, or else the file's name without folder and extension.
  const std::string& Name() const;

  // Builds the nodes as the last child of `parent`, or at the top level for none; binds their components; wakes them.
  Node& Instantiate(Node* parent) const;

 private:
  std::unique_ptr<Element> root_;
  std::weak_ptr<Resources> resources_;
};

using TemplatePtr = std::shared_ptr<Template>;

// Instantiates a packaged template that the game cannot do without: a missing one is a FatalError.
Node& InstantiateTemplate(std::string_view path, Node* parent);

namespace detail {
void RegisterComponentType(std::string_view name, Component& (*attach)(Node&));
}

// Lets templates say component="name", for this run of the engine.
template <class T>
void RegisterComponent(std::string_view name) {
  detail::RegisterComponentType(name, [](Node& node) -> Component& { return node.AttachComponent<T>(); });
}

}  // namespace fm
