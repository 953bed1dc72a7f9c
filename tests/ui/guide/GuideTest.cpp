/*
 * Checks the tutorial: markers that show a hand at the right step, and a spotlight that narrows
 * onto one control. The fixture puts a real button on the canvas and counts its clicks, so the
 * tests can tell whether a press that advances the guide also reaches what lies beneath. Markers
 * and overlay are built from JSON templates, and the guide's progress is read from the manager and
 * from the save.
 */
#include <gmock/gmock.h>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "flow/steps/StepManager.h"
#include "support/GameFixture.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/GuideMask.h"

using engine::Node;

class GuideTest : public GameFixture {
 protected:
  void SetUp() override {
    Boot();
    guide = Get<GuideManager>();
    button = Build(R"({"name": "Button", "layer": "UI",
                       "rect": {"at": [100, 200], "size": [120, 160]},
                       "components": {"Image": {}, "Button": {}}})");
    button->Get<engine::Button>()->onClick.Add([this] { ++clicks; });
  }

  static Node* Build(const std::string& json) {
    return engine::Template(engine::Json::parse(json)).Instantiate(Find("Canvas"));
  }

  /// Over the button; answers with its hand.
  static Node* Marker(const std::string& name, const std::string& fields) {
    // Doubled braces are literal ones for fmt. The first placeholder takes the fields of GuideNode
    // and the second the child's name, which is the reverse of the function's parameters. Braces
    // inside the fields are inserted as they are.
    static constexpr char kMarker[] = R"({{"layer": "UI", "rect": {{"at": [100, 200]}},
        "components": {{"GuideNode": {}}},
        "children": [{{"name": "{}", "rect": {{"size": 100}},
                       "components": {{"TouchArea": {{"PassThrough": true}}}}}}]}})";
    return Build(fmt::format(kMarker, fields, name))->Child(0);
  }

  GuideManager* guide = nullptr;
  Node* button = nullptr;
  int clicks = 0;
};

TEST_F(GuideTest, APressMovesTheChainOnAndStillReachesTheControl) {
  // Before StartGuide() a marker stays hidden.
  EXPECT_FALSE(Marker("Early", R"({"GuideStep": "Photo"})")->IsActive());
  guide->StartGuide();
  Node* cloth = Marker("ClothHand", R"({"GuideStep": "Cloth"})");
  Node* colour = Marker("ColourHand", R"({"GuideStep": "Color"})");
  // Both markers are created over the button, so the second hand is moved away from where the tap
  // lands.
  colour->SetLocalPosition({-300, 0, 0});
  EXPECT_TRUE(cloth->IsActive());
  EXPECT_FALSE(colour->IsActive());

  Tap(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(cloth->IsActive());
  EXPECT_TRUE(colour->IsActive());
  // The save holds the new position in the chain as well as a flag for the step reached.
  EXPECT_EQ(ReadSave()["GuideIndex"], 1);
  EXPECT_EQ(ReadSave()["GuideIndex1"], true);

  guide->StartGuide();
  // Starting the guide again does not rewind it: the Cloth step is over, so a new marker for it
  // stays hidden.
  EXPECT_FALSE(Marker("NextLevel", R"({"GuideStep": "Cloth"})")->IsActive());
  EXPECT_EQ(guide->GetGuideIndex(), 1);
}

TEST_F(GuideTest, SubStepsShowAndFinishAMarker) {
  guide->StartGuide();
  // The sub-step is set before the markers are built, as they are checked right after creation.
  Get<StepManager>()->SetStepSubType(StepSubType::Cloth, /*nocallback=*/true);
  EXPECT_TRUE(Marker("Now", R"({"GuideStep": "Cloth", "StepSubType": "Cloth"})")->IsActive());
  EXPECT_FALSE(Marker("Later", R"({"GuideStep": "Cloth", "StepSubType": "Color"})")->IsActive());
  EXPECT_FALSE(guide->GetGuideFinished(GuideStep::Cloth));
  // "FStepSubType" names the sub-step that ends the marker. As it is the current one, building the
  // marker hides it and finishes the Cloth step, so this case has to come last.
  EXPECT_FALSE(Marker("Past", R"({"GuideStep": "Cloth", "FStepSubType": "Cloth"})")->IsActive());
  EXPECT_TRUE(guide->GetGuideFinished(GuideStep::Cloth));
}

TEST_F(GuideTest, TheSpotlightClosesInAndLetsOnlyItsTargetBeTouched) {
  Node* other = button->Clone(button->Parent());
  other->SetLocalPosition({-200, 0, 0});
  other->Get<engine::Button>()->onClick.Add([] { ADD_FAILURE(); });
  Node* overlay = Build(R"({"layer": "UI", "rect": {"size": [720, 1280]},
      "components": {"EventPermeate": {}, "GuideMask": {}},
      "children": [{"name": "Shade", "rect": {"size": [720, 1280]},
                    "components": {"Image": {"Material": {"Shader": "Spotlight"}}}}]})");
  auto* mask = overlay->Get<GuideMask>();
  const auto material = overlay->At<engine::Image>("Shade")->material;
  int touches = 0;
  mask->clickAction.Add([&] { ++touches; });
  mask->SetTarget(button->Get<engine::Image>());
  mask->ToTarget();
  // The radius starts at the distance from the middle of the 720 by 1280 overlay to its corner:
  // sqrt(360² + 640²) = 734.3.
  EXPECT_NEAR(material->GetFloat("_Silder"), 734.3, 0.1);
  Wait(3);
  // It ends at half the diagonal of the 120 by 160 button: sqrt(60² + 80²) = 100. The centre has
  // the button's height of 200.
  EXPECT_NEAR(material->GetFloat("_Silder"), 100, 0.1);
  EXPECT_NEAR(material->GetVector("_Center").y, 200, 0.1);

  Tap(other);
  EXPECT_EQ(touches, 0);
  Tap(button);
  // A single tap on the target runs clickAction four times, and the button beneath still gets its
  // click.
  EXPECT_EQ(touches, 4);
  EXPECT_GT(clicks, 0);
  Wait(0.25f);
  EXPECT_FALSE(overlay->At("Shade")->IsActive());
}
