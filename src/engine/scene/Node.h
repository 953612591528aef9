// A named rectangle in the scene tree. It is owned by its parent and owns its components.
//
// The two anchors are fractions of the parent's rectangle. The node's size is the span between them plus sizeDelta,
// and its pivot stands at anchoredPosition from the matching point between them. Local coordinates count from the
// pivot, in canvas units; world coordinates are pixels from the screen's lower left corner. y points up in both.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace fm {

class Scene;

namespace detail {

// A member that T does not override still has Component as the class of its pointer.
template <class T>
concept IgnoresStart = std::same_as<decltype(&T::OnStart), void (Component::*)()>;
template <class T>
concept IgnoresFixedStep = std::same_as<decltype(&T::OnFixedStep), void (Component::*)(float)>;
template <class T>
concept IgnoresFrame = std::same_as<decltype(&T::OnFrame), void (Component::*)(float)>;
template <class T>
concept IgnoresEndOfFrame = std::same_as<decltype(&T::OnEndOfFrame), void (Component::*)()>;

}  // namespace detail

class Node final : public SceneObject {
 public:
  // A new, active node at the top level of the running engine's scene.
  static Node& Create(std::string name);

  Node(Scene& scene, Node* parent, std::string name);
  ~Node();

  Node& CreateChild(std::string name);
  // Takes effect at the end of the frame.
  void Destroy();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Whether `name` is one of the further names that its template gave it.
  bool HasAlias(std::string_view name) const;
  void AddAlias(std::string name) { aliases_.push_back(std::move(name)); }
  bool AnswersTo(std::string_view name) const { return name_ == name || HasAlias(name); }
  // The names from the top level down, joined by "/".
  std::string Path() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // None at the top level.
  Node* Parent() const;
  // Makes this the last child of `parent`, or a top-level node for none.
  void SetParent(Node* parent, bool keepWorldPosition = false);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  // Later siblings are drawn over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The first descendant of that name, depth first, active or not.
  Node* Find(std::string_view name) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    T& component = AttachComponent<T>(std::forward<Args>(args)...);
    static_cast<Component&>(component).OnAwake();
    return component;
  }
  // Leaves OnAwake to the caller, who has fields to bind first.
  template <class T, class... Args>
  T& AttachComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), NoticesOf<T>()));
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      Component& held = *component;
      // A class that none derives from is matched by its type alone, which is much quicker than a dynamic_cast that
      // fails; the scene asks every top-level node for its canvas in every frame.
      if constexpr (std::is_final_v<T>) {
        if (typeid(held) == typeid(T)) return static_cast<T*>(&held);
      } else if (T* match = dynamic_cast<T*>(&held)) {
        return match;
      }
    }
    return nullptr;
  }
  // Looks at this node first, then depth first below it.
  template <class T>
  T* GetComponentInChildren() const {
    T* match = GetComponent<T>();
    for (std::size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->GetComponentInChildren<T>();
    return match;
  }
  // Looks at this node first, then at its ancestors.
  template <class T>
  T* GetComponentInParents() const {
    T* match = GetComponent<T>();
    return match || !parent_ ? match : parent_->GetComponentInParents<T>();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size);
  // These two give the rectangle that size, whatever its anchors.
  void SetWidth(float width);
  void SetHeight(float height);
  // From the lower anchor to the lower left corner, and from the upper anchor to the upper right corner.
  Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return LocalRect().Size(); }
  Rect LocalRect() const;
  // The pivot's place in the parent's local coordinates.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 scale) { scale_ = scale; }
  // Degrees anticlockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }

  Transform LocalToWorld() const;
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
  // A world point in this node's local coordinates.
  Vec2 ToLocal(Vec2 worldPoint) const;

  // The same two, for a walk down the tree that already knows the parent's rectangle.
  Rect RectWithin(const Rect& parentRect) const;
  Transform TransformWithin(const Rect& parentRect) const;

  // Multiplies the alpha of everything drawn at and below this node.
  float opacity = 1;
  // Whether the rectangle catches the pointer, and so hides what lies behind it from the pointer.
  bool blocksPointer = false;
  // Whether the pointer passes through this node and all below it, as if they were not there.
  bool ignoresPointer = false;
  // Whether what lies below this node is drawn and hit only inside the rectangle.
  bool clipsChildren = false;
  // In a row or column: whether it takes a share of the spare length in place of a length of its own.
  bool growsInLine = false;
  // The fraction of its width, from the left, that the rectangle has when drawn. Bars move by it without a new layout.
  float shownWidth = 1;

 private:
  friend class Scene;

  struct Notices {
    bool start, fixedStep, frame, endOfFrame;
  };

  template <class T>
  static constexpr Notices NoticesOf() {
    return {!detail::IgnoresStart<T>, !detail::IgnoresFixedStep<T>, !detail::IgnoresFrame<T>,
            !detail::IgnoresEndOfFrame<T>};
  }

  Component& Attach(std::unique_ptr<Component> component, Notices notices);
  std::unique_ptr<Node> Detach();
  void ExpireTree();
  void RefreshActive();
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parentRect) const;
  // Tells every node that its rectangle may have changed.
  void ReshapeScene();

  Scene& scene_;
  Node* parent_;
  std::string name_;
  std::vector<std::string> aliases_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  // LocalRect as it stood at the scene's shape `rectShape_`. A tween asks for it twice a frame, and without this each
  // time from the nearest ancestor of fixed size down, which for a visitor is most of the tree.
  mutable std::uint64_t rectShape_ = 0;
  mutable Rect rect_;
};

// These three are here to be inlined into the walks over the tree, which ask them of every node in every frame.

inline Vec2 Node::AnchorPoint(const Rect& parentRect) const {
  return parentRect.min + parentRect.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

inline Rect Node::RectWithin(const Rect& parentRect) const {
  const Vec2 size = parentRect.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Vec2 min = size * pivot_ * -1;
  return {min, min + size};
}

inline Transform Node::TransformWithin(const Rect& parentRect) const {
  return Transform::From(AnchorPoint(parentRect) + anchoredPosition_, rotation_, scale_);
}

}  // namespace fm
