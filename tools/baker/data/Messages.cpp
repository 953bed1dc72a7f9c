/*
 * Checks the messages of every language against the English ones and writes one table per
 * language. ReadMessages gathers a language's files into a map by key and throws at the first
 * mistake, while Compare notes its findings in Faults and goes on. English goes through the same
 * path as the others, so its table is written there too.
 */
#include "baker/data/Messages.h"

#include <fmt/core.h>

#include "baker/data/Tables.h"
#include "core/types/Language.h"
#include "engine/base/Strings.h"

namespace baker {
namespace {

struct Message {
  // The bare file name without the language's folder, so that it can be compared between
  // languages.
  Path file;
  // Kept so that a fault found later in Compare can still name file and line.
  Yaml source;
  std::string text;
  std::set<int> placeholders;
};

using Messages = std::map<std::string, Message>;

/// The numbers in "{0}", "{1}" and so on. Any other brace must be doubled.
std::set<int> ReadPlaceholders(const Yaml& source, std::string_view text) {
  // A set, because a translation may reorder or repeat its placeholders.
  std::set<int> numbers;
  // Each turn drops the text before the next brace, then the brace itself. In "{0} of {{1}}" the
  // first brace yields 0, and the doubled ones are skipped as pairs, so the result is {0}. A
  // placeholder has a single digit; "{10}" is refused.
  for (size_t at; (at = text.find_first_of("{}")) != text.npos;) {
    text.remove_prefix(at);
    if (text.starts_with("{{") || text.starts_with("}}")) {
      text.remove_prefix(2);
    } else if (text.size() > 2 && text[0] == '{' && std::isdigit(uint8_t(text[1])) &&
               text[2] == '}') {
      numbers.insert(text[1] - '0');
      text.remove_prefix(3);
    } else {
      source.Refuse("a brace that is no placeholder must be doubled");
    }
  }
  return numbers;
}

Path FolderOf(const Folders& folders, Language language) {
  return folders.content / "languages" / engine::EnumName(language);
}

Messages ReadMessages(const Path& folder) {
  Messages messages;
  for (const Path& file : ListFiles(folder, ".yaml")) {
    for (const auto& [key, source] : Yaml::Load(file).Members()) {
      // A key without a value is null; as an empty text it gets the clearer error below.
      const std::string text = source.IsNull() ? "" : source.As<std::string>();
      if (engine::Trim(text).empty()) source.Refuse("the message " + key + " is empty");
      const Message message{file.filename(), source, text, ReadPlaceholders(source, text)};
      // Catches a key that stands in two files of one language; within one file, Members has
      // already refused it.
      if (!messages.emplace(key, message).second) {
        source.Refuse("the message " + key + " is defined twice");
      }
    }
  }
  return messages;
}

void Compare(const Messages& english, const Messages& messages, const Path& folder,
             Faults& faults) {
  // Goes by the English keys, since a missing message has no line of its own; the fault names the
  // file where it belongs.
  for (const auto& [key, original] : english) {
    if (messages.contains(key)) continue;
    faults.Add(
        fmt::format("{}: the message {} is missing", (folder / original.file).string(), key));
  }
  for (const auto& [key, message] : messages) {
    // One guard per message, so each can add a fault without hiding those of the next. Within a
    // message, only the first mistake is noted.
    faults.Guard([&] {
      const auto original = english.find(key);
      if (original == english.end()) message.source.Refuse("English has no message " + key);
      // A key must stand in the file of the same name in every language.
      if (message.file != original->second.file) {
        message.source.Refuse(key + " belongs in " + original->second.file.string());
      }
      if (message.placeholders != original->second.placeholders) {
        message.source.Refuse("the placeholders differ from those of \"" + original->second.text +
                              "\"");
      }
    });
  }
}

Json ToTable(const Messages& messages) {
  Json rows = Json::array();
  for (const auto& [key, message] : messages) {
    rows.push_back({{"ID", key}, {"Language", message.text}});
  }
  return {{"all", rows}};
}

}  // namespace

void BakeMessages(const Folders& folders, Faults& faults) {
  for (const Path& folder : std::filesystem::directory_iterator(folders.content / "languages")) {
    // Folders must bear a member's name exactly, or the loop over the languages below would pass
    // them by.
    if (engine::EnumFromName<Language>(folder.filename().string())) continue;
    faults.Add(folder.string() + ": the enumeration Language has no such member");
  }
  // If English itself cannot be read, there is nothing to compare with, and this guard ends the
  // whole check with that one fault.
  faults.Guard([&] {
    const Messages english = ReadMessages(FolderOf(folders, Language::English));
    for (const auto& language : engine::EnumMembers<Language>()) {
      // A mistake in one language skips only that language's table.
      faults.Guard([&] {
        const Path folder = FolderOf(folders, language.value);
        const Messages messages = ReadMessages(folder);
        // This does not throw for what it finds, so the table is written even when there are
        // faults; stopping the bake is up to the caller.
        Compare(english, messages, folder, faults);
        WriteTable(folders, fmt::format("Language/{}/MessageConfig", language.name),
                   ToTable(messages));
      });
    }
  });
}

std::set<std::string> MessageKeys(const Folders& folders) {
  std::set<std::string> keys;
  // There is no guard here: the first mistake in the English messages reaches the caller as a
  // ContentError.
  for (const auto& [key, message] : ReadMessages(FolderOf(folders, Language::English))) {
    keys.insert(key);
  }
  return keys;
}

}  // namespace baker
