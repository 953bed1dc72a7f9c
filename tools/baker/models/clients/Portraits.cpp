/*
 * Lists the pictures of one kind as sittings, then bakes them in parallel, each as a ledger job of
 * its own. A job dresses the figure, poses and renders it, and either sets it before a backdrop or
 * fades out its lower edge. A contact sheet is made from the written files once they are all
 * there. The looks follow from the place in the list, so an entry put in the middle changes the
 * look of those after it and has them baked anew.
 */
#include "baker/models/clients/Portraits.h"

#include <fmt/core.h>

#include <algorithm>

#include "baker/common/Svg.h"
#include "baker/models/Studio.h"
#include "baker/models/clients/Outfitter.h"
#include "baker/models/preview/Preview.h"
#include "baker/models/preview/Sheet.h"
#include "core/types/RequireType.h"
#include "engine/base/Png.h"

namespace baker {
namespace {

constexpr float kPoseSeconds = 1.5f;
constexpr View kVipView{.size = {256, 400}, .centre = {0, 1.13f, 0}, .span = 1.44f};
// A lower centre and a larger span than kVipView, for outfits with footwear.
constexpr View kVipWithShoesView{.size = kVipView.size, .centre = {0, .82f, 0}, .span = 2.02f};
constexpr View kRivalView{.size = {512, 640}, .centre = {0, 1.32f, 0}, .span = 1.06f};
/// The bottom rows of a VIP's picture fade out where the frame cuts her legs.
constexpr int kFadeRows = 40;

struct Sitting {
  std::string picture;
  Look look;
  Outfit outfit;
  std::string clip;
  View view;
  /// None for a transparent ground.
  std::optional<engine::Color> backdrop;
};

/// The nth of a sequence in which neighbours share neither face, skin nor hair.
Look VariedLook(int n) {
  // The quotients make the sequence skip a step now and then, so that the combinations do not
  // simply run in parallel. The hair style counts 5 at n = 5 but 7 at n = 6, and the hair colour
  // 21 at n = 7 but 25 at n = 8, before the remainder is taken.
  return {n % 4 + 1, n % Figure::kSkins, (n + n / 6) % Figure::kHairStyles,
          (n * 3 + n / 8) % Figure::kHairColours};
}

engine::Bitmap Backdrop(engine::Color colour, glm::ivec2 size) {
  engine::Bitmap backdrop(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Measured in fractions of the picture, so the glow stretches with its format. It is 65 %
      // white at its centre, a little above the middle as row 0 is the bottom, and has faded to
      // the plain colour at a distance of .6.
      const float fromGlow = glm::distance(vec2(x, y) / vec2(size), vec2(.5f, .62f));
      backdrop.At(x, y) = Mix(colour, engine::Color::White(), .65f * Ease(.6f, 0, fromGlow)).To32();
    }
  }
  return backdrop;
}

engine::Bitmap Photograph(const Studio& studio, const Outfitter& outfitter,
                          const Sitting& sitting) {
  engine::Bitmap picture =
      Render(outfitter.Dress(sitting.look, sitting.outfit),
             studio.GetFigure().PoseAt(sitting.clip, kPoseSeconds), sitting.view);
  // With a backdrop the figure is drawn over it and keeps its full height; the fade below is for
  // transparent pictures only.
  if (sitting.backdrop) {
    engine::Bitmap scene = Backdrop(*sitting.backdrop, sitting.view.size);
    scene.Draw(picture, 0, 0);
    return scene;
  }
  for (int y = 0; y < kFadeRows; ++y) {
    // Row 0 becomes fully transparent and the effect ends at row kFadeRows. The picture must have
    // at least that many rows.
    for (int x = 0; x < picture.Width(); ++x) picture.At(x, y).a *= Ease(0, kFadeRows, y);
  }
  // Comes after the fade, so that it works with the final alpha.
  picture.BleedColour(1);
  return picture;
}

/// Names all that the picture shows, so that the ledger notices a changed row.
std::string JobName(const Sitting& sitting) {
  const Look& look = sitting.look;
  // An outfit without a colour is named as white, the ground that Print gives it.
  const auto colour = engine::Color::From(vec4(sitting.outfit.colour.value_or(vec3(1)), 1));
  return fmt::format("{} {}-{}-{}-{} {} {} {} {}", sitting.picture, look.character, look.skin,
                     look.hairStyle, look.hairColour, sitting.clip, sitting.view.yaw,
                     colour.ToHex(), sitting.backdrop.value_or(engine::Color()).ToHex());
}

// The file at an index belongs to the sitting at the same index, which lets the parallel jobs work
// without sharing anything they write to.
void Bake(Studio& studio, const Outfitter& outfitter, const std::vector<Sitting>& sittings,
          const std::string& sheet) {
  std::vector<Path> files;
  for (const Sitting& sitting : sittings) files.push_back(studio.folders.Image(sitting.picture));
  ParallelFor(sittings.size(), [&](size_t i) {
    // The figure's own sources come first, then those of the outfit: a change to either concerns
    // this picture.
    std::vector<Path> inputs = studio.FigureInputs();
    std::ranges::copy(sittings[i].outfit.sources, std::back_inserter(inputs));
    studio.ledger.Run(JobName(sittings[i]), inputs, [&] {
      return std::vector{WritePng(files[i], Photograph(studio, outfitter, sittings[i]))};
    });
  });
  // The sheet has the pictures as its inputs and reads them back from disk, so it also shows those
  // whose jobs had nothing to do in this run.
  studio.ledger.Run(sheet, files, [&] {
    std::vector<engine::Bitmap> cells;
    for (const Path& file : files)
      cells.push_back(engine::DecodePng(ReadText(file)).value().bitmap);
    return std::vector{WritePng(studio.folders.Sheet(sheet), ContactSheet(cells, 10))};
  });
}

std::vector<Sitting> Vips(const Studio& studio, const Outfitter& outfitter) {
  std::vector<Sitting> vips;
  const Yaml table = Yaml::Load(studio.folders.content / "tables/RequireConfig.yaml");
  for (const Yaml& row : table.Items("all")) {
    // Other clients are passed over before Read, so their IDs are not checked here.
    if (RequireType(row["ClientType"].As<int>()) != RequireType::Vip) continue;
    // Counts the VIPs found so far, not the rows, so that the looks and poses alternate without
    // gaps: the first gets "Photo_2", the second "Idle".
    const int n = static_cast<int>(vips.size());
    const Outfit outfit = outfitter.Read(row);
    const bool shod = std::ranges::any_of(outfit.laces, &Lace::IsFootwear);
    vips.push_back({row["UIImage"].As<std::string>(), VariedLook(n), outfit,
                    n % 2 ? "Idle" : "Photo_2", shod ? kVipWithShoesView : kVipView});
  }
  return vips;
}

/// Each design unpainted, as the scenes' buttons show it.
std::vector<Sitting> Fittings(const Studio& studio, const Outfitter& outfitter) {
  std::vector<Sitting> fittings;
  for (const Yaml& row :
       Yaml::Load(studio.folders.content / "tables/ClothConfig.yaml").Items("all")) {
    // The size is taken before the new entry is added, so the first design gets look 0.
    fittings.push_back({row["UIImage"].As<std::string>() + "_I",
                        VariedLook(static_cast<int>(fittings.size())),
                        outfitter.Plain(row["ID"].As<std::string>()), "Idle", kVipView});
  }
  return fittings;
}

std::vector<Sitting> Rivals(const Studio& studio, const Outfitter& outfitter) {
  std::vector<Sitting> rivals;
  for (const auto& [picture, row] : Yaml::Load(studio.Source("rivals.yaml")).Members()) {
    const int n = static_cast<int>(rivals.size());
    View view = kRivalView;
    // Neighbours turn opposite ways, beginning with -12.
    view.yaw = n % 2 ? 12 : -12;
    rivals.push_back({picture, VariedLook(n), outfitter.Read(row), row["pose"].As<std::string>(),
                      view, row["backdrop"].As<engine::Color>()});
  }
  return rivals;
}

}  // namespace

// Each list is complete before its first job starts, so a bad row stops its kind before anything
// of it is rendered. The one Outfitter serves all jobs through const methods.
void BakePortraits(Studio& studio) {
  const Outfitter outfitter(studio);
  Bake(studio, outfitter, Vips(studio, outfitter), "clients");
  Bake(studio, outfitter, Fittings(studio, outfitter), "fittings");
  Bake(studio, outfitter, Rivals(studio, outfitter), "rivals");
}

}  // namespace baker
