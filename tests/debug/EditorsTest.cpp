/*
 * Works the debug panel and its tools through injected touches and key presses, then compares what
 * the screen shows with the state of the managers behind it. Most tests go through Open, which
 * boots with the GM setting and unfolds the panel, and many continue to the character page. Touch
 * turns a node path into a screen position, so a node must exist and be laid out before it is
 * touched. Waits stand between actions and checks where the game needs time to respond.
 */
#include <gmock/gmock.h>

#include "core/helpers/Helper.h"
#include "core/storage/RoleData.h"
#include "debug/overlays/GM.h"
#include "debug/overlays/Test.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/character/PlayerSkin.h"
#include "dressup/garment/ClothManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/painting/Paintable.h"
#include "engine/render/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "flow/modes/GameModeManager.h"
#include "flow/require/RequireManager.h"
#include "flow/steps/StepManager.h"
#include "support/GameFixture.h"

using engine::Input;
using engine::Key;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

/// Works the tools by touch, and looks inside the game for what no screen shows.
class GmEditors : public GameFixture {
 protected:
  /// Boots, waits for the client to stand still, and opens the panel.
  void Open() {
    // Has to precede Boot, which starts the client with the settings given so far.
    Set("GM", "true");
    Boot();
    Wait(3);
    Touch("GMGUI/GmShowBtn");
  }
  void OpenCharacterPage() {
    Open();
    Touch("Info1/PlayerBtn");
  }
  // Takes the centre of the node's world rectangle and projects it through the canvas that holds
  // the node. A path that finds nothing is reported by Require.
  static Vec2 MiddleOf(std::string_view path) {
    const Node* node = Find(path);
    engine::Require(node, path);
    const engine::Rect box = node->GetRect()->WorldRect();
    return engine::Canvas::Of(*node)->WorldToScreen(Vec3(box.min + box.size / 2.f, 0));
  }
  /// Presses the node, slides by `slide` pixels, rests there and lifts.
  void Touch(std::string_view path, float seconds = 0.03f, Vec2 slide = Vec2(0)) {
    // Measured once, so the finger keeps its course even if the node moves or vanishes under it.
    const Vec2 from = MiddleOf(path);
    Input::Get().PressFinger(0, from);
    // Gives the press a frame of its own before the finger moves.
    Frames();
    Input::Get().MoveFinger(0, from + slide);
    Wait(seconds);
    Input::Get().LiftFinger(0, from + slide);
    Frames(2);
  }
  // All keys go down before a frame passes, so the game meets them in the same frame.
  void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) Input::Get().PressKey(key);
    Frames();
    for (const Key key : keys) Input::Get().ReleaseKey(key);
    Wait(0.6f);
  }
  void StartLevel() {
    Get<GameModeManager>()->ChangeMode(ModeType::Normal);
    Get<GameModeManager>()->StartEvent();
    Wait(2);
  }
  static std::string TextAt(std::string_view path) { return Find(path)->Get<engine::Text>()->text; }
  static Node* Character() { return Get<PlayerManager>()->GetPlayerNode(); }

  // The chosen skin is static and outlives the game of one test; left alone, it would dress the
  // characters of the next.
  void TearDown() override { Helper::GMSkinStr.clear(); }
};

TEST_F(GmEditors, OnlyTheFirstKeyOfAFrameActs) {
  Open();
  int closed = 0, drawn = 0;
  Get<RoleData>()->Bind("onAdClosed", [&] { ++closed; });
  Get<RoleData>()->Bind("RequireChange", [&] { ++drawn; });
  Get<RoleData>()->SetRoleTempData("onAdLoaded", false);

  // The order in which the keys are tested decides, not the order of pressing: L beats C here,
  // then C beats R and R beats M.
  Press({Key::C, Key::L});
  EXPECT_TRUE(Get<RoleData>()->GetRoleTempData("onAdLoaded", false));
  EXPECT_EQ(closed, 0);
  Press({Key::C, Key::R});
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(drawn, 0);
  Press({Key::R, Key::M});
  EXPECT_EQ(drawn, 1);
  EXPECT_FALSE(Find("ADRewardGUI"));
  Press({Key::M});
  EXPECT_TRUE(Find("ADRewardGUI"));
}

