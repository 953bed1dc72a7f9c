/*
 * Lays paint on flat cloth and on a skirt model, then reads back texels, captures and the undo
 * history. A swipe gives touch events to Input, and a step of the application lets the
 * ScreenEmitter pass them as hits to the DecalPainter on its node, which changes the
 * PaintableTextures it meets. Stamps go through a NearbyEmitter instead, and the checksum test
 * calls the painter directly. The undo history is reached through one shared object, so a test
 * that counts steps depends on the strokes before it.
 */
#include "engine/input/Input.h"
#include "engine/painting/DecalPainter.h"
#include "engine/painting/Materials.h"
#include "engine/painting/NearbyEmitter.h"
#include "engine/painting/PaintHistory.h"
#include "engine/painting/PaintView.h"
#include "engine/painting/Paintable.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/painting/ScreenEmitter.h"
#include "engine/render/Images.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

/// Red on the left and blue on the right.
TexturePtr Halves(int side) {
  Bitmap pixels(side, side, kRed);
  pixels.Draw(Bitmap(side / 2, side, kBlue), side / 2, 0);
  return Texture::Create(pixels);
}

class Painting : public Stage {
 protected:
  Painting() {
    brush->radius = 0.5f;
    brush->color = Color::From(kRed);
  }

  // All three components go on the node that has the renderer, so a test can get from the returned
  // texture to the Paintable beside it.
  static PaintableTexture* MakePaintable(Node* node) {
    node->Add<MaterialCloner>();
    node->Add<Paintable>()->Activate();
    return node->Add<PaintableTexture>();
  }

  void Step() { application.Step(1.f / 60); }

  /// The whole way lies within one frame.
  void Swipe(Vec2 from, Vec2 to) {
    // No move is sent in between: the second step alone must paint from one end to the other, and
    // the lift ends the stroke.
    Input::Get().PressFinger(0, PixelOf(from));
    Step();
    Input::Get().LiftFinger(0, PixelOf(to));
    Step();
  }

  // The picture reaches 1 unit each way from `place`. The emitter previews it on each step unless
  // `preview` is off, and ManuallyHitNow makes it lasting.
  NearbyEmitter* AddStamp(Vec2 place) {
    Node* node = Node::Create("Stamp");
    node->SetLocalPosition({place, 0});
    node->Add<DecalPainter>()->radius = 1;
    node->Get<DecalPainter>()->texture = Halves(64);
    return node->Add<NearbyEmitter>();
  }

  PaintHistory& history = PaintHistory::Get();
  ScreenEmitter* finger = Node::Create("Finger")->Add<ScreenEmitter>();
  // Declared after `finger`, whose node it joins; members are initialized in the order of their
  // declaration.
  DecalPainter* brush = finger->GetNode()->Add<DecalPainter>();
};

/// One white surface from -4 to 4.
class FlatPainting : public Painting {
 protected:
  const Bitmap& Texels() { return cloth->Current()->Pixels(); }
  // 8 units over 512 texels make 64 to a unit, so (-2, 0) is texel (128, 256). A coordinate of 4
  // would already lie outside.
  Color32 TexelAt(Vec2 world) { return Texels().At((world.x + 4) * 64, (world.y + 4) * 64); }

  PaintableTexture* cloth = MakePaintable(AddSquare({0, 0, 0}, 8, kWhite)->GetNode());
};

TEST_F(FlatPainting, AStrokeWithinOneFrameIsSoftAndHasNoGaps) {
  Swipe({-4.5, 1}, {4.5, 1});
  // Steps of one texel, so that even a gap one texel wide is found.
  for (float x = -4; x < 4; x += 1.f / 64) ASSERT_THAT(TexelAt({x, 1}), IsNear(kRed)) << x;
  // The stroke's edge lies at 1.5: 1.44 falls in its soft rim, 1.52 just beyond it.
  EXPECT_THAT(TexelAt({0, 1.44}).g, testing::AllOf(testing::Gt(40), testing::Lt(230)));
  EXPECT_EQ(TexelAt({0, 1.52}), kWhite);
  EXPECT_THAT(At(CaptureScreen(), {2, 1}), IsNear(kRed));
}

