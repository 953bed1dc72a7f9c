#include "engine/device/Gallery.h"
#include "engine/device/Memory.h"
#include "engine/device/pictures/Pictures.h"
#include "engine/render/Texture.h"

namespace engine::gallery {

namespace fs = std::filesystem;

void Load(const fs::path& file, Loader::Answer<TexturePtr> answer, int maxSide) {
  Loader::Get().LoadAside<TexturePtr>(
      [file, maxSide]() -> Loaded<TexturePtr> {
        // The file's bytes and the larger pictures on the way would otherwise stay resident.
        UseScratchHeap();
        auto stored = ReadPicture(file, maxSide);
        if (!stored) {
          return {nullptr, "Not a whole picture of a known kind and of a sensible size: "};
        }
        Bitmap& picture = stored->picture;
        if (const IVec2 fitted = Fitted(picture.Size(), maxSide); fitted != picture.Size()) {
          picture = picture.Resized(fitted.x, fitted.y);
        }
        // The whole picture in its own proportions, wherever a square shows it.
        picture = Squared(Upright(picture, stored->orientation));
        return {Texture::Create(std::move(picture), file.stem())};
      },
      std::move(answer));
}

}  // namespace engine::gallery
