#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of each file in a zip, by name.
using ZipEntries = std::map<std::string, std::string>;

/// The same entries always give the same bytes. There must be at least one.
std::string EncodeZip(const ZipEntries& entries);

/// Nothing when `bytes` are not a whole, undamaged zip or would unpack to more than 256 MB.
std::optional<ZipEntries> DecodeZip(std::string_view bytes);

}  // namespace engine