TEST_F(FlatPainting, PaintKeepsToTheMaskAndDyesTheFabric) {
  Bitmap fabric(512, 512, kWhite);
  // Columns 124 to 131 are a grey strip around x = -2. Red paint multiplied by its 128 gives 128,
  // where plain covering would give 255.
  fabric.Draw(Bitmap(8, 512, {128, 128, 128, 255}), 124, 0);
  // This texel is (-3, 0) in the world; paint must leave its alpha alone.
  fabric.At(64, 256).a = 77;
  cloth->Replace(Texture::Create(fabric));
  cloth->SetMask(Halves(512));
  Swipe({-4, 0}, {4, 0});
  // Column 255 is the last that the mask's red half lets paint onto, and column 256, at x = 0, the
  // first that it keeps bare.
  EXPECT_THAT(TexelAt({-0.01, 0}), IsNear(kRed));
  EXPECT_EQ(TexelAt({0, 0}), kWhite);
  EXPECT_THAT(TexelAt({-2, 0}), IsNear(Color32{128, 0, 0, 255})) << "the seam";
  EXPECT_EQ(TexelAt({-3, 0}).a, 77);
}

TEST_F(FlatPainting, PaintCarriedOverToANewTextureGoesOnOverTheSameFabric) {
  Bitmap fabric(512, 512, kWhite);
  fabric.Draw(Bitmap(8, 512, {128, 128, 128, 255}), 124, 0);
  cloth->Replace(Texture::Create(fabric));
  Swipe({-4, 1}, {4, 1});
  const TexturePtr painting = cloth->Current();

  cloth->Replace(Texture::Create(fabric), Color::White(), painting);
  EXPECT_NE(cloth->Current(), painting);
  EXPECT_THAT(TexelAt({1, 1}), IsNear(kRed));
  brush->color = Color::From(kBlue);
  Swipe({-4, 1}, {4, 1});
  // Blue dyes the white fabric. Had the red paint been taken for the fabric, blue over it would
  // come out black.
  EXPECT_THAT(TexelAt({1, 1}), IsNear(kBlue));
  EXPECT_THAT(TexelAt({-2, 1}), IsNear(Color32{0, 0, 128, 255})) << "the seam";
  EXPECT_THAT(painting->Pixels().At(320, 320), IsNear(kRed)) << "the old texture keeps its paint";
}

TEST_F(FlatPainting, APatternStaysPutFromStrokeToStroke) {
  brush->blend = {PaintBlend::Mode::ReplaceCustom, {}, Halves(128)};
  Swipe({-3, 1}, {3, 1});
  // Another start, direction and length: a pattern that began with the stroke would no longer
  // change colour at x = 0.
  Swipe({1.3, -2}, {-1, -2});
  for (float y : {1, -2}) {
    EXPECT_THAT(TexelAt({-0.1, y}), IsNear(kRed));
    EXPECT_THAT(TexelAt({0.1, y}), IsNear(kBlue));
  }
}

TEST_F(FlatPainting, GlitterRepeatsOverItsTransformAndLeavesTheClothBetween) {
  Bitmap fleck(8, 8);
  fleck.Draw(Bitmap(4, 8, kGreen), 0, 0);
  brush->color = {};
  brush->tileTexture = Texture::Create(fleck);
  brush->tileTransform = Node::Create("Tile");
  // The tile starts at 0.5 and is 2 wide, so green covers 0.5 to 1.5, the clear half 1.5 to 2.5,
  // and so on both ways.
  brush->tileTransform->SetLocalPosition({0.5, 0, 0});
  brush->tileTransform->SetLocalScale(Vec3(2));
  Swipe({-4, 0}, {4, 0});
  for (float x : {-3, -1, 1, 3}) EXPECT_THAT(TexelAt({x, 0}), IsNear(kGreen)) << x;
  for (float x : {-2, 0, 2}) EXPECT_EQ(TexelAt({x, 0}), kWhite) << x;
}