TEST_F(GmEditors, ALevelWithoutARequirementCanBeEnded) {
  Open();
  StartLevel();
  // Both the list and the current requirement go, so the level ends with nothing to judge it by.
  Get<RequireManager>()->ClearAll();
  Get<RequireManager>()->RequireData = nullptr;
  Touch("Info1/GameOverBtn");
  Wait(4);
  Touch("PlanB/BackBtn");
  EXPECT_TRUE(RunUntil([] { return Find("GUIParent/LevelRewardGUI"); }));
}

TEST_F(GmEditors, TheChosenSkinHoldsThroughTheRosterUntilReset) {
  OpenCharacterPage();
  for (const char* choice : {"Body/Parent/2", "Hair/Parent/5", "HairColor/Parent/7"}) Touch(choice);
  Touch("Skin/ApplyBtn");
  // Looks at the hair and the body. The hair colour, choice 7, is covered by the SkinStr
  // comparison below.
  const auto wearsIt = [] {
    const auto* skin = Character()->GetInChildren<PlayerSkin>();
    return skin->HairSkinList[5]->GetNode()->IsActive() &&
           skin->BodySkin->materials.front() == skin->BodyMaterial[2];
  };
  EXPECT_TRUE(wearsIt());

  for (int swap = 0; swap < 4; ++swap) {
    // Read before the touch changes it. The roster is a ring of four: 1 leads to 2, and 4 % 4 + 1
    // leads back to 1.
    const int next = std::stoi(*Get<PlayerManager>()->GetPlayerID()) % 4 + 1;
    Touch("Skin/ChangePlayerBtn");
    EXPECT_THAT(Character()->Name(), testing::StartsWith("Player_" + std::to_string(next)));
    EXPECT_EQ(Get<PlayerManager>()->PlayerData->SkinStr, "2-5-7");
    EXPECT_TRUE(wearsIt());
  }
  Touch("Skin/ResetBtn");
  Touch("Skin/ChangePlayerBtn");
  EXPECT_NE(Get<PlayerManager>()->PlayerData->SkinStr, "2-5-7");
}

TEST_F(GmEditors, AHeldArrowStepsUntilTheFingerLeavesIt) {
  OpenCharacterPage();
  const Vec3 home = Character()->Position();
  Touch("Move/Up");
  // The finger slides 200 pixels off the arrow and rests there for a second, yet nothing moves.
  // The short touch before it does not move her either.
  Touch("Move/Up", 1, {200, 0});
  EXPECT_EQ(Character()->Position(), home);

  // Offsets are totals from home, not single moves. Each hold of 0.37 seconds shifts her by 0.3,
  // so Down and Left cancel the first Up and Right.
  for (const auto& [arrow, offset] : {std::pair("Move/Up", Vec3(0, 0.3f, 0)),
                                      {"Move/Right", {0.3f, 0.3f, 0}},
                                      {"Move/Down", {0.3f, 0, 0}},
                                      {"Move/Left", {0, 0, 0}},
                                      {"Move/Up", {0, 0.3f, 0}}}) {
    Touch(arrow, 0.37f);
    // Compared with a tolerance, since repeated float additions need not land exactly on the sum.
    EXPECT_LT(distance(Character()->Position(), home + offset), 0.001f) << arrow;
  }
  EXPECT_EQ(TextAt("Move/Info/Pos"), "(0.0, -3.5, 0.0)");
  Touch("Move/Reset");
  EXPECT_LT(distance(Character()->Position(), home), 0.001f);
  EXPECT_EQ(TextAt("Move/Info/Pos"), "(0.0, -3.8, 0.0)");
}

