/*
 * Holds the figure, its hair, its clips and its laces to limits on shape, motion and triangle
 * count. Some tests build parts straight from the content folder and measure or render them.
 * Others read GLB files through tinygltf, one written on the spot and the rest from the baked
 * assets. Small helpers reduce meshes, poses and files to numbers that can be compared with a
 * limit.
 */
#include "baker/models/figure/Figure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <map>

#include "baker/models/GltfWriter.h"
#include "baker/models/figure/Body.h"
#include "baker/models/figure/Head.h"
#include "baker/models/garments/Wardrobe.h"
#include "baker/models/laces/Lace.h"
#include "baker/models/preview/Preview.h"
#include "baker/models/shapes/Ornament.h"
#include "core/types/LaceType.h"
#include "support/Paths.h"

namespace baker {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::ThrowsMessage;

const Path kContent = SourceFolder() / "content";

template <class Item>
std::vector<std::string> Names(const std::vector<Item>& items) {
  std::vector<std::string> names;
  for (const Item& item : items) names.push_back(item.name);
  return names;
}

/// The most that any edge has grown, in metres.
float LargestStretch(const Mesh& rest, const Mesh& posed) {
  float largest = 0;
  // Index i stands for the edge to the next corner of its triangle, wrapping at the third: for i =
  // 5 the other end is 5 - 2 + 0 = 3. Both meshes must list their triangles in the same order.
  // Edges that shrink leave the result at 0.
  for (size_t i = 0; i < rest.indices.size(); ++i) {
    const auto length = [&](const Mesh& mesh) {
      return glm::distance(mesh.vertices[mesh.indices[i]].position,
                           mesh.vertices[mesh.indices[i - i % 3 + (i + 1) % 3]].position);
    };
    largest = std::max(largest, length(posed) - length(rest));
  }
  return largest;
}

// The largest angle, in degrees, between the same joint's rotations in two poses.
float LargestTurn(const Pose& a, const Pose& b) {
  float cosine = 1;
  for (int i = 0; i < kBoneCount; ++i) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle: .954 means about 35 degrees. Starting from 1 also
    // keeps a product rounded to just above 1 away from `acos`, which would give NaN.
    cosine = std::min(cosine, std::abs(glm::dot(a.joints[i].rotation, b.joints[i].rotation)));
  }
  return glm::degrees(2 * std::acos(cosine));
}

class FigureTest : public testing::Test {
 protected:
  const Figure figure{kContent / "models/figure"};
};

TEST_F(FigureTest, ClipsMoveSmoothlyOnTheFloorWithoutTearingTheSkin) {
  const Mesh body = figure.Parts({}).front().mesh;
  for (const Clip& clip : figure.Clips()) {
    // A looping clip must close on its own first frame. Any other must begin and end in the first
    // pose of Idle, so that it can follow and precede Idle without a jump.
    const Pose& start = clip.loop ? clip.frames.front() : figure.PoseAt("Idle", 0);
    EXPECT_LT(LargestTurn(start, clip.frames.front()), 1) << clip.name;
    EXPECT_LT(LargestTurn(start, clip.frames.back()), 1) << clip.name;
    for (size_t frame = 1; frame < clip.frames.size(); ++frame) {
      SCOPED_TRACE(clip.name + " frame " + std::to_string(frame));
      EXPECT_LT(LargestTurn(clip.frames[frame - 1], clip.frames[frame]), 35);
      // Joint turns are checked at each frame, the skinned mesh only at frames 4, 8, 12 and so on.
      if (frame % 4 != 0) continue;
      const Mesh posed = Posed(body, clip.frames[frame]);
      EXPECT_LT(LargestStretch(body, posed), .03f);
      // The floor is at height 0; feet may sink less than a centimetre into it.
      EXPECT_GT(posed.Extent().min.y, -.01f);
    }
  }
}

