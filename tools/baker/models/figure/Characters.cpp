/*
 * Renders contact sheets for checking the figure by eye, and writes the game's character models
 * and their pictures. The three sheet functions pair looks with poses, render each pair into a
 * cell and lay the cells out together. One ledger job does all the writing and returns a list with
 * an entry per file. The figure is fetched inside that job, so nothing here asks for it until the
 * job's body runs.
 */
#include "baker/models/figure/Characters.h"

#include "baker/common/Svg.h"
#include "baker/models/GltfWriter.h"
#include "baker/models/Studio.h"
#include "baker/models/preview/Preview.h"
#include "baker/models/preview/Sheet.h"

namespace baker {
namespace {

/// Every character in every skin, then the expressions.
engine::Bitmap FaceSheet(const Figure& figure) {
  View close{.size = {320, 360}, .centre = {-.01f, 1.6f, 0}, .span = .36f};
  std::vector<engine::Bitmap> cells;
  for (int skin = 0; skin < Figure::kSkins; ++skin) {
    for (int id = 1; id <= figure.CharacterCount(); ++id) {
      const int index = static_cast<int>(cells.size());
      // The cell's index drives both hair style and colour. With 6 styles and 8 colours a pair
      // recurs only after 24 cells: cell 7 shows style 1 in colour 7.
      const Look look{id, skin, index % Figure::kHairStyles, index % Figure::kHairColours};
      cells.push_back(Render(figure.Parts(look), figure.PoseAt("Idle", 0), close));
    }
  }
  int id = 0;
  for (const char* clip : {"Happy", "Photo_2", "Breathless", "Angry"}) {
    const Pose& pose = figure.PoseAt(clip, 1);
    // The camera follows the head, since a clip may carry it out of the frame set for Idle.
    close.centre = pose.WorldPosition(Bone::Head) + vec3(0, .09f, 0);
    // IDs wrap round, so a cast of three shows the fourth expression on character 1.
    const Look look{.character = id++ % figure.CharacterCount() + 1, .hairStyle = 4};
    cells.push_back(Render(figure.Parts(look), pose, close));
  }
  return ContactSheet(cells, figure.CharacterCount());
}

engine::Bitmap HairSheet(const Figure& figure) {
  std::vector<engine::Bitmap> cells;
  for (const float yaw : {0.f, -60.f, 165.f}) {
    for (int style = 0; style < Figure::kHairStyles; ++style) {
      const View view{.size = {240, 340}, .centre = {-.01f, 1.48f, 0}, .span = .66f, .yaw = yaw};
      // Using the style as the colour index needs at least as many colours as styles.
      const Look look{.hairStyle = style, .hairColour = style};
      cells.push_back(Render(figure.Parts(look), figure.PoseAt("Idle", 0), view));
    }
  }
  return ContactSheet(cells, Figure::kHairStyles);
}

/// Each clip on its way into its pose, seen from the side, and in it.
engine::Bitmap ClipSheet(const Figure& figure) {
  std::vector<engine::Bitmap> cells;
  for (const auto& [seconds, yaw] : {std::pair{1.f, 0.f}, {.35f, -60.f}}) {
    for (const Clip& clip : figure.Clips()) {
      const View view{.size = {240, 480}, .yaw = yaw};
      cells.push_back(Render(figure.Parts({.hairStyle = 2}), clip.At(seconds), view));
    }
  }
  return ContactSheet(cells, static_cast<int>(figure.Clips().size()));
}

}  // namespace

void BakeCharacters(Studio& studio) {
  studio.ledger.Run("characters", studio.FigureInputs(), [&] {
    const Figure& figure = studio.GetFigure();
    const Folders& folders = studio.folders;
    std::vector written{WriteGlb(studio.ModelFile("props", "Skeleton"), {}),
                        WritePng(folders.Sheet("faces"), FaceSheet(figure)),
                        WritePng(folders.Sheet("hair"), HairSheet(figure)),
                        WritePng(folders.Sheet("clips"), ClipSheet(figure))};
    for (int id = 1; id <= figure.CharacterCount(); ++id) {
      const Path file = studio.ModelFile("characters", "Player_" + std::to_string(id));
      written.push_back(WriteGlb(file, figure.CharacterModel(id)));
    }
    // Files take the pictures' own names, so two pictures of one name would overwrite each other.
    for (const Picture& picture : figure.Pictures()) {
      written.push_back(WritePng(folders.Image(picture.name), *picture.bitmap));
    }
    return written;
  });
}

}  // namespace baker