TEST_F(FlatPainting, AStampLandsExactlyAsPreviewedAndThePreviewLeavesNoTrace) {
  const Bitmap blank = Texels();
  NearbyEmitter* stamp = AddStamp({-2, -2});
  Step();
  // The preview at the first place must vanish as the stamp moves, or the comparison with `blank`
  // below fails.
  stamp->GetNode()->SetLocalPosition({1, 2, 0});
  stamp->GetNode()->SetLocalEuler({0, 0, 90});
  Step();
  const Bitmap preview = Texels();
  // Turned a quarter anticlockwise, the picture's left half points down: this point is 0.9 right
  // of and below the centre, which was 0.9 left and below before the turn.
  EXPECT_EQ(TexelAt({1.9, 1.1}), kRed);
  EXPECT_EQ(TexelAt({0.1, 2.9}), kBlue);
  EXPECT_EQ(TexelAt({2.1, 2}), kWhite);
  EXPECT_FALSE(history.CanUndo());
  stamp->SetEnabled(false);
  EXPECT_TRUE(Texels() == blank);

  stamp->SetEnabled(true);
  Step();
  // Disabling the stamp takes its preview away, so what is left to compare is the lasting hit
  // alone.
  stamp->ManuallyHitNow();
  stamp->SetEnabled(false);
  EXPECT_TRUE(Texels() == preview);
}

TEST_F(FlatPainting, AStampOfAPictureWithClearMarginsPaintsNothingThere) {
  // As a picked landscape picture comes: a band across the middle of its square.
  Bitmap band(64, 64);
  band.Draw(Bitmap(64, 32, kRed), 0, 16);
  NearbyEmitter* stamp = AddStamp({-2, -2});
  auto* painter = stamp->GetNode()->Get<DecalPainter>();
  // The picture is its own outline too, so its clear margins hold the paint back.
  painter->texture = painter->shape = Texture::Create(band);
  Step();
  stamp->ManuallyHitNow();
  stamp->SetEnabled(false);
  EXPECT_EQ(TexelAt({-2.9, -2}), kRed);
  EXPECT_EQ(TexelAt({-1.1, -1.6}), kRed);
  // The band fills the middle half of the square, from -2.5 to -1.5 in height; each of these
  // points lies above or below it.
  for (const Vec2 margin : {Vec2(-2, -2.9), Vec2(-2.9, -1.1), Vec2(-1.1, -2.6)}) {
    EXPECT_EQ(TexelAt(margin), kWhite) << margin.x << ", " << margin.y;
  }
}

TEST_F(FlatPainting, UndoAndRedoGoOneStrokeOrStampAtATimeThirtyDeep) {
  NearbyEmitter* stamp = AddStamp({0, 0});
  // A preview would show in the saved states, though it is no step.
  stamp->preview = false;
  brush->radius = 9;
  finger->interval = 100;
  std::vector<Bitmap> states{Texels()};
  for (int i = 0; i < 33; ++i) {
    // Green flips between 0 and 1 each time, so neighbouring states differ and none can pass for
    // the next.
    brush->color = {i / 40.f, float(i % 2), 0.5f};
    i % 16 == 15 ? stamp->ManuallyHitNow() : Swipe({-1, 0}, {1, 0});
    states.push_back(Texels());
  }
  history.EndStep();
  // The cloth is 512 by 512 texels of 4 bytes, 1 MiB, so thirty copies of it fit in 32 MiB.
  EXPECT_LE(history.Bytes(), 32u << 20);

  // 33 steps give states 0 to 33. Thirty undos lead from 33 back to 3, and thirty redos from there
  // to 33 again.
  for (int i = 32; i > 2; --i) {
    history.UndoAll();
    ASSERT_TRUE(Texels() == states[i]) << i;
  }
  for (int i = 4; i <= 33; ++i) {
    history.RedoAll();
    ASSERT_TRUE(Texels() == states[i]) << i;
  }
  EXPECT_FALSE(history.CanRedo());
}

