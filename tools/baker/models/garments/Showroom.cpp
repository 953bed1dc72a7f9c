/*
 * Renders wardrobe pieces for people to look at: icons in plain colour and contact sheets in dots.
 * Both paint copies of the finished parts through FinishedPiece::Painted. DrawSheets fills its
 * picture tables in parallel, one slot per design, and only then joins them into sheets.
 */
#include "baker/models/garments/Showroom.h"

#include <algorithm>

#include "baker/models/preview/Icon.h"
#include "baker/models/preview/Preview.h"
#include "baker/models/preview/Sheet.h"

namespace baker::garments {
namespace {

constexpr engine::Color kInsideShade{0.7f, 0.64f, 0.72f};

constexpr std::array kPoses{"Idle", "Photo_1", "Photo_2", "Photo_3"};
constexpr float kPoseSeconds = 1.5f;
constexpr int kSheetColumns = 7;
/// Long hair would hide the backs.
constexpr Look kShortHaired{.hairStyle = 1};

std::vector<Part> Dotted(const FinishedPiece& piece) {
  constexpr float kSpacing = 0.06f;
  return piece.Painted([&](vec2 place) {
    // The sum and difference of x and y turn the grid by 45 degrees, and the factor 1.414 keeps
    // its cells 0.06 m wide. Distances in `cell` are shares of that width, so a dot's radius of
    // 0.2 is 12 mm.
    const vec2 cell =
        glm::fract(vec2(place.x + place.y, place.x - place.y) / (kSpacing * 1.414f)) - 0.5f;
    return glm::mix(piece.sampleColour, vec3(1), 0.55f * Ease(0.2f, 0.17f, glm::length(cell)));
  });
}

}  // namespace

engine::Bitmap DrawIcon(const Wardrobe& wardrobe, const std::vector<std::string>& pieces,
                        int size) {
  std::vector<Part> parts;
  for (const std::string& name : pieces) {
    const FinishedPiece& piece = wardrobe.PieceNamed(name);
    // Finish stores the front before the back, so the last part moved in is this piece's back.
    std::ranges::move(piece.Painted([&](vec2) { return piece.sampleColour; }),
                      std::back_inserter(parts));
    // Of the back panel only the inside shows; in shadow it sets off the neckline.
    parts.back().material.colour = kInsideShade;
  }
  return RenderIcon(parts, 0, 4, size);
}

std::map<std::string, engine::Bitmap> DrawSheets(const Wardrobe& wardrobe, const Figure& figure) {
  const std::vector<Design>& designs = wardrobe.Designs();
  // Two views per pose, front then back: view 3 is kPoses[1] turned by 180 degrees. Sized
  // beforehand, so that each task writes only to its own index.
  std::vector<std::vector<engine::Bitmap>> views(2 * kPoses.size(),
                                                 std::vector<engine::Bitmap>(designs.size()));
  std::vector<std::vector<engine::Bitmap>> patterns(designs.size());
  ParallelFor(designs.size(), [&](size_t i) {
    std::vector<Part> parts = figure.Parts(kShortHaired);
    for (const std::string& name : designs[i].pieces)
      for (const Part& part : Dotted(wardrobe.PieceNamed(name))) {
        parts.push_back(part);
        patterns[i].push_back(part.material.picture.bitmap->Resized(200, 200));
      }
    for (size_t view = 0; view < views.size(); ++view)
      views[view][i] = Render(parts, figure.PoseAt(kPoses[view / 2], kPoseSeconds),
                              {.size = {250, 480}, .yaw = view % 2 * 180.f});
  });

  std::map<std::string, engine::Bitmap> sheets;
  for (size_t view = 0; view < views.size(); ++view)
    sheets[std::string("designs-") + kPoses[view / 2] + (view % 2 ? "-back" : "-front")] =
        ContactSheet(views[view], kSheetColumns);
  std::vector<engine::Bitmap> pages;
  // Joined in design order, whichever task ended first.
  for (const auto& ofDesign : patterns) pages.insert(pages.end(), ofDesign.begin(), ofDesign.end());
  sheets["patterns"] = ContactSheet(pages, 10);
  return sheets;
}

}  // namespace baker::garments
