#include "core/language/MessageManager.h"

#include "core/assets/ResourceManager.h"
#include "core/config/Table.h"
#include "core/helpers/TextHelper.h"
#include "core/language/LanguageManager.h"

std::string MessageManager::GetMessage(std::string_view id, const Params& param) const {
  return GetMessageWithDefault(id, "", param);
}

std::string MessageManager::GetMessageWithDefault(std::string_view id,
                                                  std::string_view defaultValue,
                                                  const Params& param) const {
  return GetMessageWithLanguage(id, SC::GetC<LanguageManager>()->GetLanguage(), defaultValue,
                                param);
}

std::string MessageManager::GetMessageWithLanguage(std::string_view id, std::string_view la,
                                                   std::string_view defaultValue,
                                                   const Params& param) const {
  if (const auto table = mAllMessage.find(la); table != mAllMessage.end()) {
    const auto message = table->second.find(id);
    if (message != table->second.end()) return TextHelper::Format(message->second, param);
  }
  return GetDefaultMessage(id, la, defaultValue, param);
}

std::string MessageManager::GetDefaultMessage(std::string_view id, std::string_view la,
                                              std::string_view defaultValue,
                                              const Params& param) const {
  constexpr std::string_view kFallback = "English";
  if (la == kFallback) return std::string(defaultValue);
  return GetMessageWithLanguage(id, kFallback, defaultValue, param);
}

void MessageManager::ChangeLanguage(engine::Callback<> callback) {
  GetMessageByLanguage(SC::GetC<LanguageManager>()->Language, std::move(callback));
}

void MessageManager::GetMessageByLanguage(Language la, engine::Callback<> callback) {
  const std::string name = engine::EnumName(la);
  if (mAllMessage.contains(name)) return callback();
  const auto arrived = [this, name, callback](const engine::Json& table) {
    Messages& messages = mAllMessage[name];
    for (const engine::Json& row : table["all"]) {
      const auto id = RowOptionalText(row, "ID");
      const auto text = RowOptionalText(row, "Language");
      if (id && text) messages.emplace(*id, *text);
    }
    callback();
  };
  SC::GetC<ResourceManager>()->LoadJson("Config/Language/" + name + "/MessageConfig",
                                        {this, arrived}, {}, TableShape::Rows);
}
