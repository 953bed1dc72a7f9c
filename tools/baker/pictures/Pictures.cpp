/*
 * Bakes the SVG sources, then the framed pictures, then the contact sheets, and closes the ledger
 * they share. The order matters: frames embed PNGs that the first pass writes, and the sheets show
 * baked pictures. Output paths of sources and framed pictures are claimed one after another before
 * their parallel pass, so that no two of these tasks write the same file.
 */
#include "baker/pictures/Pictures.h"

#include "baker/common/Ledger.h"
#include "baker/common/Svg.h"
#include "baker/pictures/ContactSheets.h"
#include "baker/pictures/Frames.h"

namespace baker {
namespace {

Path OutputOf(const Path& source, const Folders& folders) {
  Path streamed = source.lexically_relative(folders.content / "art/streamed");
  // A path outside art/streamed starts with "..": art/a.svg becomes ../../a.svg or similar and
  // goes by its stem, while art/streamed/x/a.svg becomes x/a.svg and lands at Image/x/a.png.
  if (*streamed.begin() == "..") return folders.Image(source.stem());
  return folders.Assets() / "Image" / streamed.replace_extension(".png");
}

std::vector<Path> Write(const Path& output, engine::PngImage image) {
  image.bitmap.BleedColour();
  return {WritePng(output, image.bitmap, image.notes)};
}

}  // namespace

void BakePictures(const Folders& folders) {
  std::map<Path, Path> sourceOf;
  const auto claim = [&](const Path& output, const Path& source) {
    const auto [first, added] = sourceOf.emplace(output, source);
    if (added) return;
    throw ContentError(
        source, "has the same name as " + first->second.string() + ": " + output.stem().string());
  };

  const std::vector<Path> sources = ListFiles(folders.content / "art", ".svg");
  for (const Path& source : sources) claim(OutputOf(source, folders), source);
  Ledger ledger(folders, "pictures");
  ParallelFor(sources.size(), [&](size_t i) {
    ledger.Run(sources[i], {sources[i]},
               [&] { return Write(OutputOf(sources[i], folders), RenderSvgFile(sources[i])); });
  });

  const std::vector<FramedPicture> framed = ListFramedPictures(folders);
  for (const FramedPicture& picture : framed) claim(folders.Image(picture.name), picture.frame);
  ParallelFor(framed.size(), [&](size_t i) {
    const FramedPicture& picture = framed[i];
    // The filled text holds the row's values and the embedded pictures, so a change to either
    // reaches the ledger.
    ledger.RunOnText(picture.name, picture.svg, [&] {
      return Write(folders.Image(picture.name), RenderSvgDocument(picture.svg, picture.frame));
    });
  });

  BakeContactSheets(folders, ledger);
  ledger.Close();
}

}  // namespace baker
