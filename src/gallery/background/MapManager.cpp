/*
 * Reads the table of backgrounds, keeps the player's choice and unlocks in RoleData, and puts
 * pictures on the material of the scene's MapBG. Between Start and ClearAll a stored choice
 * travels from SetNowMapBGID through the binding to BGIDChange and on to ChangeBG. The overloads
 * of ChangeBG narrow a mode to an ID and an ID to a texture, so the last word lies with the one
 * that takes a texture.
 */
#include "gallery/background/MapManager.h"

#include "core/assets/ImageSetting.h"
#include "core/config/GameSetting.h"
#include "core/storage/RoleData.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "flow/items/PriceManager.h"
#include "gallery/background/MapBG.h"

using engine::Vec2;

namespace {

RoleData& Player() { return *SC::GetC<RoleData>(); }

std::string GetUnlockDataKey(const std::string& itemID) {
  return StoreKeyLocal::MapBGUnlock + itemID;
}

}  // namespace

void MapManager::Init() { LoadTable("Config\\MapConfig"); }

void MapManager::Start() {
  if (!GameSetting::Ins()->ChangePhotoBG) return;
  Player().Bind(StoreKeyLocal::MapBGID, {this, &MapManager::BGIDChange}, true);
}

void MapManager::ClearAll() {
  // Has to name the same key and method as the binding in Start.
  Player().UnBind(StoreKeyLocal::MapBGID, {this, &MapManager::BGIDChange});
  if (MapBG::Ins) MapBG::Ins->ForgetRandomBG();
  for (const engine::TexturePtr& picture : ImageSetting::Ins()->MapBGList) {
    if (picture) picture->ReleaseDecoded();
  }
}

void MapManager::BGIDChange() { ChangeBG(GetNowMapBGID()); }

const MapData* MapManager::GetData(const std::string& id) {
  return id.empty() || id == StoreKeyLocal::Null ? nullptr : dataConfig.Get(config, id);
}

const MapData* MapManager::GetData() { return GetData(GetNowMapBGID()); }

const MapData* MapManager::GetDataByIndex(int index) { return GetData(IdAt(index)); }

// A table that did not load as an array counts as empty, which also keeps IdAt from indexing into
// it.
int MapManager::Count() const { return config.is_array() ? int(config.size()) : 0; }

std::string MapManager::IdAt(int index) const {
  return index >= 0 && index < Count() ? RowText(config[index], "ID") : "";
}

std::string MapManager::GetNowMapBGID() const {
  // Without rows the default is "", for which GetData returns null, so ChangeBG leaves the picture
  // as it is.
  return Player().GetRoleData(StoreKeyLocal::MapBGID, GetDefaultBGID());
}

void MapManager::SetNowMapBGID(const std::string& itemID, bool nocallback) {
  Player().SetRoleData(StoreKeyLocal::MapBGID, itemID, nocallback);
}

bool MapManager::IsUnlock(const std::string& itemID, const std::string& priceID) const {
  // The stored flag is looked at before the price, so a background once bought stays open whatever
  // its price record says now. A price of type Free opens it without any flag.
  if (GameSetting::Ins()->AllFree || Player().GetRoleData(GetUnlockDataKey(itemID), false)) {
    return true;
  }
  const PriceData* price = SC::GetC<PriceManager>()->GetData(priceID);
  return price && price->PaymentType == PaymentType::Free;
}

void MapManager::UnlockItem(const std::string& itemID, const std::string& priceID) {
  auto* prices = SC::GetC<PriceManager>();
  if (!prices->EnoughPay(priceID, 1)) return;
  prices->PayByID(priceID, 1);
  SaveUnlockData(itemID, true);
}

void MapManager::SaveUnlockData(const std::string& itemID, bool unlock, bool nocall) {
  // The item's own key is written silently, and the shared key MapBGUnlock is announced instead. A
  // listener such as MapGUI can thus bind one key and hear of any item.
  Player().SetRoleData(GetUnlockDataKey(itemID), unlock, true);
  if (!nocall) Player().Announce(StoreKeyLocal::MapBGUnlock, itemID);
}

engine::MaterialPtr MapManager::MapMaterial() const {
  return MapBG::Ins ? MapBG::Ins->MapMaterial : nullptr;
}

void MapManager::ChangeBG(engine::TexturePtr tex) {
  if (const auto material = MapMaterial()) {
    material->SetTexture(engine::kMainTexture, GMBG ? GMBG : std::move(tex));
  }
}

void MapManager::ChangeBG(const std::string& id) {
  // An ID without a record leaves the present picture in place.
  if (const MapData* data = id.empty() ? GetData() : GetData(id)) ChangeBG(data->MapBG);
}

void MapManager::ChangeBG(ModeType mode) { ChangeBG(engine::EnumName(mode)); }

void MapManager::RandomBG() {
  if (MapBG::Ins) MapBG::Ins->RandomBG();
}

void MapManager::ReadyRandomBG() {
  if (MapBG::Ins) MapBG::Ins->ReadyRandomBG();
}

void MapManager::BaseBG() {
  if (MapBG::Ins) MapBG::Ins->BaseBG();
}

void MapManager::ChangeBGColor(engine::Color color) {
  const auto material = MapMaterial();
  if (!material) return;
  material->SetColor(engine::kMainColor, color);
  // Blending the whole screen is dear, so only a see-through tint pays for it.
  material->blend = color.a < 1 ? engine::Blend::Alpha : engine::Blend::Opaque;
}

void MapManager::ChangeMaterial(engine::Shader shader) {
  if (const auto material = MapMaterial()) material->shader = shader;
}

float MapManager::PiexlsPerUnit(float y) {
  const auto* camera = engine::Camera::Main();
  // Projects two points one unit apart at height `y` and measures the pixels between them.
  return distance(Vec2(camera->WorldToScreen({0, y, 0})), Vec2(camera->WorldToScreen({1, y, 0})));
}

float MapManager::UnitsPerPixel(float y) {
  const auto* camera = engine::Camera::Main();
  // ScreenToWorld needs a depth, and under a perspective camera the scale depends on it, so it is
  // taken from the point at height `y`. Where a unit covers 100 pixels, the neighbouring pixels
  // lie about 0.01 units apart.
  const float depth = camera->WorldToScreen({0, y, 0}).z;
  return distance(camera->ScreenToWorld({0, 0, depth}), camera->ScreenToWorld({1, 0, depth}));
}
