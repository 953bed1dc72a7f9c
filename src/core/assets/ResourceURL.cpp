/*
 * Builds addresses below the packaged data folder by cutting and replacing text; nothing here
 * checks that a file exists. Template and atlas paths are put in lower case, while table, image
 * and sound paths keep theirs.
 */
#include "core/assets/ResourceURL.h"

#include <fmt/core.h>

#include "engine/assets/AssetFolder.h"
#include "engine/base/PackFormat.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"

using engine::ReplaceAll;

namespace ResourceURL {

std::string GetBaseAssetURL() { return "file://" + engine::AssetFolder().string(); }

std::filesystem::path GetPersistentDataPath() { return engine::DataFolder(); }

std::string GetBaseAssetBackupURL(std::string_view host) {
  return fmt::format("http://{}:5055/m", host);
}

std::string TableURL(std::string_view path, bool encrypted) {
  if (!encrypted) return fmt::format("{}/{}.json", GetBaseAssetURL(), path);
  constexpr std::string_view kFolder = "Config/";
  // Drops seven characters, whichever slash ends the folder: "Config\LevelConfig" leaves
  // "LevelConfig". The min matters for shorter paths, as cutting more than a view holds is
  // undefined.
  path.remove_prefix(std::min(path.size(), kFolder.size()));
  return fmt::format("{}/{}{}.aka", GetBaseAssetURL(), kFolder, path);
}

std::string TemplateURL(std::string_view templatePath, std::string_view extension) {
  // Longer prefixes come before the shorter ones they contain; with "Assets/" first,
  // "Assets/StreamingAssets/a" would keep "StreamingAssets/". Case counts here.
  for (const std::string_view prefix :
       {"Assets\\StreamingAssets\\", "Assets\\", "Assets/StreamingAssets/", "Assets/"}) {
    if (templatePath.starts_with(prefix)) {
      templatePath.remove_prefix(prefix.size());
      break;
    }
  }
  // Lowering the case first lets ".Prefab" match too, and leaves the inserted extension as given.
  return fmt::format("{}/{}", GetBaseAssetURL(),
                     ReplaceAll(engine::ToLower(templatePath), ".prefab", extension));
}

std::string ArchiveURL(std::string_view templatePath) {
  return TemplateURL(templatePath, engine::kPackExtension);
}

// Slashes are unified first so that one pattern fits both kinds, and case is lowered after that
// pattern has matched. "Assets/Sources/UI/Main.spriteatlas" becomes "ui\main.spriteatlas", then
// "ui\mainatlas" plus the pack extension.
std::string AtlasURL(std::string_view atlasPath) {
  const std::string name =
      engine::ToLower(ReplaceAll(ReplaceAll(atlasPath, "/", "\\"), "Assets\\Sources\\", ""));
  return fmt::format(
      "{}/sources/prefab/{}", GetBaseAssetURL(),
      ReplaceAll(name, ".spriteatlas", fmt::format("atlas{}", engine::kPackExtension)));
}

std::string ImageURL(std::string_view imagePath) {
  return fmt::format("{}/Image/{}", GetBaseAssetURL(), ReplaceAll(imagePath, "Assets\\", ""));
}

std::string SoundURL(std::string_view fileName) {
  return fmt::format("{}/Sources/Sound/{}", GetBaseAssetURL(), fileName);
}

}  // namespace ResourceURL
