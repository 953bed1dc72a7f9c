#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Where things lie. Addresses begin with "file://", and "\" in one stands for "/".
namespace ResourceURL {

/// The packaged data folder.
std::string GetBaseAssetURL();
/// The folder of the save file and the saved images.
std::filesystem::path GetPersistentDataPath();
std::string GetBaseAssetBackupURL(std::string_view host = "localhost");

/// "Config\\LaceConfig" is Config/LaceConfig.aka when encrypted, else Config\LaceConfig.json.
std::string TableURL(std::string_view path, bool encrypted);
/// In lower case, without a leading "Assets" or "Assets/StreamingAssets", and with `extension` in
/// place of ".prefab".
std::string TemplateURL(std::string_view templatePath, std::string_view extension);
std::string ArchiveURL(std::string_view templatePath);
std::string AtlasURL(std::string_view atlasPath);
std::string ImageURL(std::string_view imagePath);
std::string SoundURL(std::string_view fileName);

}  // namespace ResourceURL
