#include <libheif/heif.h>

#include <memory>

#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

namespace {

constexpr int kLongestSide = 16384;

}  // namespace

std::optional<StoredPicture> ReadHeif(std::string_view bytes, int maxSide) {
  const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(),
                                                                       heif_context_free);
  if (!context) return std::nullopt;
  // A grid's own header may claim more than its size box, and libheif's limit is far above ours.
  heif_context_set_maximum_image_size_limit(context.get(), kLongestSide);
  if (heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(), nullptr)
          .code != heif_error_Ok) {
    return std::nullopt;
  }
  heif_image_handle* primary = nullptr;
  if (heif_context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok) {
    return std::nullopt;
  }
  const std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> handle(
      primary, heif_image_handle_release);
  if (IsTooLarge({heif_image_handle_get_width(primary), heif_image_handle_get_height(primary)})) {
    return std::nullopt;
  }

  const std::unique_ptr<heif_decoding_options, void (*)(heif_decoding_options*)> options(
      heif_decoding_options_alloc(), heif_decoding_options_free);
  if (!options) return std::nullopt;
  options->convert_hdr_to_8bit = 1;
  heif_image* decoded = nullptr;
  if (heif_decode_image(primary, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA,
                        options.get())
          .code != heif_error_Ok) {
    return std::nullopt;
  }
  const std::unique_ptr<heif_image, void (*)(const heif_image*)> image(decoded, heif_image_release);
  int stride = 0;
  const uint8_t* pixels = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
  const IVec2 size(heif_image_get_width(decoded, heif_channel_interleaved),
                   heif_image_get_height(decoded, heif_channel_interleaved));
  if (!pixels || size.x < 1 || size.y < 1 || IsTooLarge(size)) return std::nullopt;
  BlockAverages blocks(size, size / Fitted(size, maxSide));
  for (int y = 0; y < size.y; ++y) {
    blocks.Add(0, y, 1,
               {reinterpret_cast<const Color32*>(pixels + ptrdiff_t(y) * stride), size_t(size.x)});
  }
  return StoredPicture{blocks.Picture()};
}

}  // namespace engine::gallery
