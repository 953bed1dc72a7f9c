#include <libheif/heif.h>

#include <memory>

#include "engine/device/pictures/HeifPrimary.h"
#include "engine/device/pictures/HeifRows.h"
#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

namespace {

/// The most luma samples that any level of HEVC allows in a picture (level 6.2). A single frame
/// beyond it would need its decoder's planes and libheif's RGB beside them, past the budget; a
/// grid of that size decodes a tile at a time.
constexpr int64_t kMostHevcSamples = 35'651'584;

}  // namespace

std::optional<StoredPicture> ReadHeif(std::string_view bytes, int maxSide) {
  const HeifPrimary primary = ReadHeifPrimary(bytes);
  if (!primary.sound) return std::nullopt;
  // Grids and overlays of AV1 tiles stay with libheif, which decodes a tile at a time.
  if (primary.type == "av01" || (primary.type.empty() && primary.track)) {
    return ReadAvif(bytes, primary, maxSide);
  }
  const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(),
                                                                       heif_context_free);
  if (!context) return std::nullopt;
  heif_context_set_maximum_image_size_limit(context.get(), kLongestSide);
  if (heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(), nullptr)
          .code != heif_error_Ok) {
    return std::nullopt;
  }
  heif_image_handle* found = nullptr;
  if (heif_context_get_primary_image_handle(context.get(), &found).code != heif_error_Ok) {
    return std::nullopt;
  }
  const std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(
      found, heif_image_handle_release);
  const IVec2 claimed(heif_image_handle_get_width(found), heif_image_handle_get_height(found));
  if (IsTooLarge(claimed) ||
      (primary.type == "hvc1" && int64_t(claimed.x) * claimed.y > kMostHevcSamples)) {
    return std::nullopt;
  }

  const std::unique_ptr<heif_decoding_options, void (*)(heif_decoding_options*)> options(
      heif_decoding_options_alloc(), heif_decoding_options_free);
  if (!options) return std::nullopt;
  heif_image* decoded = nullptr;
  // As the file codes it, which HeifRows turns into colour a row at a time.
  if (heif_decode_image(found, &decoded, heif_colorspace_undefined, heif_chroma_undefined,
                        options.get())
          .code != heif_error_Ok) {
    return std::nullopt;
  }
  const std::unique_ptr<heif_image, void (*)(const heif_image*)> image(decoded, heif_image_release);
  const auto rows = HeifRows::Of(decoded);
  if (!rows) return std::nullopt;
  const IVec2 size = rows->Size();
  if (size.x < 1 || size.y < 1 || IsTooLarge(size)) return std::nullopt;
  return StoredPicture{rows->Reduced(maxSide)};
}

}  // namespace engine::gallery
