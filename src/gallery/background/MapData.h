#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/render/Resources.h"

/// One background that the player can choose: a row of "MapConfig".
struct MapData {
  explicit MapData(const engine::Json& row);

  bool Lock() const;
  bool Choose() const;
  /// In the current language.
  std::string UIName() const;

  std::string ID;
  std::string PriceID;
  engine::TexturePtr MapBG;

 private:
  std::string nameID;
};
