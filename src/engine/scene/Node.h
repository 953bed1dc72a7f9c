#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"

namespace engine {

/// Whether a search also looks at nodes that are switched off, and below them.
enum class Search { Active, All };

/// A named place in the scene's tree, with a transform, perhaps a rectangle, and components. A
/// parent owns its children; the scene owns the top level.
class Node : public Tracked {
 public:
  /// An empty active node, last among its siblings, on its parent's layer.
  static Node* Create(std::string name, Node* parent = nullptr);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  /// A deep copy named with "(Clone)" that keeps the local placement. It takes over the declared
  /// fields of every component; references inside the copy point into the copy.
  Node* Clone(Node* parent = nullptr) const;
  /// Removes the subtree at the end of the frame.
  void Destroy();
  /// Handles read as null at once; the memory stays until the end of the frame.
  void DestroyNow();
  /// Hands the children to the parent, all in one step, and destroys this node.
  void Dissolve();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the top level down, joined with "/".
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetSubtreeLayer(int layer);

  /// The node's own switch.
  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// Null at the top level.
  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// A new parent takes the node as its last child. Without `keepWorld` the local placement stays,
  /// which for a rectangle is its layout.
  void SetParent(Node* parent, bool keepWorld = true);
  int ChildCount() const { return int(children_.size()); }
  /// Null when out of range.
  Node* Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
  }
  /// A snapshot, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  /// This node and all below it, depth first, parents before their children.
  std::vector<Node*> Subtree(Search search = Search::All);
  int SiblingIndex() const;
  /// Clamped to the siblings' range.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// True for the node itself too.
  bool IsWithin(const Node* ancestor) const;

  /// Follows names joined with "/", through inactive nodes too; ".." is the parent and "." or the
  /// empty path this node. Null when there is none.
  Node* Find(std::string_view path) const;
  /// As Find, but a missing child stops the process with its full path.
  Node* At(std::string_view path) const;
  template <class T>
  T* Find(std::string_view path) const {
    const Node* node = Find(path);
    return node ? node->Get<T>() : nullptr;
  }
  template <class T>
  T* At(std::string_view path) const {
    const Node* node = At(path);
    T* component = node->Get<T>();
    if (!component) Fail(node->Path() + " has no " + TypeName<T>());
    return component;
  }

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the local scales, which ignores any skew.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return MultiplyPoint(WorldMatrix(), localPoint); }
  /// An axis that is scaled to zero reads as 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// Null on a node that is no UI rectangle.
  RectTransform* GetRect() const { return rect_.get(); }
  /// Answers with the existing one, if any.
  RectTransform* AddRect();

  /// On an active node the component is created and enabled inside this call.
  template <class T>
  T* Add() {
    return static_cast<T*>(Add(&MakeComponent<T>));
  }
  Component* Add(Component::Factory factory);
  /// The first component that is a T, which may be an interface or RectTransform; or null.
  template <class T>
  T* Get() const {
    if constexpr (std::same_as<T, RectTransform>) {
      return GetRect();
    } else {
      for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
      }
      return nullptr;
    }
  }
  Component* Get(std::string_view typeName) const;
  template <class T>
  T* GetOrAdd() {
    T* existing = Get<T>();
    return existing ? existing : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
  }
  /// These three include this node, whether or not it is active.
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) {
    std::vector<T*> matches;
    for (const Node* node : Subtree(search)) {
      for (T* match : node->GetAll<T>()) matches.push_back(match);
    }
    return matches;
  }
  template <class T>
  T* GetInChildren(Search search = Search::Active) {
    for (const Node* node : Subtree(search)) {
      if (T* match = node->Get<T>()) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (T* match = node->Get<T>()) return match;
    }
    return nullptr;
  }
  /// The live list, for walks that run no component's code.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Component;
  friend class RectTransform;
  friend class Scene;

  Node() = default;

  void Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Release(Component& component);
  void CollectSubtree(Search search, std::vector<Node*>& nodes);
  void FollowActivity();
  static void RunActivityHooks(const std::vector<Handle<Component>>& affected);
  void SpreadActivity(std::vector<Handle<Component>>& affected);
  void Place(Vec3 position);
  void InvalidateWorld();

  std::string name_;
  std::string tag_;
  int layer_ = kDefaultLayer;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool dying_ = false;

  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  mutable Mat4 world_{1};
  /// When set, it is set on every descendant too.
  mutable bool worldStale_ = true;

  /// The scene's hidden root at the top level.
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::unique_ptr<RectTransform> rect_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