TEST_F(FigureTest, EveryHairStyleLeavesTheFaceFreeAndTheEyesBlink) {
  const View face{.size = {40, 32}, .centre = {0, 1.56f, 0}, .span = .084f};
  for (int style = 0; style < Figure::kHairStyles; ++style) {
    std::vector<Part> parts = figure.Parts({.hairStyle = style});
    size_t triangles = 0;
    for (const Part& part : parts) triangles += part.mesh.TriangleCount();
    EXPECT_LT(triangles, 17'500u) << "style " << style;

    const engine::Bitmap withHair = Render(parts, {}, face);
    // The same parts without hair, in the same pose and view, so any difference between the
    // pictures is the hair's doing.
    std::erase_if(parts, [](const Part& part) { return part.name.starts_with("Hair"); });
    const engine::Bitmap bald = Render(parts, {}, face);
    for (int y = 0; y < bald.Height(); ++y) {
      for (int x = 0; x < bald.Width(); ++x) {
        // Pixels that the bald head does not fully cover are background or outline, where hair may
        // show.
        if (bald.At(x, y).a < 255) continue;
        ASSERT_EQ(withHair.At(x, y), bald.At(x, y)) << "style " << style << " at " << x << "," << y;
      }
    }
  }

  const auto irisPixels = [&](float seconds) {
    const View head{.size = {100, 100}, .centre = {0, 1.6f, 0}, .span = .25f};
    const engine::Bitmap picture = Render(figure.Parts({}), figure.PoseAt("Idle", seconds), head);
    // Iris pixels are those clearly bluer than they are red.
    return std::ranges::count_if(picture.Pixels(), [](auto c) { return c.b > c.r + 40; });
  };
  // One second into Idle the eyes are open; at 1.4 seconds the lids must hide the iris completely.
  EXPECT_GT(irisPixels(1), 20);
  EXPECT_EQ(irisPixels(1.4f), 0);
}

TEST_F(FigureTest, ACharactersFileHoldsAllThatASkinTextCanChoose) {
  const TempFolder folder;
  const Path file = WriteGlb(folder / "Player.glb", figure.CharacterModel(2));
  tinygltf::Model model;
  std::string error, warning;
  ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&model, &error, &warning, file)) << error;

  EXPECT_THAT(Names(model.nodes),
              IsSupersetOf({"Bip001", "BodySkin", "HeadSkin", "EyeSkin", "Shoes", "Hair_5"}));
  EXPECT_THAT(Names(model.materials), IsSupersetOf({"Body2", "Head2", "Eye2", "Hair7"}));
  EXPECT_THAT(Names(model.animations), IsSupersetOf({"Idle", "Walk", "Happy", "Photo_1", "Photo_2",
                                                     "Photo_3", "Breathless", "Angry"}));
  // The mere presence of the key counts as hidden, whatever its value. One hair style must remain
  // visible.
  const auto hidden = [](const tinygltf::Node& node) { return node.extras.Has("active"); };
  EXPECT_EQ(std::ranges::count_if(model.nodes, hidden), Figure::kHairStyles - 1);
  const std::vector<std::string> pictures = Names(figure.Pictures());
  for (const tinygltf::Image& image : model.images) {
    // Compared without folder and extension, so each image must be one of the figure's own
    // pictures.
    EXPECT_THAT(pictures, testing::Contains(Path(image.uri).stem().string()));
  }
}

TEST(LacesTest, EveryLaceIsLightAndTouchesTheFigure) {
  constexpr float kHairDepth = .02f;
  const std::vector<Lace> laces = Lace::LoadAll(kContent);
  ASSERT_FALSE(laces.empty());
  for (const Lace& lace : laces) {
    // The smallest distance of any vertex to body or head, in metres. It starts far above the
    // limit, so a lace without vertices fails; a vertex below the surface counts as touching.
    float gap = 1;
    size_t triangles = 0;
    for (const Part& part : lace.Build().parts) {
      triangles += part.mesh.TriangleCount();
      for (const Vertex& vertex : part.mesh.vertices) {
        // High on the head a lace rests on the hair, not the skin: a vertex 2.5 cm off the head
        // there counts as .5 cm away and passes.
        const float hair = vertex.position.y > 1.66f ? kHairDepth : 0;
        gap = std::min(
            {gap, body::Whole(vertex.position), HeadShape().Distance(vertex.position) - hair});
      }
    }
    EXPECT_LT(gap, .008f) << lace.Name();
    EXPECT_LT(triangles, 2'000u) << lace.Name();
  }
}

/// Triangles of each drawn node of a baked model; hidden ones are the other hair styles.
std::map<std::string, size_t> TrianglesByNode(const Path& file) {
  tinygltf::Model model;
  std::string error, warning;
  EXPECT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&model, &error, &warning, file)) << error;
  std::map<std::string, size_t> triangles;
  for (const tinygltf::Node& node : model.nodes) {
    // Nodes without a mesh, such as bones, have index -1.
    if (node.mesh < 0) continue;
    for (const tinygltf::Primitive& primitive : model.meshes[node.mesh].primitives)
      if (primitive.indices >= 0)
        triangles[node.name] += model.accessors[primitive.indices].count / 3;
  }
  return triangles;
}

