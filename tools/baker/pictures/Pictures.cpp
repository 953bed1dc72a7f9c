#include "baker/pictures/Pictures.h"

#include "baker/common/Ledger.h"
#include "baker/common/Svg.h"

namespace baker {
namespace {

Path OutputOf(const Path& source, const Folders& folders) {
  Path streamed = source.lexically_relative(folders.content / "art/streamed");
  if (*streamed.begin() == "..") return folders.Image(source.stem());
  return folders.Assets() / "Image" / streamed.replace_extension(".png");
}

}  // namespace

void BakePictures(const Folders& folders) {
  const std::vector<Path> sources = ListFiles(folders.content / "art", ".svg");
  std::map<Path, Path> sourceOf;
  for (const Path& source : sources) {
    const auto [first, added] = sourceOf.emplace(OutputOf(source, folders), source);
    if (!added) throw ContentError(source, "has the same name as " + first->second.string());
  }

  Ledger ledger(folders, "pictures");
  ParallelFor(sources.size(), [&](size_t i) {
    ledger.Run(sources[i], {sources[i]}, [&] {
      engine::PngImage image = RenderSvgFile(sources[i]);
      image.bitmap.BleedColour();
      return std::vector{WritePng(OutputOf(sources[i], folders), image.bitmap, image.notes)};
    });
  });
  ledger.Close();
}

}  // namespace baker
