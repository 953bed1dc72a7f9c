#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Buttons of which one is chosen: the children of "Parent", and a marker "Choose" that sits on the
/// chosen one.
class ChoiceGroup : public engine::Tracked {
 public:
  /// Takes both from below `root`, and chooses the first.
  void Init(const engine::Node* root);

  /// In child order, from 0.
  int Index() const { return index_; }
  /// Null when there are no choices.
  engine::Node* Chosen() const { return choices_.empty() ? nullptr : choices_[index_].Get(); }

 private:
  void Choose(int index);

  std::vector<engine::Handle<engine::Node>> choices_;
  engine::Handle<engine::Node> marker_;
  int index_ = 0;
};
