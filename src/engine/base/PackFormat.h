#pragma once

#include <string>
#include <string_view>

#include "engine/base/Zip.h"

// A template archive is a zip "<name>.pack" that holds one "<TemplateName>.json" per template.
namespace engine {

inline constexpr std::string_view kPackExtension = ".pack";
inline constexpr std::string_view kPackEntryExtension = ".json";

/// The bytes of an archive of one template.
inline std::string EncodePack(std::string_view templateName, std::string json) {
  return EncodeZip({{std::string(templateName).append(kPackEntryExtension), std::move(json)}});
}

}  // namespace engine
