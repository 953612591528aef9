/*
 * Parses a template once into an expanded element tree, and builds a new node tree from it at each
 * Instantiate. An Instance first builds nodes, widgets and components depth first and records a
 * part for each node. Only when the whole tree stands does it go over the parts backwards, binding
 * fields and then waking components. Component names are resolved through a table that
 * RegisterComponentType fills, so a type must be registered before a template that needs it is
 * instantiated.
 */
#include "engine/resources/Template.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/RunLocal.h"
#include "engine/resources/ElementReader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StyleSheet.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/WidgetBuilder.h"

namespace fm {
namespace {

// Kept through RunLocal. The transparent comparison lets a string_view be looked up without making
// a string.
struct ComponentTypes {
  std::map<std::string, Component& (*)(Node&), std::less<>> attachByName;
};

// One copy of a template while it is being made.
class Instance final : private TemplateBinder {
 public:
  explicit Instance(Resources& resources) : resources_(resources) {}

  // Components are attached before the children exist, so a component's constructor cannot find
  // them. FinishWidget runs once they are built.
  void Build(const Element& element, Node& node) {
    const std::size_t index = parts_.size();
    parts_.push_back({&node, ElementReader(element, resources_)});
    // A new part may move the list, so this one is looked up afresh each time.
    BuildWidget(node, parts_[index].reader);
    AddAliases(parts_[index]);
    AttachComponents(parts_[index]);
    for (const Element& child : element.children) Build(child, node.CreateChild(child.tag));
    FinishWidget(node, parts_[index].reader);
    // For a root with children A and C, where A holds B, the parts are root, A, B, C and their
    // ends are 4, 3, 3, 4.
    parts_[index].end = parts_.size();
  }

  // Inner components go first: an outer one must know which nodes they have taken, and may rely on them when it wakes.
  void BindAndWake() {
    // Inside the body `binding_` is the part being bound. After the loop it has wrapped past zero,
    // so Reader and NodesNamed may only be used while it runs.
    for (binding_ = parts_.size(); binding_-- > 0;) {
      for (Component* component : parts_[binding_].components) component->Bind(*this);
      // Last for the part, as the widget, the aliases, the component list and the fields all read
      // through this one reader.
      parts_[binding_].reader.RejectUnread();
    }
    // A second pass, so that every component of the copy has its fields before the first OnAwake
    // runs.
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
      for (Component* component : part->components) component->OnAwake();
    }
  }

 private:
  // Parts are in document order, so a part's descendants are those up to `end`.
  struct Part {
    Node* node;
    ElementReader reader;
    std::vector<Component*> components;
    std::size_t end = 0;
    // Set once a component of this part has looked up nodes. Lookups from outer parts then leave
    // out its descendants.
    bool ownsItsNodes = false;
  };

  static void AddAliases(Part& part) {
    const std::string list = part.reader.Get<std::string>("alias", "");
    for (std::string_view alias : SplitWords(list)) part.node->AddAlias(std::string(alias));
  }

  // A trailing '?' lets an unregistered name be skipped instead of failing, and a repeated name is
  // attached once: "Foo Bar? Foo" without a Bar registered attaches a single Foo.
  static void AttachComponents(Part& part) {
    const std::string list = part.reader.Get<std::string>("component", "");
    const auto& types = RunLocal<ComponentTypes>().attachByName;
    std::vector<std::string_view> attached;
    for (std::string_view name : SplitWords(list)) {
      const bool optional = name.ends_with('?');
      name = Strings::TakeUntil(name, '?');
      const auto type = types.find(name);
      if (type == types.end() && !optional) part.reader.Source().Fail(Format("no component named {0}", name));
      if (type == types.end() || std::ranges::count(attached, name) > 0) continue;
      attached.push_back(name);
      part.components.push_back(&type->second(*part.node));
    }
  }

  ElementReader& Reader() { return parts_[binding_].reader; }

  void Bind(std::string_view name, bool& field) override { Reader().Read(name, field); }
  void Bind(std::string_view name, int& field) override { Reader().Read(name, field); }
  void Bind(std::string_view name, float& field) override { Reader().Read(name, field); }
  void Bind(std::string_view name, std::string& field) override { Reader().Read(name, field); }
  void Bind(std::string_view name, Vec2& field) override { Reader().Read(name, field); }
  void Bind(std::string_view name, Color& field) override { Reader().Read(name, field); }
  void Bind(std::string_view name, std::shared_ptr<Sprite>& field) override { Reader().Read(name, field); }

