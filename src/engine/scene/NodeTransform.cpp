/*
 * Keeps a node's placement relative to its parent and derives the world's view of it. World
 * setters convert through the parent and end in the local setters, which mark the cached matrix
 * stale; WorldMatrix rebuilds it on request. A node with a rectangle also keeps its layout's
 * anchored position in step with the local one.
 */
#include "engine/scene/Node.h"

namespace engine {

void Node::SetLocalPosition(Vec3 position) {
  if (rect_) rect_->layout_.anchoredPosition = Vec2(position) - rect_->AnchorPoint();
  Place(position);
}

void Node::Place(Vec3 position) {
  if (position == position_) return;
  position_ = position;
  InvalidateWorld();
}

void Node::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  InvalidateWorld();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  InvalidateWorld();
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
  if (parent_) rotation = glm::inverse(parent_->Rotation()) * rotation;
  SetLocalRotation(glm::normalize(rotation));
}

const Mat4& Node::WorldMatrix() const {
  if (worldStale_) {
    world_ = Compose(position_, rotation_, scale_);
    if (parent_) world_ = parent_->WorldMatrix() * world_;
    worldStale_ = false;
  }
  return world_;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  Vec3 point = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
  point = glm::inverse(rotation_) * (point - position_);
  // A flattened axis has lost its coordinate, so it yields 0 rather than a division by zero.
  for (int i = 0; i < 3; ++i) point[i] = scale_[i] == 0 ? 0 : point[i] / scale_[i];
  return point;
}

void Node::InvalidateWorld() {
  // Computing a child's matrix refreshes its ancestors first, so below a stale node everything is
  // stale already and the walk can stop.
  if (std::exchange(worldStale_, true)) return;
  for (const auto& child : children_) child->InvalidateWorld();
}

RectTransform* Node::AddRect() {
  if (!rect_) {
    rect_ = std::make_unique<RectTransform>(*this);
    // The position stays the same here; the call derives the anchored position that matches it.
    SetLocalPosition(position_);
  }
  return rect_.get();
}

}  // namespace engine
