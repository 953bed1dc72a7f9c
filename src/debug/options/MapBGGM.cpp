/*
 * Connects a list of pictures and two buttons to MapManager. Applying stores the chosen texture in
 * GMBG before passing it to ChangeBG, while resetting empties GMBG and sets the background colour
 * to white.
 */
#include "debug/options/MapBGGM.h"

#include "debug/Wiring.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/RawImage.h"
#include "gallery/background/MapManager.h"

void MapBGGM::OnCreate() {
  Backgrounds.Init(GetNode()->At("BG"));
  WhenClicked(GetNode(), "ApplyBtn", {this, &MapBGGM::Apply});
  WhenClicked(GetNode(), "ResetBtn", &MapBGGM::Reset);
}

void MapBGGM::OnStart() {
  if (shader) SC::GetC<MapManager>()->ChangeMaterial(*shader);
}

void MapBGGM::Apply() {
  const engine::Node* choice = Backgrounds.Chosen();
  // With no picture chosen, an override set earlier stays in force.
  if (!choice) return;
  MapManager& maps = *SC::GetC<MapManager>();
  maps.GMBG = choice->At<engine::RawImage>(".")->texture;
  maps.ChangeBG(maps.GMBG);
}

void MapBGGM::Reset() {
  MapManager& maps = *SC::GetC<MapManager>();
  maps.GMBG = nullptr;
  maps.ChangeBGColor({1, 1, 1, 1});
}

void MapBGGM::Describe(engine::Fields& fields) { fields.Add("shader", shader); }
