#include "baker/models/figure/Characters.h"

#include "baker/common/Svg.h"
#include "baker/models/GltfWriter.h"
#include "baker/models/Studio.h"
#include "baker/models/preview/Preview.h"
#include "baker/models/preview/Sheet.h"

namespace baker {

void BakeCharacters(Studio& studio) {
  studio.ledger.Run("characters", studio.FigureInputs(), [&] {
    const Figure& figure = studio.GetFigure();
    std::vector<engine::Bitmap> cells;
    for (const char* clip :
         {"Idle", "Walk", "Happy", "Photo_1", "Photo_2", "Photo_3", "Breathless", "Angry"}) {
      cells.push_back(Render(figure.Parts({}), figure.PoseAt(clip, 1), {.size = {400, 800}}));
    }
    return std::vector{
        WritePng(studio.folders.Sheet("clips"), ContactSheet(cells, 4)),
        WriteGlb(studio.ModelFile("characters", "Player_1"), {.parts = figure.Parts({})})};
  });
}

}  // namespace baker
