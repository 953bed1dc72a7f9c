/*
 * Draws small scenes through the real renderer and checks single pixels of the captured picture,
 * or rays cast into the same scene. Squares come from the Stage fixture, while sketches hand a
 * lambda straight to the draw list. Positions are given in world units and turned into pixels by
 * the fixture, so expected colours can be worked out from where the shapes lie. Captures follow
 * the scene as it stands, which lets a test change something and capture again.
 */
#include <chrono>
#include <thread>

#include "engine/base/Png.h"
#include "engine/render/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Drawing = Stage;

struct Sketch : Drawable {
  void Draw(DrawList& list) override { draw(list); }
  std::function<void(DrawList&)> draw;
};

// The lambdas often capture a test's locals by reference, so nothing may be drawn once the test
// body has returned.
void AddSketch(std::function<void(DrawList&)> draw) {
  Node::Create("Sketch")->Add<Sketch>()->draw = std::move(draw);
}

// Covers the whole view of the main camera, with v growing upwards: a texel at (u, v) of the
// picture shows at world (10u - 5, 10v - 5).
void FillView(DrawList& list, const DrawStyle& style) {
  const Vertex corners[] = {
      {{-5, -5, 0}, {0, 0}}, {{5, -5, 0}, {1, 0}}, {{5, 5, 0}, {1, 1}}, {{-5, 5, 0}, {0, 1}}};
  list.AddQuads(corners, style);
}

TEST_F(Drawing, NearerThingsHideFartherOnesWhateverTheirOrderInTheTree) {
  // The camera looks along +z, so this blue is nearer than the green added after it. Blended last,
  // it gives 128 blue over 127 green; drawn in tree order, the green would cover part of it.
  AddSquare({2, 0, -2}, 2, {0, 0, 255, 128}, Blend::Alpha);
  AddSquare({2, 0, -1}, 2, kGreen, Blend::Alpha);
  AddSquare({-2, 0, 0}, 2, kRed);
  AddSquare({-2, 0, 1}, 3, kGreen);
  AddSquare({-2, 0, 2}, 4, kBlue, Blend::Alpha);
  // A backdrop stays behind everything even though this one is the nearest to the camera.
  AddSquare({0, 0, -9}, 10, kWhite)->materials[0]->shader = Shader::Backdrop;
  AddSquare({0, 3, 0}, 2, kRed)->GetNode()->SetLocalEuler({0, 180, 0});
  AddSquare({0, -3, 0}, 2, kRed)->GetNode()->SetLocalScale({-2, 2, 1});

  const Bitmap screen = CaptureScreen();
  EXPECT_THAT(At(screen, {2, 0}), IsNear(Color32{0, 127, 128, 255}));
  EXPECT_EQ(At(screen, {-2, 0}), kRed);
  // The red square spans x from -3 to -1, the green one -3.5 to -0.5 and the blue one -4 to 0, so
  // each sample lands on the strip that only the next square behind still fills.
  EXPECT_EQ(At(screen, {-3.2, 0}), kGreen);
  EXPECT_EQ(At(screen, {-3.8, 0}), kBlue);
  EXPECT_EQ(At(screen, {0, 3}), kWhite) << "the back of a one-sided mesh";
  EXPECT_EQ(At(screen, {0.5, -3}), kRed) << "a mirrored mesh keeps its front";
}

