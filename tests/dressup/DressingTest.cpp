/*
 * Boots the game and drives its managers to check what the character ends up wearing: cloth
 * pieces, laces, skin, hair and shoes. The tests change clothes through Wear() or laces through
 * BuffItemChoose(), then read the result back from the scene with Worn(), which also verifies the
 * bones of every mesh it passes. All state sits in the managers reached through Get<>() and in the
 * character node, so Boot() has to come before the helpers. Settings that a test changes with
 * Set() go in ahead of Boot().
 */
#include <gmock/gmock.h>

#include "core/camera/CcameraManager.h"
#include "core/config/GameSetting.h"
#include "core/storage/RoleData.h"
#include "dressup/character/PlayerComponent.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/character/PlayerSkin.h"
#include "dressup/garment/ClothManager.h"
#include "dressup/lace/BuffManager.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "flow/steps/StepManager.h"
#include "support/GameFixture.h"

namespace {

using engine::Json;
using engine::Node;
using engine::SkinnedMeshRenderer;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class DressingTest : public GameFixture {
 protected:
  static Node* Character() { return Get<PlayerManager>()->PlayerNode(); }
  static PlayerSkin* Skin() { return Character()->Get<PlayerSkin>(); }

  /// The templates' names, each checked to move with the character's own skeleton.
  static std::vector<std::string> Worn() {
    const Node* skeleton = Character()->At("Player/Bip001");
    std::vector<std::string> names;
    for (Node* item : Character()->Get<PlayerComponent>()->GetItemParentChilds()) {
      // Cuts an instance name at its first bracket, so "Lace_2(Clone)" gives "Lace_2". A name
      // without a bracket is kept whole, because find() then returns npos.
      names.push_back(item->Name().substr(0, item->Name().find('(')));
      for (const auto* mesh : item->GetAllInChildren<SkinnedMeshRenderer>()) {
        // A null bone fails as well as one outside the skeleton. The expectation doesn't end the
        // loop, so the full list of names is still returned.
        EXPECT_TRUE(std::ranges::all_of(mesh->bones, [&](const Node* bone) {
          return bone && bone->IsWithin(skeleton);
        })) << item->Name();
      }
    }
    return names;
  }

  // An empty optional undresses the character, while an ID with no design only leaves a log entry.
  static void Wear(const std::optional<std::string>& design) {
    Get<ClothManager>()->Start();
    Get<ClothManager>()->SetClothID(design);
  }

  // Each piece has its front renderer at index 0 and its back at index 1, with images marked "_a_"
  // and "_b_". at() throws if the character wears no skirt renderers.
  static SkinnedMeshRenderer* SkirtFront() {
    return Get<ClothManager>()->GetClothSplitItem(ClothSubType::Skirt).at(0);
  }

  // The step type is stored first, with its callback suppressed, so that Start() already finds the
  // lace step in the role data.
  static void EnterLaceStep() {
    Get<RoleData>()->SetRoleTempData("StepType", StepType::Buff, /*nocallback=*/true);
    Get<BuffManager>()->Start();
  }
};

TEST_F(DressingTest, EveryDesignDressesTheCharacterInItsOwnPiecesAndImages) {
  Boot();
  EXPECT_THAT(Worn(), ElementsAre("Bra_0_Entity", "Skirt_0_Entity"));
  for (const ClothData& design : Get<ClothManager>()->ClothDataConfig()) {
    Wear(design.ID);
    std::vector<std::string> pieces;
    for (const ClothSubData& entry : design.SubDataList) {
      pieces.push_back(entry.ClothSplitData->PrefabName);
      const auto back = Get<ClothManager>()->GetClothSplitItem(entry.ClothSubType).at(1);
      // A skirt entry with ID 3, for example, must show the texture "Skirt_3_b_V" on its back.
      EXPECT_EQ(back->SharedMaterial()->GetTexture()->name,
                fmt::format("{}_{}_b_V", engine::EnumName(entry.ClothSubType), entry.ID));
    }
    // Compares order too: pieces must hang on the character in the sequence of the design's
    // SubDataList.
    EXPECT_EQ(Worn(), pieces);
  }

  Wear(std::nullopt);
  EXPECT_THAT(Worn(), ElementsAre());
  Wear("999");
  EXPECT_THAT(TakeLog(), ElementsAre("ClothID Erro:999"));
}

TEST_F(DressingTest, ReadsShortCodesAndSurfacesOfAMaterialList) {
  Boot();
  // The list has four fields but yields three entries, since the empty one is dropped. "a-2" is
  // completed from the piece's own type and ID to Bra_1_a with surface 2, "Skirt_1_b" is already
  // complete and gets surface 1 by default, and "-5" names no image, so its V stays null.
  const ClothSplitData piece(
      Json{{"ID", "1"}, {"ClothSubType", 1}, {"MaterialList", "a-2;;Skirt_1_b;-5"}});
  const auto& materials = piece.MaterialDataList;
  ASSERT_EQ(materials.size(), 3u);
  EXPECT_EQ(materials[0].M->name + materials[0].PrefabName, "Bra_1_a_MPaintBase_2");
  EXPECT_EQ(materials[1].V->name + materials[1].PrefabName, "Skirt_1_b_VPaintBase_1");
  EXPECT_EQ(materials[2].V, nullptr);
  // The JSON holds no lace list, so a piece without one must still offer some laces.
  EXPECT_FALSE(piece.GetBuffList().empty());
}

TEST_F(DressingTest, APieceLeavesThePoolWithoutTheSurfaceThatItShared) {
  Boot();
  Wear("1");
  const auto painting = engine::Texture::Create({4, 4}, "Painting");
  const auto surface = engine::Material::Create();
  surface->SetTexture(engine::kMainTexture, painting);
  SkinnedMeshRenderer* front = SkirtFront();
  front->SetSharedMaterial(surface);

  Wear("4");
  Wear("1");
  // Getting the same renderer back proves that the piece was reused. With a fresh instance the
  // texture check below would pass without testing any reset.
  ASSERT_EQ(SkirtFront(), front);
  EXPECT_EQ(front->SharedMaterial()->GetTexture()->name, "Skirt_1_a_V");
  // The reset has to give the piece another material or leave this one alone. Putting the fabric
  // texture into the shared material would change it for every other holder.
  EXPECT_EQ(surface->GetTexture(), painting);
}

TEST_F(DressingTest, APiecePaintedOnTheModelLeavesThePoolClean) {
  Set("PaintOnModel", "true");
  Boot();
  const auto painted = SkirtFront()->SharedMaterial()->GetTexture();
  // A copy by value, taken before the edit, so that it keeps the unpainted texels for the
  // comparison.
  const engine::Bitmap fabric = painted->Pixels();
  painted->Edit({{0, 0}, {512, 512}}).At(256, 256) = {1, 2, 3, 255};
  Wear("0");
  EXPECT_EQ(SkirtFront()->SharedMaterial()->GetTexture()->Pixels(), fabric);
  // The edited texture keeps its paint, which shows that the skirt got its clean pixels from a
  // different texture and not by wiping this one.
  EXPECT_NE(painted->Pixels(), fabric);
}

TEST_F(DressingTest, SwapsKeepSkinClothesLacesAndTheMoveUnderWay) {
  Boot();
  EnterLaceStep();
  Get<BuffManager>()->BuffItemChoose(StepSubType::LaceM, "25");
  auto* players = Get<PlayerManager>();
  const std::string skin = players->PlayerData->SkinStr;
  Get<CcameraManager>()->SetCamera(CameraTransState::Bra1);
  // Covers a change to a character, a swap to the same one again, a different one, and a return to
  // one used before. No frame runs between the swaps, so the camera move begun above is still
  // unfinished at each of them and must be carried over to end at the Bra1 placement.
  for (const char* id : {"1", "1", "2", "1"}) {
    players->PlayerIDGM = id;
    players->SwitchModePlayer();
    ASSERT_TRUE(Character()->IsActiveInHierarchy());
    EXPECT_THAT(Character()->Name(), testing::StartsWith(std::string("Player_") + id));
    EXPECT_THAT(Worn(), ElementsAre("Bra_0_Entity", "Skirt_0_Entity", "Lace_25"));
    // Lace 25 sits in the LaceM slot, which hides the character's own shoes. Each new character
    // has to start with them hidden as well.
    EXPECT_FALSE(Skin()->Shoes->IsActive());
  }
  Wait(1);
  EXPECT_EQ(players->PlayerData->SkinStr, skin);
  EXPECT_NEAR(Character()->Position().y,
              players->GetPlayerTrans(CameraTransState::Bra1)->position.y, 1e-4f);
}

TEST_F(DressingTest, ASkinChoosesMaterialsAndOneHairStyle) {
  Boot();
  // The three numbers pick body material 2, hair style 5 and hair material 7. The next two strings
  // are refused with one log entry each, as style 6 lies beyond the last index 5 and "1" lacks two
  // parts, and the first choice stays in place.
  Skin()->ChangeSkin("2-5-7");
  Skin()->ChangeSkin("0-6-0");
  Skin()->ChangeSkin("1");
  EXPECT_EQ(TakeLog().size(), 2u);
  EXPECT_EQ(Skin()->BodySkin->SharedMaterial(), Skin()->BodyMaterial[2]);
  for (int style = 0; style < 6; ++style) {
    EXPECT_EQ(Skin()->HairSkinList[style]->IsRunning(), style == 5);
  }
  const auto hair = Skin()->HairSkinList[5]->SharedMaterial();
  EXPECT_EQ(hair->GetColor(), Skin()->HairMaterialList[7]->GetColor());
  EXPECT_EQ(hair->GetTexture()->name, "HairTex_5");
  // The hair combines the colour of list entry 7 with the texture of style 5, so it needs a
  // material of its own. Writing the texture into the list entry would alter that entry for later
  // choices.
  EXPECT_NE(hair, Skin()->HairMaterialList[7]);
}

TEST_F(DressingTest, ASlotHoldsOneLaceAndTheShoesFollowTheirsAfterAStepBack) {
  Boot();
  // Undressing first leaves only laces in Worn().
  Wear(std::nullopt);
  auto* laces = Get<BuffManager>();
  // The second pass shows that StepBack() leaves nothing behind that would disturb entering the
  // step again.
  for (int pass = 0; pass < 2; ++pass) {
    EnterLaceStep();
    laces->BuffItemChoose(StepSubType::LaceA, "1");
    // Lace 2 replaces lace 1 in the same slot, while choosing lace 3 twice puts it on and takes it
    // off. That leaves 2 and 25.
    laces->BuffItemChoose(StepSubType::LaceA, "2");
    laces->BuffItemChoose(StepSubType::LaceB, "3");
    laces->BuffItemChoose(StepSubType::LaceM, "25");
    laces->BuffItemChoose(StepSubType::LaceB, "3");
    EXPECT_THAT(Worn(), UnorderedElementsAre("Lace_2", "Lace_25"));
    EXPECT_FALSE(Skin()->Shoes->IsActive());

    laces->StepBack();
    EXPECT_THAT(Worn(), ElementsAre());
    EXPECT_TRUE(Skin()->Shoes->IsActive());
  }
}

TEST_F(DressingTest, WithoutBonesAPieceTakesItsSavedPlacement) {
  Boot();
  auto* garments = Get<ClothManager>();
  garments->SetClothTrans(ClothSubType::Skirt, TransType::Position, {0, 1.5f, -2});
  const std::string id = Get<PlayerManager>()->PlayerData->ID;
  EXPECT_EQ(ReadSave()["ClothTransform" + id + "Position0_Skirt"],
            "(0.000000, 1.500000, -2.000000)");

  // Bones are switched off before dressing, so that the skirt is attached under the new setting
  // and placed by the stored position.
  garments->SetBones(false);
  Wear("0");
  const Node* skirt = garments->GetClothItem(ClothSubType::Skirt);
  EXPECT_EQ(skirt->LocalPosition(), engine::Vec3(0, 1.5f, -2));
  // Only a position was stored above, so the half turn about y must come from elsewhere than that
  // call.
  EXPECT_NEAR(skirt->LocalEuler().y, 180, 0.01f);
}

}  // namespace