TEST_F(FlatPainting, OnlyAStrokeThatChangesSomethingIsAStepAndItCostsOnlyThat) {
  cloth->SetMask(Halves(512));
  std::vector<bool> couldUndo;
  history.StoreAllStatesCallback.Add([&] { couldUndo.push_back(history.CanUndo()); });
  Swipe({-2, 0}, {-2, 0});
  // The callback runs twice for the stroke, first with nothing to undo and then with the finished
  // step in place.
  EXPECT_THAT(couldUndo, testing::ElementsAre(false, true));
  history.UndoAll();
  // Nine squares of 32 by 32 texels at 4 bytes are 36,864 bytes. The dab is 64 texels across and
  // so touches at most three such squares each way.
  EXPECT_LE(history.Bytes(), 9u * 32 * 32 * 4);

  // The mask keeps this side bare, so the stroke changes nothing: it must neither add a step nor
  // drop the one that can be redone.
  Swipe({2, -3}, {2, 3});
  EXPECT_FALSE(history.CanUndo());
  EXPECT_TRUE(history.CanRedo());
  Swipe({-2, 2}, {-2, 2});
  EXPECT_FALSE(history.CanRedo());

  history.ClearAllStates();
  finger->storeStates = false;
  Swipe({-2, -2}, {-2, -2});
  EXPECT_FALSE(history.CanUndo());
  EXPECT_NE(TexelAt({-2, -2}), kWhite);
}

TEST_F(FlatPainting, NoPaintForWhatIsOffOutOfViewOrOfAnotherGroupOrFromTwoFingers) {
  Node* node = cloth->GetNode();
  const auto paints = [&] {
    // Paint from an earlier call would otherwise count as this one's.
    cloth->Clear();
    Swipe({0, 0}, {3, 0});
    return TexelAt({2, 0}) != kWhite;
  };
  node->Get<Paintable>()->SetEnabled(false);
  EXPECT_FALSE(paints());
  node->Get<Paintable>()->SetEnabled(true);
  cloth->group = 1;
  EXPECT_FALSE(paints());
  cloth->group = 0;

  Node* viewport = Node::Create("Viewport");
  viewport->AddRect()->SetSize({8, 8});
  viewport->Add<RectMask>();
  // Moved 8 to the left, the mask does not reach the point at x = 2 that `paints` looks at.
  viewport->SetLocalPosition({-8, 0, 0});
  node->SetParent(viewport);
  EXPECT_FALSE(paints());
  node->SetParent(nullptr);
  EXPECT_TRUE(paints());

  // This finger is never lifted, so every later swipe would have a second finger beside it; the
  // check has to come last.
  Input::Get().PressFinger(1, {0, 0});
  EXPECT_FALSE(paints());
}

TEST_F(FlatPainting, TheViewListsSurfacesInTheScenesOrderWhicheverStartedRunningFirst) {
  PaintableTexture* behind = MakePaintable(AddSquare({0, 0, -1}, 8, kWhite)->GetNode());
  const auto listed = [&] {
    std::vector<PaintableTexture*> textures;
    // Made anew on each call, as the scene changes between them.
    const PaintView view(kNoRotation, LayerMask{});
    for (const auto& surface : view.Surfaces()) {
      textures.push_back(surface.textures.at(0));
    }
    return textures;
  };
  EXPECT_EQ(listed(), (std::vector{cloth, behind}));
  // Moved to the front among its siblings, the square that was made later is listed first.
  behind->GetNode()->SetSiblingIndex(0);
  EXPECT_EQ(listed(), (std::vector{behind, cloth}));
  behind->GetNode()->SetActive(false);
  EXPECT_EQ(listed(), (std::vector{cloth}));
  // Running again, it keeps its place.
  behind->GetNode()->SetActive(true);
  EXPECT_EQ(listed(), (std::vector{behind, cloth}));
}

TEST_F(FlatPainting, TexelsThatTwoTrianglesShowTakeTheDabFromEach) {
  // Partly clear paint lets a second dab show: in the middle, one goes 0.4 of the way to the
  // colour and two go 0.64. Opaque paint would look the same there after either.
  brush->opacity = 0.4f;
  const auto dabs = [&](int count) {
    cloth->Clear();
    for (int i = 0; i < count; ++i) Swipe({0.3, 0.2}, {0.3, 0.2});
    return Texels();
  };
  const Bitmap twice = dabs(2);
  // The square's two triangles twice over, on the very same texels.
  Mesh doubled = *Mesh::Quad();
  // A copy, since a vector must not insert a range of its own elements: growing would invalidate
  // the iterators.
  const std::vector<uint32_t> corners = doubled.indices;
  doubled.indices.insert(doubled.indices.end(), corners.begin(), corners.end());
  cloth->GetNode()->Get<MeshRenderer>()->mesh = Mesh::Share(std::move(doubled));
  EXPECT_TRUE(dabs(1) == twice);
}

