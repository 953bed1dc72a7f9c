/*
 * Holds the asset folder for the whole process and turns addresses into paths under it.
 */
#include "engine/assets/AssetFolder.h"

#include "engine/base/Strings.h"

namespace engine {
namespace {

std::filesystem::path assetFolder;

}  // namespace

const std::filesystem::path& AssetFolder() { return assetFolder; }

void SetAssetFolder(const std::filesystem::path& folder) {
  // Made absolute now, so that a later change of the working directory does not move it.
  assetFolder = folder.empty() ? folder : std::filesystem::absolute(folder);
}

std::filesystem::path ResolveAddress(std::string_view address) {
  constexpr std::string_view kScheme = "file://";
  if (address.starts_with(kScheme)) address.remove_prefix(kScheme.size());
  // The path operator drops the folder when the address is absolute.
  return assetFolder / ReplaceAll(address, "\\", "/");
}

}  // namespace engine
