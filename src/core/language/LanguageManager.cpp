#include "core/language/LanguageManager.h"

#include "core/helpers/CollectionHelper.h"
#include "core/language/MessageManager.h"
#include "core/storage/RoleData.h"
#include "engine/ui/text/Fonts.h"

using engine::CjkRegion;

namespace {

CjkRegion RegionOf(Language language) {
  switch (language) {
    case Language::TraditionalChinese:
      return CjkRegion::TraditionalChinese;
    case Language::Japanese:
      return CjkRegion::Japanese;
    case Language::Korean:
      return CjkRegion::Korean;
    default:
      return CjkRegion::SimplifiedChinese;
  }
}

void RefreshAll(std::vector<engine::Callback<>>& widgets) {
  std::erase_if(widgets, std::logical_not());
  for (const auto& refresh : std::vector(widgets)) refresh();
}

}  // namespace

void LanguageManager::ChangeLanguage(::Language language, bool isFirstLoad, bool doAnyway) {
  if (!isFirstLoad && !doAnyway && language == Language) return;
  Language = language;
  engine::Fonts::Get().SetRegion(RegionOf(language));
  SC::GetC<MessageManager>()->ChangeLanguage({this, &LanguageManager::ChangeLabelLanguage});
  ChangeSpriteLanguage();
  SC::GetC<RoleData>()->Announce(StoreKeyLocal::ChangeLanguage);
}

void LanguageManager::AddLabel(const engine::Callback<>& refresh) {
  CollectionHelper::AddToList(myLabelArray, refresh);
}

void LanguageManager::RemoveLabel(const engine::Callback<>& refresh) {
  std::erase(myLabelArray, refresh);
}

void LanguageManager::AddSprite(const engine::Callback<>& refresh) {
  mySpriteArray.push_back(refresh);
}

void LanguageManager::RemoveSprite(const engine::Callback<>& refresh) {
  const auto found = std::ranges::find(mySpriteArray, refresh);
  if (found != mySpriteArray.end()) mySpriteArray.erase(found);
}

void LanguageManager::ChangeLabelLanguage() { RefreshAll(myLabelArray); }

void LanguageManager::ChangeSpriteLanguage() { RefreshAll(mySpriteArray); }
