#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The file's bytes; nothing when it is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step (temporary file, flush to disk, rename), creating its folder when
/// needed. Whatever fails or whenever the process dies, `path` holds the old bytes or the new ones.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path,
                                          std::string_view bytes);

}  // namespace engine