TEST_F(Drawing, CamerasDrawTheirLayersInOrderOfDepth) {
  AddSquare({0, 0, 0}, 4, kRed);
  AddSquare({0, 0, 5}, 2, kGreen)->GetNode()->SetLayer(kUiLayer);
  camera->cullingMask = LayerMask::Only(kDefaultLayer);
  Camera* overlay = camera->GetNode()->Clone()->Get<Camera>();
  overlay->cullingMask = LayerMask::Only(kUiLayer);
  overlay->clearColor.reset();

  // The green square is farther away than the red one, so it can win only because its camera draws
  // later. With depth -1 the main camera comes second and covers it.
  overlay->depth = 1;
  EXPECT_EQ(At(CaptureScreen(), {0, 0}), kGreen);
  overlay->depth = -1;
  EXPECT_EQ(At(CaptureScreen(), {0, 0}), kRed);

  const Bitmap photo = overlay->Capture({kSide, kSide});
  EXPECT_EQ(At(photo, {0, 0}), kGreen);
  // With no clear colour, whatever the overlay leaves undrawn stays fully transparent in its own
  // capture.
  EXPECT_EQ(At(photo, {1.5, 0}).a, 0);
  const IVec2 corner(kSide / 2, kSide / 4), part(kSide / 2, kSide / 3);
  EXPECT_EQ(overlay->Capture({kSide, kSide}, corner, part), photo.Cropped(corner, part));
}

TEST_F(Drawing, TexturesStandUprightAndShowLaterEdits) {
  Bitmap pixels(20, 20, kRed);
  // Row 0 is the bottom row, so drawing at (0, 10) fills the upper left quarter.
  pixels.Draw(Bitmap(10, 10, kGreen), 0, 10);
  const TexturePtr texture = Texture::Create(pixels);
  AddSketch([&](DrawList& list) { FillView(list, {texture}); });
  EXPECT_EQ(At(CaptureScreen(), {-3, 3}), kGreen);

  // The region runs from texel (12, 2) to (18, 8), just what is drawn here. At half a unit per
  // texel that is x from 1 to 4 and y from -4 to -1.
  texture->Edit({{12, 2}, {18, 8}}).Draw(Bitmap(6, 6, kBlue), 12, 2);
  const Bitmap screen = CaptureScreen();
  EXPECT_EQ(At(screen, {2.5, -2.5}), kBlue);
  EXPECT_EQ(At(screen, {2.5, 2.5}), kRed);

  // The new pixels have another size and transparency, so the same texture must take both on.
  // Half-transparent white over black gives 128.
  texture->SetPixels(Bitmap(3, 5, {255, 255, 255, 128}));
  EXPECT_THAT(At(CaptureScreen(), {0, 0}), IsNear(Color32{128, 128, 128, 255}));
}