TEST_F(GmEditors, APieceOffTheBonesTakesItsPlacementWhichEachCharacterKeeps) {
  OpenCharacterPage();
  ClothManager& garments = *Get<ClothManager>();
  const ClothSubType type = garments.GetData()->SubDataList.front().ClothSubType;
  // A piece follows the body when its first bone lies outside the garment's own node. Off the
  // bones, that bone sits within the garment.
  const auto followsBody = [&] {
    return !garments.GetClothSplitItem(type).front()->bones.front()->IsWithin(
        garments.GetClothItem(type));
  };
  const auto saved = [&] { return garments.GetClothTrans(type, TransType::Position); };

  // While the piece follows the body, sliding the field changes nothing.
  Touch("Item(Clone)/P/X", 0.03f, {50, 0});
  EXPECT_EQ(TextAt("Item(Clone)/P/X/Text"), "0");

  Touch("Cloth/Bones");
  EXPECT_FALSE(followsBody());
  // A slide counts 0.01 per pixel: 50 pixels give 0.5 and 25 give 0.25.
  Touch("Item(Clone)/P/X", 0.03f, {50, 0});
  Touch("Item(Clone)/P/Y", 0.03f, {25, 0});
  EXPECT_EQ(saved(), Vec3(0.5f, 0.25f, 0));
  EXPECT_EQ(garments.GetClothItem(type)->LocalPosition(), saved());
  Touch("Item(Clone)/S/Z");
  // The characters join the 1 already in the scale field, which makes 1.5, and the newline submits
  // it.
  Input::Get().Type(".5\n");
  Frames(2);
  EXPECT_EQ(garments.GetClothItem(type)->LocalScale(), Vec3(1, 1, 1.5f));

  Touch("Skin/ChangePlayerBtn");
  EXPECT_EQ(saved(), Vec3(0));
  EXPECT_EQ(TextAt("Item(Clone)/P/Y/Text"), "0");
  // One swap has been made already; three more complete the ring of four and return to the first
  // character with her placement.
  for (int swap = 0; swap < 3; ++swap) Touch("Skin/ChangePlayerBtn");
  EXPECT_EQ(garments.GetClothItem(type)->LocalPosition(), Vec3(0.5f, 0.25f, 0));

  Touch("Cloth/Bones");
  EXPECT_TRUE(followsBody());
  EXPECT_EQ(saved(), Vec3(0.5f, 0.25f, 0));
}

TEST_F(GmEditors, PreviewsSwitchPaintingAndFollowTheDesignInLaterLevelsToo) {
  Set("PaintOnModel", "true");
  OpenCharacterPage();
  // Children that are switched off do not count as previews.
  const auto previews = [] {
    return std::ranges::count_if(Find("ViewPoint/Content")->Children(), &Node::IsActive);
  };
  ClothManager& garments = *Get<ClothManager>();
  const ClothSubType type = garments.GetData()->SubDataList.front().ClothSubType;
  const auto* paintable = garments.GetClothSplitItems(type).front()->Get<engine::Paintable>();
  Touch("ClothRefeshBtn");
  Wait(0.6f);
  EXPECT_EQ(previews(), 4);
  // Painting begins switched on, so the first touch turns it off and the second turns it on again.
  for (const bool enabled : {false, true}) {
    Touch("ViewPoint/Content/Item(Clone)");
    EXPECT_EQ(paintable->IsEnabled(), enabled);
  }

  StartLevel();
  Get<GameModeManager>()->GameOverEvent();
  Wait(3);
  StartLevel();
  // Checked in a second level, to show that the previews still follow the design after the first
  // has ended.
  garments.SetClothID(std::nullopt);
  Wait(0.6f);
  EXPECT_EQ(previews(), 0);
  garments.SetClothID("1");
  Wait(0.6f);
  EXPECT_EQ(previews(), 4);
}

