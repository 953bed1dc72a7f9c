/*
 * Chooses the background picture, in turn or at random, and hands it to MapManager to show. A
 * random choice can be made and decoded ahead by ReadyRandomBG, and readied_ carries it to the
 * next RandomBG.
 */
#include "gallery/background/MapBG.h"

#include <utility>

#include "core/assets/ImageSetting.h"
#include "core/helpers/CHelper.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "gallery/background/MapManager.h"

void MapBG::OnCreate() {
  auto* renderer = GetNode()->GetInChildren<engine::Renderer>();
  const auto shared = renderer ? renderer->SharedMaterial() : nullptr;
  // MapMaterial then stays null, and ChangeBG does nothing.
  if (!shared) return;
  MapMaterial = CHelper::ReplaceMaterial(renderer, shared->shader, 0);
  MapMaterial->SetTexture(engine::kMainTexture, ImageSetting::Ins()->MapBGBaseTex);
}

void MapBG::ChangeBG() {
  if (!MapMaterial) return;
  const auto& pictures = ImageSetting::Ins()->MapBGList;
  // With two pictures, repeated calls show the first, the second, the home picture and then the
  // first again.
  if (++index < std::ssize(pictures)) return SC::GetC<MapManager>()->ChangeBG(pictures[index]);
  index = -1;
  BaseBG();
}

void MapBG::BaseBG() { SC::GetC<MapManager>()->ChangeBG(ImageSetting::Ins()->MapBGBaseTex); }

void MapBG::RandomBG() {
  const auto& pictures = ImageSetting::Ins()->MapBGList;
  if (pictures.empty()) return;
  // The readied choice is used once; an index that no longer fits the list gives way to a new
  // draw.
  const int readied = std::exchange(readied_, -1);
  const int chosen = readied >= 0 && readied < std::ssize(pictures)
                         ? readied
                         : CHelper::RandomInt(0, int(pictures.size()));
  SC::GetC<MapManager>()->ChangeBG(pictures[chosen]);
}

void MapBG::ReadyRandomBG() {
  const auto& pictures = ImageSetting::Ins()->MapBGList;
  if (pictures.empty()) return;
  if (readied_ < 0 || readied_ >= std::ssize(pictures)) {
    readied_ = CHelper::RandomInt(0, int(pictures.size()));
  }
  if (pictures[readied_]) pictures[readied_]->DecodeAhead();
}

void MapBG::ForgetRandomBG() { readied_ = -1; }
