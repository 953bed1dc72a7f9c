#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The packaged data folder, which the baker fills. Empty until the application has set it.
const std::filesystem::path& AssetFolder();
void SetAssetFolder(const std::filesystem::path& folder);

/// The file that an address names. An address is a path, with or without "file://" in front, in
/// which "\" stands for "/"; a relative one starts at the asset folder.
std::filesystem::path ResolveAddress(std::string_view address);

}  // namespace engine
