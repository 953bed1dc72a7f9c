/*
 * Turns the children of one node into numbered buttons and moves a single marker to the one
 * clicked last.
 */
#include "debug/ChoiceGroup.h"

#include "debug/Wiring.h"

void ChoiceGroup::Init(const engine::Node* root) {
  marker_ = root->At("Choose");
  for (engine::Node* choice : root->At("Parent")->Children()) {
    // The size is read before the append below, so it equals this choice's own index.
    WhenClicked(choice, ".", {this, [this, index = int(choices_.size())] { Choose(index); }});
    choices_.emplace_back(choice);
  }
  if (!choices_.empty()) Choose(0);
}

void ChoiceGroup::Choose(int index) {
  index_ = index;
  marker_->SetParent(Chosen(), /*keepWorld=*/false);
  // The marker brings its old local offset along to the new parent; zero centres it there.
  marker_->SetLocalPosition(engine::Vec3(0));
}
