#pragma once

#include <map>
#include <vector>

#include "core/registry/Singleton.h"
#include "core/types/Language.h"

/// The texts that the player reads, by message ID. `param` replaces "{0}", "{1}" and so on. A
/// message that a language lacks is taken from English, if that is loaded, or else is the default.
class MessageManager : public Singleton<MessageManager> {
 public:
  using Params = std::vector<std::string>;

  std::string GetMessage(std::string_view id, const Params& param = {}) const;
  std::string GetMessageWithDefault(std::string_view id, std::string_view defaultValue,
                                    const Params& param = {}) const;
  /// `la` is a language's member name.
  std::string GetMessageWithLanguage(std::string_view id, std::string_view la,
                                     std::string_view defaultValue = {},
                                     const Params& param = {}) const;

  /// What stands in for a message that `la` lacks.
  std::string GetDefaultMessage(std::string_view id, std::string_view la,
                                std::string_view defaultValue, const Params& param) const;

  /// Both call back once the table is loaded, which may be at once; a failure never calls back.
  void ChangeLanguage(engine::Callback<> callback);
  void GetMessageByLanguage(Language la, engine::Callback<> callback);

 private:
  using Messages = std::map<std::string, std::string, std::less<>>;

  std::map<std::string, Messages, std::less<>> mAllMessage;
};