/// A real skirt, larger than life, with its hips near the middle of the screen.
class ModelPainting : public Painting {
 protected:
  ModelPainting() {
    // Comes before Dress, which looks up the panels among the nodes made here.
    Model::Load("pieces/Skirt_0")->Instantiate(*skirt);
    skirt->SetLocalScale(Vec3(2));
    skirt->SetLocalPosition({0, -9, 0});
    front = Dress("Main/Front", "Skirt_0_a");
    back = Dress("Main/Back", "Skirt_0_b");
  }

  PaintableTexture* Dress(const std::string& path, const std::string& picture) {
    PaintableTexture* panel = MakePaintable(skirt->At(path));
    // Without lighting, the captured colours depend on the texture alone, as the matchers' fixed
    // limits need.
    FindMaterial(panel->GetNode())->shader = Shader::Unlit;
    panel->Replace(FindTexture(picture + "_V"));
    panel->SetMask(FindTexture(picture + "_M"));
    return panel;
  }

  Node* skirt = Node::Create("Skirt");
  PaintableTexture* front;
  PaintableTexture* back;
};

// Looser than IsNear, because the fabric's own tones darken the paint.
MATCHER(IsDyedRed, "") { return arg.r > 120 && arg.g < 25; }

TEST_F(ModelPainting, PaintLandsUnderTheFingerAsPosedAndNotOnTheFarSide) {
  // Bends the skinned mesh out of its resting pose, so paint placed by the resting vertices would
  // miss the finger.
  skirt->At("Bip001/Pelvis")->SetLocalEuler({0, 10, 20});
  skirt->SetLocalEuler({0, 15, 0});
  const Bitmap bareBack = back->Current()->Pixels();
  Swipe({0.2, -1.2}, {0.2, -0.6});
  const Bitmap screen = CaptureScreen();
  EXPECT_THAT(At(screen, {0.2, -0.9}), IsDyedRed());
  // The stroke spans x from -0.3 to 0.7, so these two points lie just 0.1 outside it.
  EXPECT_GT(At(screen, {0.8, -0.9}).g, 150);
  EXPECT_GT(At(screen, {-0.4, -0.9}).g, 150);
  EXPECT_TRUE(back->Current()->Pixels() == bareBack);

  const Bitmap paintedFront = front->Current()->Pixels();
  skirt->SetLocalEuler({0, 180, 0});
  Swipe({0, -1.2}, {0, -0.6});
  EXPECT_THAT(At(CaptureScreen(), {0, -0.9}), IsDyedRed());
  EXPECT_TRUE(front->Current()->Pixels() == paintedFront);
  // Takes back the second stroke only, which was the one on the back.
  history.UndoAll();
  EXPECT_TRUE(back->Current()->Pixels() == bareBack);
}

TEST_F(ModelPainting, TheSideSeamShowsNoPaleLine) {
  const auto expectSolidAcrossSeam = [&] {
    skirt->SetLocalEuler({0, 90, 0});
    const Bitmap close = camera->Capture({1000, 1000});
    // Looks along 120 neighbouring pixels around the middle of the side view, where a single pale
    // one fails.
    for (int x = 440; x < 560; ++x) ASSERT_THAT(close.At(x, 420), IsDyedRed()) << x;
    while (history.CanUndo()) history.UndoAll();
  };
  skirt->SetLocalEuler({0, 90, 0});
  Swipe({-2, -0.8}, {2, -0.8});
  expectSolidAcrossSeam();

  // Front and back are each painted from their own side, so the seam gets its paint only at the
  // outline of either view.
  for (float turn : {0, 180}) {
    skirt->SetLocalEuler({0, turn, 0});
    Swipe({-4, -0.8}, {4, -0.8});
  }
  expectSolidAcrossSeam();
}

