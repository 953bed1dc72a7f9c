#pragma once

#include <filesystem>

// Where a desktop keeps things, by the XDG conventions.
namespace engine {

/// The folder in which applications keep their users' data.
std::filesystem::path UserDataFolder();
std::filesystem::path UserPicturesFolder();
/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace engine
