/*
 * Builds, copies, moves and dismantles the scene's tree and keeps each node's effective activity
 * in step with it. Ownership travels as unique_ptr through Adopt and Detach, and what is destroyed
 * passes to the scene's `remains_`, so its memory outlives the call. A change of activity first
 * settles the flags of the whole subtree in SpreadActivity and then runs the component hooks,
 * through handles, since a hook may destroy what comes after it.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* which) {
  // `which` must be in the list. Its owner is moved out first, so that the erase drops an empty
  // slot and not the object.
  const auto at = std::ranges::find(owners, which, &std::unique_ptr<T>::get);
  auto owner = std::move(*at);
  owners.erase(at);
  return owner;
}

}  // namespace

Node* Node::Create(std::string name, Node* parent) {
  if (!parent) parent = Scene::Current().root_.get();
  std::unique_ptr<Node> owner(new Node);
  Node* node = owner.get();
  node->name_ = std::move(name);
  node->layer_ = parent->layer_;
  // The node's own switch starts on, so its effective state is the parent's. It has no components
  // yet, so no hook has to run.
  node->activeInHierarchy_ = parent->activeInHierarchy_;
  parent->Adopt(std::move(owner));
  return node;
}

Node::~Node() = default;

Node* Node::Clone(Node* parent) const {
  // The list is taken before any node is created, so a clone placed below its own original does
  // not copy itself. Parents come before children, so a parent's copy is already in `counterparts`
  // when a child needs it.
  const std::vector<Node*> originals = const_cast<Node*>(this)->Subtree();
  Counterparts counterparts;
  std::vector<std::pair<Component*, Component*>> components;
  for (const Node* original : originals) {
    const bool top = original == this;
    Node* copy = top ? Create(name_ + "(Clone)", parent)
                     : Create(original->name_, counterparts.Of(original->parent_));
    counterparts.Add(original, copy);
    // The top stays off until the whole copy stands, so that no component is created early.
    copy->SetActive(!top && original->active_);
    copy->tag_ = original->tag_;
    copy->layer_ = original->layer_;
    copy->position_ = original->position_;
    copy->rotation_ = original->rotation_;
    copy->scale_ = original->scale_;
    copy->InvalidateWorld();
    if (original->rect_) {
      copy->AddRect()->SetLayout(original->rect_->Layout());
      counterparts.Add(original->rect_.get(), copy->rect_.get());
    }
    for (const auto& component : original->components_) {
      Component* twin = copy->Add(component->factory_);
      twin->enabled_ = component->enabled_;
      counterparts.Add(component.get(), twin);
      components.emplace_back(component.get(), twin);
    }
  }
  // Fields wait until every twin exists, because a reference may point to a node or component
  // later in the tree. OnCopied gets its own pass, so it finds the fields of all twins filled.
  for (auto [original, twin] : components) Fields(*twin).CopyFrom(Fields(*original), counterparts);
  for (auto [original, twin] : components) twin->OnCopied(*original);

  Node* copy = counterparts.Of(const_cast<Node*>(this));
  copy->SetActive(active_);
  return copy;
}

void Node::Destroy() { Scene::Current().doomed_.push_back({this, &Node::DestroyNow}); }

void Node::DestroyNow() {
  // The flag is set before any hook runs, so a hook that destroys this node again returns here. It
  // also makes SpreadActivity count the node as inactive, so the next step switches the subtree
  // off while handles to it still work.
  if (std::exchange(dying_, true)) return;
  FollowActivity();
  for (Component* component : GetAllInChildren<Component>(Search::All)) component->Retire();
  for (Node* node : Subtree()) {
    node->dying_ = true;
    node->rect_.reset();
    node->Expire();
  }
  if (parent_) Scene::Current().remains_.push_back(Detach());
}

void Node::Dissolve() {
  std::vector<Handle<Component>> affected;
  // The children leave first, so DestroyNow takes this node alone. The loop walks a snapshot
  // because Detach shrinks the real list. Their hooks run last, when the node is gone and the new
  // tree is complete.
  for (Node* child : Children()) {
    parent_->Adopt(child->Detach());
    child->InvalidateWorld();
    if (child->rect_) child->rect_->Refresh();
    child->SpreadActivity(affected);
  }
  DestroyNow();
  RunActivityHooks(affected);
}

std::string Node::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

void Node::SetSubtreeLayer(int layer) {
  for (Node* node : Subtree()) node->layer_ = layer;
}

void Node::SetActive(bool active) {
  active_ = active;
  FollowActivity();
}

void Node::FollowActivity() {
  std::vector<Handle<Component>> affected;
  SpreadActivity(affected);
  RunActivityHooks(affected);
}

void Node::RunActivityHooks(const std::vector<Handle<Component>>& affected) {
  // Hooks may switch or destroy any node, so each component judges its state when its turn comes.
  for (const auto& component : affected) {
    if (component) component->CreateIfDue();
  }
  // A second pass, so that CreateIfDue has been called on every surviving component before the
  // first one follows its activity.
  for (const auto& component : affected) {
    if (component) component->FollowActivity();
  }
}

void Node::SpreadActivity(std::vector<Handle<Component>>& affected) {
  const bool active = active_ && !dying_ && parent_ && parent_->activeInHierarchy_;
  // An unchanged flag ends the descent, since the flags below depend on it and are already right.
  // Switching a node off below an inactive parent therefore runs no hooks.
  if (active == std::exchange(activeInHierarchy_, active)) return;
  for (const auto& component : components_) affected.emplace_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::SetParent(Node* parent, bool keepWorld) {
  if (!parent) parent = Scene::Current().root_.get();
  if (parent == parent_ || dying_) return;
  Require(!parent->IsWithin(this), "a node cannot hang below itself");
  // The world placement depends on the old parents, so it is read before the move.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  parent->Adopt(Detach());
  InvalidateWorld();
  if (rect_) rect_->Refresh();
  if (keepWorld) {
    const Vec3 parentScale = parent->WorldScale();
    for (int i = 0; i < 3; ++i) {
      // A world scale of 6 below a parent scale of 2 gives a local 3. Where the parent's scale is
      // 0 no local value could restore it, so the old one stays.
      if (parentScale[i] != 0) scale_[i] = scale[i] / parentScale[i];
    }
    SetRotation(rotation);
    SetPosition(position);
  }
  // Hooks run only if the effective state changes; a move between two active parents runs none.
  FollowActivity();
}

void Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  // Needs a parent. Until it is adopted again, the node has none and counts as inactive in
  // SpreadActivity.
  return TakeOut(std::exchange(parent_, nullptr)->children_, this);
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children(children_.size());
  std::ranges::transform(children_, children.begin(), &std::unique_ptr<Node>::get);
  return children;
}

std::vector<Node*> Node::Subtree(Search search) {
  std::vector<Node*> nodes;
  CollectSubtree(search, nodes);
  return nodes;
}

void Node::CollectSubtree(Search search, std::vector<Node*>& nodes) {
  nodes.push_back(this);
  for (const auto& child : children_) {
    if (child->active_ || search == Search::All) child->CollectSubtree(search, nodes);
  }
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto self = TakeOut(siblings, this);
  // The index counts the siblings left after the removal: in A, B, C, moving A to 1 gives B, A, C.
  // An index past the end is clamped to it, which SetAsLastSibling relies on.
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Node::IsWithin(const Node* ancestor) const {
  return this == ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  // "A/B" splits into "A" and "B"; "A" alone leaves an empty rest, which ends the recursion at
  // that child. Both minimums keep positions within the text, since substr throws when it starts
  // beyond the end.
  const size_t slash = std::min(path.find('/'), path.size());
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = path.substr(std::min(slash + 1, path.size()));
  if (name == ".") return Find(rest);
  if (name == "..") return Parent() ? parent_->Find(rest) : nullptr;
  for (const auto& child : children_) {
    if (child->name_ != name) continue;
    // Siblings may share a name, so when one lacks the rest of the path the next is tried.
    if (Node* found = child->Find(rest)) return found;
  }
  return nullptr;
}

Node* Node::At(std::string_view path) const {
  Node* node = Find(path);
  if (!node) Fail(fmt::format("{}/{} is missing", Path(), path));
  return node;
}

Component* Node::Add(Component::Factory factory) {
  Component* component = components_.emplace_back(factory()).get();
  component->node_ = this;
  component->factory_ = factory;
  // The node and factory are set before this, so code run on creation can reach its node, and
  // Clone can later make a twin from the factory.
  component->CreateIfDue();
  component->FollowActivity();
  return component;
}

Component* Node::Get(std::string_view typeName) const {
  for (const auto& component : components_) {
    if (component->TypeName() == typeName) return component.get();
  }
  return nullptr;
}

void Node::Release(Component& component) {
  // Ownership moves to the scene, so the reference stays valid when this returns.
  Scene::Current().remains_.push_back(TakeOut(components_, &component));
}

}  // namespace engine
