#include "gallery/background/MapBG.h"

#include "core/assets/ImageSetting.h"
#include "core/helpers/CHelper.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "gallery/background/MapManager.h"

void MapBG::OnCreate() {
  auto* renderer = GetNode()->GetInChildren<engine::Renderer>();
  const auto shared = renderer ? renderer->SharedMaterial() : nullptr;
  if (!shared) return;
  MapMaterial = CHelper::ReplaceMaterial(renderer, shared->shader, 0);
  MapMaterial->SetTexture(engine::kMainTexture, ImageSetting::Ins()->MapBGBaseTex);
}

void MapBG::ChangeBG() {
  if (!MapMaterial) return;
  const auto& pictures = ImageSetting::Ins()->MapBGList;
  if (++index < std::ssize(pictures)) return SC::GetC<MapManager>()->ChangeBG(pictures[index]);
  index = -1;
  BaseBG();
}

void MapBG::BaseBG() { SC::GetC<MapManager>()->ChangeBG(ImageSetting::Ins()->MapBGBaseTex); }

void MapBG::RandomBG() {
  const auto& pictures = ImageSetting::Ins()->MapBGList;
  if (pictures.empty()) return;
  const engine::TexturePtr& chosen = pictures[CHelper::RandomInt(0, int(pictures.size()))];
  SC::GetC<MapManager>()->ChangeBG(chosen);
  for (const engine::TexturePtr& picture : pictures) {
    if (picture && picture != chosen) picture->ReleaseDecoded();
  }
}

void MapBG::ReadyRandomBG() {
  for (const engine::TexturePtr& picture : ImageSetting::Ins()->MapBGList) {
    if (picture) picture->DecodeAhead();
  }
}