TEST_F(GmEditors, SlidersShowTheirValues) {
  OpenCharacterPage();
  for (const std::string slider : {"TextureScale", "SpacingW", "SpacingH"}) {
    // Touch lands on the middle of the slider, so the expected text is its halfway value.
    Touch(slider);
    EXPECT_EQ(TextAt(slider + "/Text"), "5");
  }
  StartLevel();
  Get<StepManager>()->NextStep();
  Wait(2);
  Touch("NormalFront/Slider");
  EXPECT_EQ(TextAt("NormalFront/Value"), "0.5");
}

TEST_F(GmEditors, TheRecordingOverlayPlaysEachAnimationAndKeepsALog) {
  Open();
  Touch("Info1/RecordingToggle");
  Touch("GMGUI/GmShowBtn");
  const auto* animator = Character()->GetInChildren<engine::Animator>();
  Touch("Player/ABtn");
  EXPECT_EQ(animator->CurrentClip(), "Photo_1");
  // Each of these replaces a clip that is already playing. Right after the touch the old clip is
  // still current; 1.1 seconds later the new one is.
  for (const auto& [button, clip] : {std::pair("BBtn", "Photo_2"),
                                     {"CBtn", "Photo_3"},
                                     {"DBtn", "Breathless"},
                                     {"EBtn", "Angry"},
                                     {"FBtn", "Happy"}}) {
    Touch(button);
    EXPECT_NE(animator->CurrentClip(), clip);
    Wait(1.1f);
    EXPECT_EQ(animator->CurrentClip(), clip);
  }

  const std::string log = "Recording/GmPanel/Scroll View/Viewport/Content";
  // A log of 5000 characters still takes a line: 5000 plus a line break of two and "one" make
  // 5005. At that length the next tip starts the log afresh.
  GM::SetTip(std::string(5000, 'x'));
  GM::AddTip("one");
  EXPECT_EQ(TextAt(log).size(), 5005u);
  GM::AddTip("two");
  EXPECT_EQ(TextAt(log), "\r\ntwo");
}

TEST_F(GmEditors, TheMeshTestLogsRebindsAndBakes) {
  Boot();
  engine::Mesh mesh{"Probe", {{}, {}, {}}, {0, 1, 2}, {engine::Mat4(1)}};
  // The second shape moves every vertex by 4 in x. At a weight of 25 percent that is 1.
  mesh.blendShapes = {{std::vector(3, Vec3(0))}, {std::vector(3, Vec3(4, 0, 0))}};
  Node* node = Node::Create("Probe");
  auto* renderer = node->Add<engine::SkinnedMeshRenderer>();
  renderer->mesh = engine::Mesh::Share(std::move(mesh));
  renderer->bones = {Node::Create("Hip", node)};
  renderer->SetBlendShapeWeight(1, 25);
  const auto* collider = node->Add<engine::MeshCollider>();
  Node* skeleton = Node::Create("Skeleton");
  // Bears the same name as the renderer's present bone, which lets the test component find its
  // replacement, and sits 2 higher.
  Node::Create("Hip", skeleton)->SetLocalPosition({0, 2, 0});

  // The leading colons are needed: inside a fixture, plain Test means the base class
  // testing::Test.
  auto* test = node->Add<::Test>();
  test->Renderer = renderer;
  test->NewRootBone = skeleton;
  // Starts before the first frame, in which the component begins to log, and records down to debug
  // level.
  engine::LogRecorder log(engine::LogLevel::Debug);
  Frames();
  EXPECT_THAT(log.Take(), testing::IsSupersetOf({"AAA25", "BBB2", "CCC1", "DDD100"}));
  ASSERT_TRUE(collider->mesh);
  // The x of 1 comes from the blend shape and the y of 2 from the new bone, so the baked mesh
  // reflects both.
  EXPECT_EQ(collider->mesh->vertices.front().position, Vec3(1, 2, 0));
}

}  // namespace
