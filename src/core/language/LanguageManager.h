#pragma once

#include <vector>

#include "core/registry/Singleton.h"
#include "core/types/Language.h"

/// The current language, and the widgets to redraw when it changes. It is not saved.
class LanguageManager : public Singleton<LanguageManager> {
 public:
  /// The member name, such as "English".
  std::string GetLanguage() const { return engine::EnumName(Language); }
  /// Redraws images at once and texts when their table is there, and announces "ChangeLanguage".
  /// Without either flag the current language does nothing.
  void ChangeLanguage(::Language language, bool isFirstLoad = false, bool doAnyway = false);

  // A widget registers the method that redraws it: `AddLabel({this, &MyText::Refresh})`. A label is
  // registered once, a sprite as often as it asks.
  void AddLabel(const engine::Callback<>& refresh);
  void RemoveLabel(const engine::Callback<>& refresh);
  void AddSprite(const engine::Callback<>& refresh);
  void RemoveSprite(const engine::Callback<>& refresh);
  void ChangeLabelLanguage();
  void ChangeSpriteLanguage();

  ::Language Language = ::Language::English;

 private:
  std::vector<engine::Callback<>> myLabelArray;
  std::vector<engine::Callback<>> mySpriteArray;
};