  // Searches the part being bound and its descendants in document order. An inner part that owns
  // its nodes can still match by its own node, but the search then jumps to its end.
  std::vector<Node*> NodesNamed(std::string_view name) override {
    std::vector<Node*> nodes;
    for (std::size_t i = binding_; i < parts_[binding_].end;) {
      const Part& part = parts_[i];
      if (part.node->AnswersTo(name)) nodes.push_back(part.node);
      i = part.ownsItsNodes && i != binding_ ? part.end : i + 1;
    }
    if (nodes.empty()) Reader().Source().Fail(Format("no node named {0}", name));
    // Set after the search. A later field of the same part still sees the whole subtree, since the
    // skip above leaves out the part being bound.
    parts_[binding_].ownsItsNodes = true;
    return nodes;
  }

  void WrongKind(std::string_view name) override {
    Reader().Source().Fail(Format("the node {0} is not the kind that its field needs", name));
  }

  Resources& resources_;
  std::vector<Part> parts_;
  std::size_t binding_ = 0;
};

// A root without a name takes its file's.
Element ParseRoot(std::string_view xml, const std::string& file) {
  Element root = Element::Parse(xml, file);
  // "ui/panel.xml" gives "panel". Without a slash rfind returns npos, and adding one wraps to 0,
  // so the whole string is kept.
  const std::string name = file.substr(file.rfind('/') + 1);
  if (root.Value("name").empty()) root.Merge({"name", name.substr(0, name.rfind('.'))});
  return root;
}

}  // namespace

// Cuts the next name off the list that TEMPLATE_FIELDS spells out. BindAll calls it from left to
// right, which keeps names and fields paired.
std::string_view TemplateBinder::TakeName(std::string_view& names) {
  return Strings::TakeName(names, ',');
}

void detail::RegisterComponentType(std::string_view name, Component& (*attach)(Node&)) {
  // Registering a name again replaces the earlier function.
  RunLocal<ComponentTypes>().attachByName[std::string(name)] = attach;
}

std::shared_ptr<Template> Template::Parse(std::string_view xml, const std::string& file, Resources& resources) {
  const auto include = [&](const std::string& path) -> std::optional<Element> {
    std::optional<std::string> text = resources.ReadFile(path, {".xml"});
    // The template's own resources come first, then the engine's. If neither has the file, Expand
    // fails at the include element.
    if (!text) text = Engine::Get().GetResources().ReadFile(path, {".xml"});
    if (!text) return std::nullopt;
    return ParseRoot(*text, path + ".xml");
  };
  auto root = std::make_unique<Element>(resources.Styles().Expand(ParseRoot(xml, file), include));
  // Held weakly, so a template does not keep its resources alive.
  return std::make_shared<Template>(std::move(root), resources.weak_from_this());
}

Template::Template(std::unique_ptr<Element> root, std::weak_ptr<Resources> resources)
    : root_(std::move(root)), resources_(std::move(resources)) {}

// Defined here, where Element is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
Template::~Template() = default;

const std::string& Template::Name() const {
  // Relies on the root having a name attribute, which ParseRoot sees to.
  return root_->Find("name")->value;
}

Node& Template::Instantiate(Node* parent) const {
  // Keeps the resources alive until the copy is built. If they are already gone, the engine's are
  // used.
  const std::shared_ptr<Resources> home = resources_.lock();
  Node& root = parent ? parent->CreateChild(Name()) : Node::Create(Name());
  Instance instance(home ? *home : Engine::Get().GetResources());
  try {
    instance.Build(*root_, root);
    instance.BindAndWake();
  } catch (...) {
    // Destroy only queues the node, so the half-made copy is switched off first. The caller still
    // gets the exception.
    root.SetActive(false);
    root.Destroy();
    throw;
  }
  return root;
}

Node& InstantiateTemplate(std::string_view path, Node* parent) {
  const TemplatePtr source = Engine::Get().GetResources().Load<Template>(path);
  if (!source) throw FatalError(Format("the template {0}.xml is missing", path));
  return source->Instantiate(parent);
}

}  // namespace fm
