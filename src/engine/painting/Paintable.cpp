#include "engine/painting/Paintable.h"

#include "engine/painting/Materials.h"
#include "engine/scene/Fields.h"

namespace engine {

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