TEST_F(ModelPainting, ClothWellBehindOtherClothStaysBare) {
  const Bitmap bare = front->Current()->Pixels();
  MakePaintable(AddSquare({0, 0, -5}, 9, kWhite)->GetNode());
  Swipe({-3, -1}, {3, -1});
  // Shows that the stroke did land, on the square in front; otherwise a bare skirt would prove
  // nothing.
  EXPECT_TRUE(history.CanUndo());
  EXPECT_TRUE(front->Current()->Pixels() == bare);
}

TEST_F(ModelPainting, TexelsThatTwoTrianglesShowTakeTheDabFromEachInTurn) {
  // Enough of the figure that the dab's rows are shared out among threads.
  brush->radius = 1;
  brush->opacity = 0.4f;
  const auto dabs = [&](int count) {
    front->Clear();
    for (int i = 0; i < count; ++i) Swipe({0.2, -0.9}, {0.2, -0.9});
    return front->Current()->Pixels();
  };
  // No dabs at all: this only clears the panel.
  const Bitmap bare = dabs(0);
  const Bitmap twice = dabs(2);
  // If the dab missed the panel, the comparison at the end would hold without testing anything.
  ASSERT_FALSE(twice == bare);
  auto* renderer = front->GetNode()->Get<SkinnedMeshRenderer>();
  Mesh doubled = *renderer->mesh;
  const std::vector<uint32_t> corners = doubled.indices;
  doubled.indices.insert(doubled.indices.end(), corners.begin(), corners.end());
  renderer->mesh = Mesh::Share(std::move(doubled));
  EXPECT_TRUE(dabs(1) == twice);
}

/// FNV-1a over every channel of every texel of each.
uint64_t Checksum(std::initializer_list<PaintableTexture*> textures) {
  // Each byte is mixed in before the multiplication, which wraps at 64 bits, so the order of
  // textures, texels and channels counts as much as their values.
  uint64_t hash = 14695981039346656037u;
  for (PaintableTexture* texture : textures) {
    for (const Color32 texel : texture->Current()->Pixels().Pixels()) {
      for (const uint8_t channel : {texel.r, texel.g, texel.b, texel.a}) {
        hash = (hash ^ channel) * 1099511628211u;
      }
    }
  }
  return hash;
}

