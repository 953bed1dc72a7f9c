/*
 * Loads the body, shoes, heads, hair, shadow and clips once in the constructor, then assembles
 * parts and models from them through const methods. A look picks a character, a skin and a hair
 * style, while the body, shoe and shadow meshes are common to all. Parts gives what one look
 * draws, and CharacterModel extends it with the alternatives the game can switch to. Pictures has
 * to list each texture that those materials use, because the files are written from that list.
 */
#include "baker/models/figure/Figure.h"

#include <fmt/core.h>

#include <algorithm>
#include <future>

#include "baker/models/Stencil.h"
#include "baker/models/figure/Body.h"
#include "baker/models/figure/Hair.h"
#include "baker/models/figure/Head.h"
#include "baker/models/geometry/Surfaces.h"
#include "baker/models/rig/Stance.h"
#include "baker/models/shapes/Ornament.h"

namespace baker {
namespace {

// Fixing the length here is what makes each index below kSkins, kHairStyles or kHairColours valid
// later on.
std::vector<Yaml> Exactly(int count, const Yaml& list) {
  if (std::ssize(list.Items()) != count) list.Refuse(fmt::format("expected {} entries", count));
  return list.Items();
}

/// The stage is seen level, where a flat shadow would vanish. So this one is several faint discs
/// that lean through the floor, some of which face the viewer however the figure is turned.
Part ContactShadow(const Path& folder) {
  constexpr int kDiscs = 12;
  Mesh discs;
  for (int i = 0; i < kDiscs; ++i) {
    // The second angle advances by 30 degrees per disc, while the tilt stays at 17. Each disc is
    // centred on the origin, so it dips below the floor on one side and rises on the other.
    const glm::quat turn = Turn({17, 360.f * i / kDiscs, 0});
    discs.Append(Grid(
        1, 1, [&](float u, float v) { return turn * vec3((u - .5f) * .7f, 0, (v - .5f) * .28f); }));
  }
  const Picture blur = Stencil(folder / "shadow.svg").Draw("FigureShadow", 64, 64);
  return {"Shadow", discs, {"Shadow", Shader::Unlit, {}, blur, Alpha::Blend}};
}

}  // namespace

Figure::Figure(const Path& folder)
    : shadow_(ContactShadow(folder)),
      clips_(LoadClips(folder / "clips.yaml", folder / "stances.yaml")) {
  // The body is built on another thread while this one reads the cast and hair. If reading throws,
  // the future's destructor still waits for the task; if the task throws, get() rethrows it here.
  auto body = std::async(std::launch::async, body::BuildMesh);
  const Yaml cast = Yaml::Load(folder / "characters.yaml");
  cast.AllowOnly({"shoes", "characters"});
  shoes_ = BuildOrnament(cast["shoes"], cast).tinted;
  for (const Yaml& character : cast["characters"].Items()) {
    // The ID is worked out before the character is added, so the first in the file gets 1.
    // Reordering the file therefore renumbers the characters and their files.
    characters_.push_back(ReadCharacter(character, CharacterCount() + 1, folder));
  }
  ReadHair(folder);
  body_ = body.get();
}

Figure::Character Figure::ReadCharacter(const Yaml& yaml, int id, const Path& folder) {
  yaml.AllowOnly({"cheeks", "chin", "noseTip", "shoes", "paint", "skins"});
  // The file gives millimetres and the meshes use metres: 70 becomes .07.
  const HeadShape shape{yaml["cheeks"].As<vec3>() / 1000.f, yaml["chin"].As<vec3>() / 1000.f,
                        yaml["noseTip"].As<float>() / 1000};
  Character character{
      BuildHead(shape), BuildFaceDecals(shape), {}, yaml["shoes"].As<engine::Color>()};
  for (const Yaml& skin : Exactly(kSkins, yaml["skins"])) {
    // The suffix is the number of skins finished so far. All three calls below run before
    // push_back adds the skin, so they agree on it: Body0, Head0 and Eye0 for the first.
    const auto material = [&](const std::string& part, const char* file, int width, Alpha alpha) {
      const std::string name = part + std::to_string(character.skins.size());
      const Stencil stencil = Stencil(folder / file).With(skin).With(yaml["paint"]);
      // Material names repeat from one character to the next, so the picture's name carries the ID
      // as well, as in Player_2_Head1.
      const Picture picture = stencil.Draw(fmt::format("Player_{}_{}", id, name), width, 512);
      return Material{name, Shader::Skin, {}, picture, alpha};
    };
    character.skins.push_back({material("Body", "body.svg", 128, Alpha::Opaque),
                               material("Head", "head.svg", 512, Alpha::Opaque),
                               material("Eye", "eyes.svg", 512, Alpha::Blend)});
  }
  return character;
}

void Figure::ReadHair(const Path& folder) {
  const Yaml hair = Yaml::Load(folder / "hair.yaml");
  hair.AllowOnly({"colours", "styles"});
  for (const Yaml& colour : Exactly(kHairColours, hair["colours"])) {
    hairColours_.push_back(colour.As<engine::Color>());
  }
  for (const Yaml& style : Exactly(kHairStyles, hair["styles"])) {
    const Stencil strands =
        Stencil(folder / "hair.svg").With("shine", style["shine"].As<std::string>());
    // The size is read before the style is added, so numbering starts at HairTex_0 and matches the
    // index used in a look.
    hairStyles_.push_back(
        {BuildHair(style), strands.Draw(fmt::format("HairTex_{}", hairStyles_.size()), 128, 128)});
  }
}

Material Figure::HairMaterial(int style, int colour) const {
  // The name tells the colour alone, though the picture belongs to the style.
  return {fmt::format("Hair{}", colour), Shader::Hair, hairColours_.at(colour),
          hairStyles_.at(style).strands};
}

Part Figure::HairPart(int style, int colour) const {
  return {fmt::format("Hair_{}", style), hairStyles_.at(style).mesh, HairMaterial(style, colour)};
}

std::vector<Part> Figure::Parts(const Look& look) const {
  // IDs start at 1 and the vector at 0. An ID of 0 or one past the cast makes at() throw instead
  // of reading a stray character.
  const Character& character = characters_.at(look.character - 1);
  const Skin& skin = character.skins.at(look.skin);
  return {{"BodySkin", body_, skin.body},
          {"HeadSkin", character.head, skin.head},
          {"EyeSkin", character.decals, skin.eyes},
          {"Shoes", shoes_, {"Shoes", Shader::Gloss, character.shoeColour}},
          shadow_,
          HairPart(look.hairStyle, look.hairColour)};
}

Model Figure::CharacterModel(int id) const {
  Model model{.group = "Meshes", .parts = Parts({.character = id}), .clips = clips_};
  // Parts has already added style 0, so the other five follow here, switched off and in colour 0.
  for (int style = 1; style < kHairStyles; ++style) {
    model.parts.push_back(HairPart(style, 0));
    model.parts.back().active = false;
  }
  // Skin 0 is listed again although the parts wear it, so the spares hold the full range: 9 skin
  // materials and 8 hair colours.
  for (const Skin& skin : characters_.at(id - 1).skins) {
    model.spareMaterials.insert(model.spareMaterials.end(), {skin.body, skin.head, skin.eyes});
  }
  for (int i = 0; i < kHairColours; ++i) model.spareMaterials.push_back(HairMaterial(0, i));
  return model;
}

std::vector<Picture> Figure::Pictures() const {
  // That makes 1 shadow, 6 hair pictures and 9 per character, or 25 for a cast of two.
  std::vector<Picture> pictures{shadow_.material.picture};
  for (const HairStyle& style : hairStyles_) pictures.push_back(style.strands);
  for (const Character& character : characters_) {
    for (const Skin& skin : character.skins) {
      pictures.insert(pictures.end(), {skin.body.picture, skin.head.picture, skin.eyes.picture});
    }
  }
  return pictures;
}

const Pose& Figure::PoseAt(const std::string& clip, float seconds) const {
  const auto found = std::ranges::find(clips_, clip, &Clip::name);
  if (found == clips_.end()) throw ContentError("clips.yaml", "no clip is named " + clip);
  return found->At(seconds);
}

}  // namespace baker