size_t Total(const std::map<std::string, size_t>& triangles) {
  size_t total = 0;
  for (const auto& entry : triangles) total += entry.second;
  return total;
}

TEST(LacesTest, TheHeaviestFigureDressedInEverySlotStaysWithinTheArtBudget) {
  const Path models = BakedAssets() / "Models";
  size_t figure = 0, shoes = 0;
  for (const Path& file : ListFiles(models / "characters", ".glb")) {
    std::map<std::string, size_t> parts = TrianglesByNode(file);
    size_t hair = 0;
    // A character shows one hair style at a time, so the heaviest is kept and all are taken out of
    // the sum. `erase` returns the next entry, which is why the loop head does not advance.
    for (auto it = parts.begin(); it != parts.end();) {
      if (!it->first.starts_with("Hair")) {
        ++it;
        continue;
      }
      hair = std::max(hair, it->second);
      it = parts.erase(it);
    }
    // Kept apart from the figure because footwear may replace them. The lookup adds an entry of 0
    // where a model has no shoes, and the next line removes it again.
    shoes = std::max(shoes, parts["Shoes"]);
    parts.erase("Shoes");
    // The maxima may come from different characters, which makes the sum an upper bound.
    figure = std::max(figure, Total(parts) + hair);
  }
  ASSERT_GT(figure, 0u);

  const garments::Wardrobe wardrobe(kContent);
  size_t design = 0;
  for (const garments::Design& each : wardrobe.Designs()) {
    size_t pieces = 0;
    for (const std::string& piece : each.pieces)
      pieces += Total(TrianglesByNode(models / "pieces" / (piece + ".glb")));
    // The pieces of one design are worn together and add up; only the heaviest design counts.
    design = std::max(design, pieces);
  }

  // One lace in each slot; footwear takes the place of the shoes.
  std::map<int, size_t> slots;
  for (const Yaml& row : Yaml::Load(kContent / "tables/LaceConfig.yaml").Items("all")) {
    const int slot = row["StepSubType"].As<int>();
    const Path file = models / "laces" / (row["PrefabName"].As<std::string>() + ".glb");
    // Laces of one slot exclude each other, so a slot costs as much as its heaviest lace. A new
    // slot starts at 0.
    slots[slot] = std::max(slots[slot], Total(TrianglesByNode(file)));
  }
  size_t& footwear = slots[static_cast<int>(LaceType::LaceM)];
  // With shoes of 900 triangles and footwear of 700 at most, the slot costs 900. The reference
  // writes the result back into the map for the sum below.
  footwear = std::max(footwear, shoes);
  size_t laces = 0;
  for (const auto& entry : slots) laces += entry.second;

  EXPECT_LE(figure + design + laces, 35'000u)
      << "figure " << figure << ", design " << design << ", laces " << laces;
}

TEST(LacesTest, MistakesAreRefusedWithTheirPlace) {
  const TempFolder folder;
  const Yaml motifs = Yaml::Load(folder.Write("motifs.yaml", "Knot: {use: Knot}"));
  for (const auto& [text, complaint] : {
           std::pair{"follows: Tail\nshapes: [{ball: 5}]", "lace.yaml:2: the body has no bone"},
           {"follows: Head\nshapes: [{bal: 5}]", "lace.yaml:3: unknown key"},
           {"follows: Head\nshapes: [{use: Knot}]", "motifs.yaml:1: a motif uses itself"},
           {"follows: Head\nshapes: [{ball: 5, trim: '#FFF'}]", "to take the tint"},
       }) {
    const Yaml lace = Yaml::Load(folder.Write("lace.yaml", std::string("colour: '#F00'\n") + text));
    EXPECT_THAT([&] { BuildOrnament(lace, motifs); },
                ThrowsMessage<ContentError>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace baker