/// Pins what each kind of brush lays, to the byte, so that work on the painter's speed cannot
/// change the picture unnoticed. A change that is meant must say why and give the new sums.
TEST_F(ModelPainting, EveryKindOfBrushLaysExactlyWhatItAlwaysHas) {
  // Turned and tilted, so that rows cross the dab aslant and paint fades towards the side.
  skirt->At("Bip001/Pelvis")->SetLocalEuler({0, 10, 20});
  skirt->SetLocalEuler({0, 50, 0});
  // Above it, a flat panel facing the view, whose rows run straight along the dab's.
  PaintableTexture* panel = MakePaintable(AddSquare({0, 3.3f, 0}, 2.4f, kWhite)->GetNode());
  panel->Replace(FindTexture("Skirt_0_a_V"));
  panel->SetMask(FindTexture("Skirt_0_a_M"));
  const auto checksum = [&] { return Checksum({front, back, panel}); };

  Node* tiles = Node::Create("Tiles");
  tiles->SetLocalScale(Vec3(0.7f));
  Node* turnedTiles = Node::Create("TurnedTiles");
  turnedTiles->SetLocalPosition({0.3f, 0.1f, 0});
  turnedTiles->SetLocalEuler({0, 0, 30});
  turnedTiles->SetLocalScale(Vec3(1.3f));
  const Color colour{0.9f, 0.2f, 0.4f};
  const TexturePtr round = FindTexture("BrushRound");

  struct Case {
    const char* name;
    std::function<void(DecalPainter&)> load;
    uint64_t checksum;
  };
  const Case cases[] = {
      {"colour",
       [&](DecalPainter& p) {
         p.shape = round;
         p.color = colour;
         p.opacity = 0.7f;
       },
       0x72e7b939ac86668d},
      {"soft colour without an outline", [&](DecalPainter& p) { p.color = colour; },
       0x2bf164c9939f46f3},
      {"pattern",
       [&](DecalPainter& p) {
         p.shape = round;
         p.blend = {
             PaintBlend::Mode::ReplaceCustom, {0.8f, 1, 0.6f}, FindTexture("PatternBretonTex")};
       },
       0xb95f8a3d63a22b7b},
      {"pattern smaller than the cloth",
       [&](DecalPainter& p) {
         p.blend = {PaintBlend::Mode::ReplaceCustom, {}, Halves(128)};
         p.opacity = 0.6f;
       },
       0x14eadf6cae6779a6},
      {"stamp",
       [&](DecalPainter& p) {
         p.texture = FindTexture("StampDaisyTex");
         p.shape = FindTexture("White");
       },
       0x70557c4c9472a8b4},
      {"stamp outlined by itself",
       [&](DecalPainter& p) {
         p.texture = p.shape = FindTexture("StampDaisyTex");
         p.color = colour;
         p.opacity = 0.8f;
       },
       0x72778a19850daf65},
      {"glitter",
       [&](DecalPainter& p) {
         p.shape = round;
         p.tileTexture = FindTexture("GlitterGoldDustTex");
         p.tileTransform = tiles;
       },
       0x72498025cd922872},
      {"particle",
       [&](DecalPainter& p) {
         p.shape = round;
         p.color = colour;
         p.opacity = 0.5f;
         p.tileTexture = FindTexture("GlitterStardustTex");
         p.tileTransform = turnedTiles;
       },
       0xde8d6c29a857720b},
  };

  // A broad stroke and a fine one across it, as a stamp's ink picks its level by the dab's size,
  // then one over the panel.
  struct Line {
    float radius;
    Vec2 from;
    Vec2 to;
    int dabs;
  };
  constexpr Line kLines[] = {{0.6f, {-1.6f, -1.3f}, {1.6f, -0.5f}, 9},
                             {0.15f, {-1.4f, -0.6f}, {1.4f, -1.2f}, 15},
                             {0.3f, {-1.4f, 3}, {1.4f, 3.6f}, 11}};
  const uint64_t bare = checksum();
  for (const Case& brush : cases) {
    // A new painter for each case, so that no setting carries over from the one before.
    auto* painter = Node::Create("Painter")->Add<DecalPainter>();
    brush.load(*painter);
    for (const Line& line : kLines) {
      painter->radius = line.radius;
      const PaintView view(camera->GetNode()->Rotation(), LayerMask{});
      bool changed = false;
      for (int dab = 0; dab < line.dabs; ++dab) {
        // Both ends are included: 9 dabs divide the way into 8 parts, 0.4 apart in x on the first
        // line. A line needs at least two dabs, and the float keeps the division from rounding
        // down to 0.
        const Vec2 place = glm::mix(line.from, line.to, dab / (line.dabs - 1.f));
        // The painter is called without emitter or frames, so the places do not depend on timing.
        // `|=` calls it for every dab, where `||` would stop after the first that changes
        // something.
        changed |= painter->HandleHit({view, place, &history.OpenStep()});
      }
      ASSERT_TRUE(changed) << brush.name;
      // Each line is closed as a step of its own, so the undos and redos below count lines.
      history.NoteChange();
      history.EndStep();
    }
    const uint64_t painted = checksum();
    // On a mismatch the new sum is printed in hex, in the form that the table takes.
    EXPECT_EQ(painted, brush.checksum) << brush.name << std::hex << " 0x" << painted;

    for (size_t undo = 0; undo < std::size(kLines); ++undo) history.UndoAll();
    EXPECT_EQ(checksum(), bare) << brush.name;
    for (size_t redo = 0; redo < std::size(kLines); ++redo) history.RedoAll();
    EXPECT_EQ(checksum(), painted) << brush.name;
    // The undos come before the history is cleared, since without its states the cloth could not
    // get back to `bare` for the next case.
    for (size_t undo = 0; undo < std::size(kLines); ++undo) history.UndoAll();
    history.ClearAllStates();
    painter->GetNode()->Destroy();
  }
}

}  // namespace
}  // namespace engine
