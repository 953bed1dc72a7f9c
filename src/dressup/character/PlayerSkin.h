#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class SkinnedMeshRenderer;
}

/// The looks that one character can have. Its own shoes give way to a lace in the slot LaceM.
class PlayerSkin : public engine::Component {
 public:
  /// From "skin-hairStyle-hairColour". A text that does not fit the lists is logged and changes
  /// nothing.
  void ChangeSkin(std::string_view sss);
  void InitShoes() { SetShoesActive(true); }
  void SetShoesActive(bool v);
  /// Shows the shoes unless a lace is chosen in their slot, now and at every later choice of this
  /// pass through the lace step.
  void FollowShoeSlot();

  void Describe(engine::Fields& fields) override;

  engine::Handle<engine::SkinnedMeshRenderer> HeadSkin, BodySkin, EyeSkin;
  /// One for each skin.
  std::vector<engine::MaterialPtr> HeadMaterial, BodyMaterial, EyeMaterial;
  /// One for each hair style.
  std::vector<engine::Handle<engine::SkinnedMeshRenderer>> HairSkinList;
  std::vector<engine::TexturePtr> HairMaterialTexture;
  /// One for each hair colour.
  std::vector<engine::MaterialPtr> HairMaterialList;
  engine::Handle<engine::Node> Shoes;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BuffIDChange();
};
