/*
 * Compiles small YAML screens against a widget file and checks the nodes that result, or the fault
 * that a mistake gives. Compile follows the whole route: it writes the screen, reads it, resolves
 * its widgets and compiles the node. The tests then build a Template from that JSON, either to
 * instantiate it or to ask for its fault.
 */
#include <gmock/gmock.h>

#include "baker/data/NodeCompiler.h"
#include "baker/data/Widgets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/Paths.h"

namespace baker {
namespace {

class TemplateBake : public testing::Test {
 protected:
  Json Compile(const std::string& yaml) {
    content.Write("widgets/Kit.yaml", R"(
$Wide: 200
Plate:
  params: {label: none, height: 50}
  size: [$Wide, $height]
  children:
    Face: {margin: [10, 0, 30, 0], children: {Label: {tag: "say ${label}"}}}
    Lock:
Loop: {use: Loop}
)");
    const Json source = ReadNode(Yaml::Load(content.Write("Screen.yaml", yaml)), content.Path());
    return CompileNode("Screen", Widgets(content.Path()).Resolve(source), false);
  }

  TempFolder content;
  engine::Scene scene;
};

TEST_F(TemplateBake, AWidgetTakesParametersAndWhatIsLaidOverIt) {
  // Three ways to change a widget's children: a path alters a node deep inside, false removes a
  // child, and #2 adds a second one of the same name. Face, minus Lock, plus the second Face makes
  // two.
  const Json compiled = Compile(R"(
use: Plate
with: {label: hello}
children:
  Face/Label: {active: false}
  Lock: false
  "Face#2": {anchor: top-right, pivot: top-right, size: 10}
)");
  const engine::Node* node = engine::Template(compiled).Instantiate();
  ASSERT_EQ(node->ChildCount(), 2);
  EXPECT_EQ(node->At("Face/Label")->Tag(), "say hello");
  EXPECT_FALSE(node->At("Face/Label")->IsActive());
  // Plate is 200 by 50 around the origin, so it starts at -100, -25. Margins of 10 on the left and
  // 30 on the right leave 160 from -90, and Label fills its parent.
  EXPECT_EQ(node->At("Face/Label")->GetRect()->WorldRect(), (engine::Rect{{-90, -25}, {160, 50}}));
  EXPECT_EQ(node->Child(1)->Name(), "Face");
  // The corner of Plate is at 100, 25; a square of 10 whose own corner sits there starts at 90,
  // 15.
  EXPECT_EQ(node->Child(1)->GetRect()->WorldRect(), (engine::Rect{{90, 15}, {10, 10}}));
}

TEST_F(TemplateBake, MistakesNameFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{use: Bowl}", "Screen.yaml:2: unknown widget"},
      {"{use: Plate, with: {lable: x}}", "Screen.yaml:2: \"Plate\" takes no lable"},
      {"{use: Loop}", "Kit.yaml:9: \"Loop\" uses itself"},
      {"{size: $Narrow}", "Screen.yaml:2: unknown parameter or constant $Narrow"},
      {"{anchor: middle}", "Screen.yaml:2: expected an anchor's name"},
      {"{sise: 3}", "Screen.yaml:2: unknown key"},
      {"{use: Plate, children: {Fase/Label: {}}}", "Screen.yaml:2: Screen(Clone)/A: expected"}};
  for (const auto& [child, expected] : cases) {
    std::string fault;
    // Some mistakes throw while compiling and others surface when the finished template is
    // examined; both ways end in the same text.
    try {
      fault =
          engine::Template(Compile("children:\n  A: " + std::string(child))).FindFault().value();
    } catch (const ContentError& error) {
      fault = error.what();
    }
    EXPECT_THAT(fault, testing::HasSubstr(expected));
  }
}

}  // namespace
}  // namespace baker
