#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Shows the game day in "Name/Text", and a copy of "Cloth/Item" for each garment that the day
/// needs, with its child "Finished" or "NoFinished".
class GameDay : public engine::Component {
 private:
  void OnStart() override;
  void GameDayChange();
  void LanguageChange();
  void FinishedClothChange();

  std::vector<engine::Handle<engine::Node>> slots_;
};
