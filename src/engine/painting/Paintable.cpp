#include "engine/painting/Paintable.h"

#include <algorithm>

#include "engine/painting/Materials.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// In the order in which they started running. A view of the scene looks at them every frame of a
/// stroke, which a walk over all its nodes would slow.
struct RunningPaintables {
  std::vector<Paintable*> all;
};

std::vector<Paintable*>& AllRunning() { return Scene::Current().Service<RunningPaintables>().all; }

/// The places among their siblings of the node and of each node above it, from the top down.
/// Compared in turn, they put nodes in the order of a walk over the scene, depth first.
std::vector<int> PlaceOf(const Node* node) {
  std::vector<int> place;
  for (; node; node = node->Parent()) place.push_back(node->SiblingIndex());
  std::ranges::reverse(place);
  return place;
}

}  // namespace

std::vector<Paintable*> Paintable::Running() {
  std::vector<std::pair<std::vector<int>, Paintable*>> placed;
  for (Paintable* paintable : AllRunning())
    placed.emplace_back(PlaceOf(paintable->GetNode()), paintable);
  std::ranges::sort(placed);
  std::vector<Paintable*> running;
  for (const auto& [place, paintable] : placed) running.push_back(paintable);
  return running;
}

void Paintable::OnEnable() { AllRunning().push_back(this); }

void Paintable::OnDisable() { std::erase(AllRunning(), this); }

void Paintable::Activate() {
  if (std::exchange(activated_, true)) return;
  for (MaterialCloner* cloner : GetNode()->GetAll<MaterialCloner>()) cloner->Clone();
}

void Paintable::Describe(Fields& fields) { fields.Add("Activation", activation); }

void Paintable::OnCreate() {
  if (activation == PaintActivation::OnCreate) Activate();
}

void MaterialCloner::Clone() { CloneMaterial(GetNode(), slot); }

void MaterialCloner::Describe(Fields& fields) { fields.Add("Slot", slot); }

}  // namespace engine