TEST_F(Drawing, TexelsDecodedAheadForAHeldCopyAreLetGo) {
  Bitmap pixels(1024, 1024, kRed);
  pixels.Draw(Bitmap(512, 512, kGreen), 0, 512);
  data.Write("Backdrop.png", EncodePng(pixels));
  const TexturePtr texture = Texture::CreateLazy(data.Path() / "Backdrop.png", pixels.Size());
  AddSketch([&](DrawList& list) { FillView(list, {texture}); });
  EXPECT_EQ(At(CaptureScreen(), {-3, 3}), kGreen);
  EXPECT_FALSE(texture->HoldsTexels());

  // As when a screen that shows it opens again.
  texture->DecodeAhead();
  EXPECT_TRUE(texture->HoldsTexels());
  // Letting go may take several frames, so the loop waits up to 200 of them, at least 5 ms apart,
  // and the picture must stay right in each.
  for (int frame = 0; frame < 200 && texture->HoldsTexels(); ++frame) {
    EXPECT_EQ(At(CaptureScreen(), {-3, 3}), kGreen);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(texture->HoldsTexels());
}

TEST_F(Drawing, ClipsNestAndCutMeshesToo) {
  const MaterialPtr white = Material::Create();
  AddSketch([&](DrawList& list) {
    list.PushClip({{-2, -2}, {4, 4}}, Mat4(1));
    // A clip is given by its corner and size. The first covers -2 to 2 both ways and this one x
    // from 0 to 9, which leaves x from 0 to 2 and y from -2 to 2.
    list.PushClip({{0, -9}, {9, 18}}, Mat4(1));
    list.AddMesh(Mesh::Quad(), white, Compose(Vec3(0), kNoRotation, Vec3(10)));
    list.PopClip();
    list.PopClip();
  });
  const Bitmap screen = CaptureScreen();
  EXPECT_EQ(At(screen, {1.9, 1.9}), kWhite);
  for (Vec2 outside : {Vec2(-0.1, 0), Vec2(2.1, 0), Vec2(1, 2.1)}) {
    EXPECT_EQ(At(screen, outside), kBlack);
  }
}

TEST_F(Drawing, SpotlightLeavesItsCircleClear) {
  const MaterialPtr spotlight = Material::Create(Shader::Spotlight, Blend::Alpha);
  spotlight->SetVector("_Center", {-300, 200, 0, 0});
  spotlight->SetFloat("_Silder", 100);
  AddSketch([&](DrawList& list) {
    const Vertex corners[] = {
        {{-500, -500, 0}}, {{500, -500, 0}}, {{500, 500, 0}}, {{-500, 500, 0}}};
    // Centre and radius are in the units of the corners. Scaled by 0.01 the circle sits at (-3, 2)
    // with radius 1, so the samples are 0.9 and 1.2 away from its centre.
    list.AddQuads(corners, {.material = spotlight}, Compose(Vec3(0), kNoRotation, Vec3(0.01f)));
  });
  const Bitmap screen = CaptureScreen();
  EXPECT_EQ(At(screen, {-2.1, 2}), kBlack);
  EXPECT_EQ(At(screen, {-1.8, 2}), kWhite);
}

TEST_F(Drawing, ATargetShowsItsCamerasPictureWithItsTransparency) {
  Camera* portrait = camera->GetNode()->Clone()->Get<Camera>();
  // A hundred units aside, neither camera sees the other's subject. The sitter is at (2, 2) from
  // this camera and so shows at (2, 2) in the main view.
  portrait->GetNode()->SetLocalPosition({100, 0, -20});
  portrait->clearColor.reset();
  portrait->target = Texture::CreateTarget({64, 64});
  Renderer* sitter = AddSquare({102, 2, 0}, 2, {255, 0, 0, 128}, Blend::Alpha);
  camera->clearColor = Color::From(kBlue);
  AddSketch([&](DrawList& list) { FillView(list, {portrait->target}); });

  // Alpha must count once: 128 red over 127 blue. Applied again when the target is drawn, it would
  // leave only about 64 red.
  EXPECT_THAT(At(CaptureScreen(), {2, 2}), IsNear(Color32{128, 0, 127, 255}));
  sitter->GetNode()->SetActive(false);
  // The target has to be emptied for each picture, or the hidden sitter would linger in it.
  EXPECT_EQ(At(CaptureScreen(), {2, 2}), kBlue);
}

TEST_F(Drawing, PicturesHaveSmoothEdges) {
  AddSquare({0, 0, 0}, 4, kWhite)->GetNode()->SetLocalEuler({0, 0, 20});
  const Bitmap screen = CaptureScreen();
  // Values other than 0 and 255 occur only on blended edges. The outline is about 4 * 80 = 320
  // pixels long, so 100 leaves ample room.
  EXPECT_GT(std::ranges::count_if(screen.Pixels(), [](Color32 c) { return c.r % 255 != 0; }), 100);
}

TEST_F(Drawing, ASkinnedMeshIsDrawnBakedAndHitWhereItsBonesPutIt) {
  auto* skin = AddSquare<SkinnedMeshRenderer>({0, 0, 0}, 1, kRed);
  Mesh mesh = *Mesh::Quad();
  mesh.bindPoses = {Mat4(1), Compose({0, -1, 0}, kNoRotation, Vec3(1))};
  // The upper corners follow the second bone. Its bind pose takes 1 off and the bone adds 4, so
  // they move from 0.5 to 3.5 while the lower ones stay at -0.5.
  for (MeshVertex& vertex : mesh.vertices) vertex.joints[0] = vertex.position.y > 0;
  skin->mesh = Mesh::Share(mesh);
  Node* top = Node::Create("Top");
  skin->bones = {Node::Create("Bottom"), top};
  top->SetLocalPosition({0, 4, 0});

  const Bitmap screen = CaptureScreen();
  EXPECT_EQ(At(screen, {0, 3.4}), kRed);
  EXPECT_EQ(At(screen, {0, 3.6}), kBlack);

  // The bones alone place the skin, so moving its node must not move the surface. The baked mesh
  // has to make up for the 7 units, or the ray would miss the collider.
  skin->GetNode()->SetLocalPosition({7, 0, 0});
  skin->GetNode()->Add<MeshCollider>()->mesh = skin->BakeMesh();
  const auto hit = Raycast(camera->ScreenRay(PixelOf({0.25, 2.5})));
  ASSERT_TRUE(hit);
  // x = 0.25 gives u = 0.25 + 0.5, and y = 2.5 gives v = (2.5 + 0.5) / 4, both 0.75.
  EXPECT_LT(glm::distance(hit->uv, Vec2(0.75)), 1e-3);
}

TEST_F(Drawing, TheFigureStandsUprightAndFacesTheViewer) {
  Node* figure = Node::Create("Figure");
  Model::Load("characters/Player_1")->Instantiate(*figure);
  figure->SetLocalPosition({0, -4.5, 0});
  const Color32 cheek = At(CaptureScreen(), {0, 3.5});
  figure->SetLocalEuler({0, 180, 0});
  const Color32 hair = At(CaptureScreen(), {0, 3.5});
  EXPECT_GT(cheek.r, 200);
  // The lower bound rules out the black background, which a missing or misplaced head would show.
  EXPECT_THAT(hair.r, testing::AllOf(testing::Gt(10), testing::Lt(170)));
}

TEST_F(Drawing, ConversionsAgreeWithThePictureInBothProjections) {
  const Vec3 point(3, -2, 1);
  AddSquare(point, 0.5, kRed);
  camera->GetNode()->SetLocalEuler({4, 7, 10});
  for (bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 onScreen = camera->WorldToScreen(point);
    EXPECT_EQ(CaptureScreen().At(onScreen.x, onScreen.y), kRed);
    // The z that WorldToScreen returns carries the depth that ScreenToWorld needs to find the way
    // back.
    EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 1e-3);
    const Ray ray = camera->ScreenRay(onScreen);
    // This holds only if the ray's direction has unit length and, in the orthographic view, its
    // origin is shifted to the pixel.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-2);
  }
}

