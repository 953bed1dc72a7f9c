#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "core/assets/TableShape.h"
#include "core/registry/Singleton.h"
#include "engine/assets/Loader.h"
#include "engine/render/Resources.h"

namespace engine {
struct SpriteAtlas;
class Template;
}  // namespace engine

using TemplatePtr = std::shared_ptr<const engine::Template>;

/// Loads tables and streamed assets from the packaged data folder. Every answer comes after the
/// call has returned, and nothing is cached.
class ResourceManager : public Singleton<ResourceManager> {
 public:
  /// Loads the encrypted table at a path such as "Config\\LevelConfig". Start-up waits for it. A
  /// table that is missing or malformed is logged and never answers.
  void ConfigLoadJson(const std::string& path, TableCallback callback,
                      TableShape shape = TableShape::Object);
  /// Loads a table, encrypted or plain as "IsAKA" says; a failure is logged and calls
  /// `callbacknext` instead.
  void LoadJson(const std::string& path, TableCallback callback,
                engine::Callback<> callbacknext = {}, TableShape shape = TableShape::Object);
  /// Tries the addresses from `next` on until one holds the table.
  void LoadJsonBase(std::vector<std::string> pathList, TableCallback callback, size_t next,
                    engine::Callback<> callbacknext, TableShape shape);
  /// Calls back once every table asked for through ConfigLoadJson has answered, perhaps at once.
  void WhenTablesLoaded(engine::Callback<> callback);

  /// Loads the template at a path such as "Sources/Prefab/GUI/StartGUI.prefab". A missing archive
  /// is logged and never answers; an archive without that template answers with null.
  /// Starts reading an asset bundle that LoadAssetBundle will soon ask for.
  static void ReadAssetBundleAhead(const std::string& path);
  void LoadAssetBundle(const std::string& path, engine::Callback<TemplatePtr> callback,
                       engine::Pace pace = engine::Pace::LaterFrame);
  void LoadCommonAssetBundle();
  /// `path` ends with ".spriteatlas". A failure is logged and never answers.
  void LoadAtlas(const std::string& path,
                 engine::Callback<std::shared_ptr<engine::SpriteAtlas>> callback);
  /// `path` starts in the folder "Image". A failure is logged and answers with null.
  void LoadTexture(const std::string& path, engine::Callback<engine::TexturePtr> callback);
  /// A failure is logged and answers with null.
  void LoadClip(const std::string& url,
                engine::Callback<std::shared_ptr<engine::AudioClip>> callback);

  /// The address of a template path, in lower case and with its extension unchanged.
  static std::string SwitchPath(std::string_view path);
  /// With "/" for every "\".
  static std::string GetRightPath(std::string_view path);
  /// Appends every file below `directory`; nothing when that does not exist.
  static void GetAllFiles(const std::filesystem::path& directory, std::vector<std::string>& files);

 private:
  void TableAnswered();

  int tablesAwaited_ = 0;
  std::vector<engine::Callback<>> whenTablesLoaded_;
};
