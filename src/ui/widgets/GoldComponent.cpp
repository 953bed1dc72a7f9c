/*
 * Keeps a label equal to the player's gold by listening to the stored value between enabling and
 * disabling.
 */
#include "ui/widgets/GoldComponent.h"

#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"

void GoldComponent::OnEnable() {
  // Found before binding, because GoldChange writes through it.
  GoldText = GetNode()->At<engine::Text>("Text");
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::Gold, {this, &GoldComponent::GoldChange}, true);
}

void GoldComponent::OnDisable() {
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::Gold, {this, &GoldComponent::GoldChange});
}

void GoldComponent::GoldChange() {
  GoldText->text = std::to_string(SC::GetC<RoleData>()->GetGold());
}