TEST_F(Drawing, ARayHitsTheNearestRunningColliderOnItsLayers) {
  const auto addBox = [](float z, int layer) {
    Node* box = MeshRenderer::CreateCube();
    box->SetLocalPosition({0, 0, z});
    box->SetLayer(layer);
    return box;
  };
  Node* far = addBox(5, kUiLayer);
  Node* near = addBox(2, kDefaultLayer);
  addBox(-3, kDefaultLayer);
  addBox(1, kDefaultLayer)->SetActive(false);
  near->SetLocalScale({4, 1, 1});

  const auto hit = Raycast(Ray{});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->node, near);
  // The default ray starts at the origin and runs along +z. The box is one unit deep, so its front
  // face is at 2 - 0.5; the box behind the ray and the inactive one in front don't count.
  EXPECT_FLOAT_EQ(hit->distance, 1.5);
  EXPECT_LT(glm::distance(hit->normal, Vec3(0, 0, -1)), 1e-5);
  EXPECT_EQ(Raycast(Ray{}, LayerMask::Only(kUiLayer))->node, far);
  // The front of the far box is at 4.5, beyond the reach of 4.
  EXPECT_FALSE(Raycast(Ray{}, LayerMask::Only(kUiLayer), 4));
  // Scaled by 4, the near box spans x from -2 to 2.
  EXPECT_TRUE(Raycast(Ray{{1.9, 0, 0}}));
  EXPECT_FALSE(Raycast(Ray{{2.1, 0, 0}}));
}

}  // namespace
}  // namespace engine
