/*
 * Fetches a background's texture when its row is read, but looks up the name, the lock and the
 * choice at each call, so that they follow the current language and MapManager's state.
 */
#include "gallery/background/MapData.h"

#include "core/config/Table.h"
#include "core/facade/SmallManager.h"
#include "core/language/MessageManager.h"
#include "gallery/background/MapManager.h"

MapData::MapData(const engine::Json& row)
    : ID(RowText(row, "ID")),
      PriceID(RowText(row, "PriceID")),
      MapBG(SmallManager::GetTexture(RowText(row, "Map"))),
      nameID(RowText(row, "UIName")) {}

std::string MapData::UIName() const {
  return SC::GetC<MessageManager>()->GetMessageWithDefault(nameID, "");
}

bool MapData::Lock() const { return !SC::GetC<MapManager>()->IsUnlock(ID, PriceID); }

bool MapData::Choose() const { return ID == SC::GetC<MapManager>()->GetNowMapBGID(); }
