// SmallManager's sharing of a design's photo.
#include "core/assets/ImageSetting.h"
#include "core/config/GameSetting.h"
#include "core/facade/SmallManager.h"
#include "engine/device/Share.h"
#include "engine/render/Texture.h"
#include "gallery/ranking/SharePicture.h"

// Returns a new texture, leaving the design's and the background's as they are. Null comes back
// without a design or a configured background, and ShareImage accepts that null and shares
// nothing.
engine::TexturePtr SmallManager::MergeShareBGImage(const engine::TexturePtr& image) {
  const ImageSetting* art = ImageSetting::Ins();
  if (!image || !art->ShareBGTexture) return nullptr;

  const GameSetting* setting = GameSetting::Ins();
  const ShareLayout layout{.largestBand = {setting->ShareWigth, setting->ShareHeight},
                           .bandY = setting->ShareY,
                           .iconCorner = {setting->ShareIconX, setting->ShareIconY}};
  // The icon is optional: an empty bitmap stands in for it, which ComposeSharePicture allows, so a
  // missing icon doesn't stop the sharing.
  const auto icon = art->ShareIconTexture ? art->ShareIconTexture->Pixels() : engine::Bitmap();
  return engine::Texture::Create(
      ComposeSharePicture(art->ShareBGTexture->Pixels(), image->Pixels(), icon, layout));
}

void SmallManager::ShareImage(const engine::TexturePtr& texture) {
  if (texture) engine::SharePicture(texture->Pixels(), "Image.png");
}

void SmallManager::ShareImage(const std::string& path) { engine::ShareFile(path); }
