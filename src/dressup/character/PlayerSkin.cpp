/*
 * Dresses a character in a skin named by three numbers and shows its own shoes only while no lace
 * takes their slot. ChangeSkin checks all the numbers before it touches a renderer, so a bad name
 * leaves the look as it was. The shoes follow RoleData's BuffID: the component listens while
 * enabled, and each change asks BuffManager about the slot again.
 */
#include "dressup/character/PlayerSkin.h"

#include "core/helpers/NodeHelper.h"
#include "core/storage/RoleData.h"
#include "dressup/lace/BuffManager.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

void PlayerSkin::ChangeSkin(std::string_view sss) {
  // The parts are skin, hair style and hair colour: "2-0-1" takes head, body and eye material 2,
  // hair mesh 0 and hair material 1. Parts after the third are ignored.
  const std::vector<std::string> parts = engine::Split(sss, '-');
  const auto index = [&](size_t part, size_t count) -> std::optional<size_t> {
    // A missing or unreadable part becomes -1. cmp_less compares by true value, so -1 counts as
    // less than the size and needs the second test.
    const int number = part < parts.size() ? engine::ParseInt(parts[part]).value_or(-1) : -1;
    return std::cmp_less(number, count) && number >= 0 ? std::optional(number) : std::nullopt;
  };
  const auto skin =
      index(0, std::min({HeadMaterial.size(), BodyMaterial.size(), EyeMaterial.size()}));
  const auto style = index(1, std::min(HairSkinList.size(), HairMaterialTexture.size()));
  const auto colour = index(2, HairMaterialList.size());
  if (!skin || !style || !colour) {
    return engine::LogError("\"{}\" is no skin of {}", sss, GetNode()->Path());
  }

  HeadSkin->SetSharedMaterial(HeadMaterial[*skin]);
  BodySkin->SetSharedMaterial(BodyMaterial[*skin]);
  EyeSkin->SetSharedMaterial(EyeMaterial[*skin]);
  HairSkinList[*style]->SetSharedMaterial(HairMaterialList[*colour]);
  // Set after the colour, and on the renderer's own material, since the one in HairMaterialList
  // serves every style.
  HairSkinList[*style]->OwnMaterial()->SetTexture(engine::kMainTexture,
                                                  HairMaterialTexture[*style]);
  for (size_t i = 0; i < HairSkinList.size(); ++i) {
    HairSkinList[i]->GetNode()->SetActive(i == *style);
  }
}

void PlayerSkin::SetShoesActive(bool v) { NodeHelper::SetVisible(Shoes, v); }

void PlayerSkin::FollowShoeSlot() {
  // Unlike the binding in OnEnable, this one asks for a first call, so the shoes match the slot
  // without waiting for a change.
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::BuffID, {this, &PlayerSkin::BuffIDChange},
                             /*firstCall=*/true);
}

void PlayerSkin::OnEnable() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::BuffID, {this, &PlayerSkin::BuffIDChange});
}

void PlayerSkin::OnDisable() {
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::BuffID, {this, &PlayerSkin::BuffIDChange});
}

void PlayerSkin::BuffIDChange() {
  const auto* laces = SC::GetC<BuffManager>();
  // Without a BuffManager the shoes are shown.
  SetShoesActive(!laces || !laces->GetNowID(StepSubType::LaceM));
}

void PlayerSkin::Describe(engine::Fields& fields) {
  // HeadMaterial, BodyMaterial and EyeMaterial must share one order, and so must HairSkinList and
  // HairMaterialTexture.
  fields.Add("HeadSkin", HeadSkin)
      .Add("BodySkin", BodySkin)
      .Add("EyeSkin", EyeSkin)
      .Add("HeadMaterial", HeadMaterial)
      .Add("BodyMaterial", BodyMaterial)
      .Add("EyeMaterial", EyeMaterial)
      .Add("HairSkinList", HairSkinList)
      .Add("HairMaterialTexture", HairMaterialTexture)
      .Add("HairMaterialList", HairMaterialList)
      .Add("Shoes", Shoes);
}
