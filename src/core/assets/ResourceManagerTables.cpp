/*
 * Fetches tables as bytes, decrypts and parses them, checks their shape and passes the root on.
 * ConfigLoadJson and LoadJson both go through LoadJsonBase with a list of one address. Only
 * ConfigLoadJson counts its tables, and the callbacks kept by WhenTablesLoaded run when that count
 * falls to 0.
 */
#include "core/assets/ResourceManager.h"
#include "core/assets/ResourceURL.h"
#include "core/config/ConfigManager.h"
#include "core/config/Table.h"
#include "core/storage/Cipher.h"

using engine::Json;

namespace {

// An empty list passes, since all_of holds for no elements.
bool IsListOfObjects(const Json& list) {
  return list.is_array() && std::ranges::all_of(list, &Json::is_object);
}

bool HasShape(const Json& root, TableShape shape) {
  if (shape == TableShape::List) return IsListOfObjects(root);
  return shape == TableShape::Rows ? IsListOfObjects(MemberOf(root, "all")) : root.is_object();
}

/// Nothing, with a line in the log, when the file is of no use.
std::optional<Json> ReadTable(const std::string& url, const engine::Loaded<std::string>& file,
                              TableShape shape) {
  if (!file.error.empty()) {
    engine::LogError("LoadTxtBaseFail:{}", url);
    return std::nullopt;
  }
  // The ending of the address decides on decryption, and TableURL gives ".aka" to encrypted tables
  // only.
  const auto text = url.ends_with(".aka") ? cipher::Decrypt(file.value) : file.value;
  // With exceptions off, bad JSON parses to a discarded value. Like the null used after a failed
  // decryption, it is neither object nor list, and the shape check refuses it.
  Json root = text ? Json::parse(cipher::TextOf(*text), nullptr, false) : Json();
  if (!HasShape(root, shape)) {
    engine::LogError("the table {} is malformed", url);
    return std::nullopt;
  }
  return std::optional<Json>(std::in_place, std::move(root));
}

}  // namespace

void ResourceManager::ConfigLoadJson(const std::string& path, TableCallback callback,
                                     TableShape shape) {
  // Counted before loading starts, so that a WhenTablesLoaded made meanwhile waits. A table that
  // fails is never counted down.
  ++tablesAwaited_;
  const auto arrived = [this, callback](const Json& table) {
    // The callback goes first so that tables it requests are counted in time: 1 rises to 2,
    // TableAnswered lowers it to 1, and the waiters stay waiting.
    callback(table);
    TableAnswered();
  };
  LoadJsonBase({ResourceURL::TableURL(path, true)}, {this, arrived}, 0, {}, shape);
}

void ResourceManager::LoadJson(const std::string& path, TableCallback callback,
                               engine::Callback<> callbacknext, TableShape shape) {
  const bool encrypted = SC::GetC<ConfigManager>()->GetVB("IsAKA");
  LoadJsonBase({ResourceURL::TableURL(path, encrypted)}, callback, 0, callbacknext, shape);
}

void ResourceManager::LoadJsonBase(std::vector<std::string> pathList, TableCallback callback,
                                   size_t next, engine::Callback<> callbacknext, TableShape shape) {
  // Ends the recursion: with one address, a failure at 0 calls again with 1 and lands here.
  if (next >= pathList.size()) return callbacknext();
  // Copies the list and callbacks, because the answer comes after this call has returned.
  const auto arrived = [=, this](const engine::Loaded<std::string>& file) {
    if (const auto table = ReadTable(pathList[next], file, shape)) {
      callback(*table);
    } else {
      LoadJsonBase(pathList, callback, next + 1, callbacknext, shape);
    }
  };
  engine::Loader::Get().LoadBytes(pathList[next], {this, arrived});
}

void ResourceManager::WhenTablesLoaded(engine::Callback<> callback) {
  if (tablesAwaited_ == 0) return callback();
  whenTablesLoaded_.push_back(std::move(callback));
}

void ResourceManager::TableAnswered() {
  if (--tablesAwaited_ > 0) return;
  // The list is emptied before the calls, so a callback that registers another does not alter the
  // vector being walked.
  for (const auto& callback : std::exchange(whenTablesLoaded_, {})) callback();
}
