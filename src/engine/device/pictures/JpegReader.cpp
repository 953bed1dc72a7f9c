#include "engine/device/pictures/JpegReader.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <memory>

#include "engine/base/Files.h"

namespace engine::gallery {
namespace {

/// Encoders write a few dozen at the most; a progressive file of thousands of legal scans takes
/// seconds to decode for nothing.
constexpr int kMostScans = 100;
/// A progressive file keeps every coefficient of the whole picture while it is decoded: 2 bytes a
/// sample, whatever the reduction. This takes a 12-megapixel photo at 4:4:4 (72 MB), or one of
/// 24 megapixels at 4:2:0.
constexpr size_t kMostCoefficientBytes = 80 << 20;

/// Warnings of damage that the decoder mends without losing a texel.
bool IsMended(int code) { return code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR; }

/// libjpeg reports through callbacks and may only be left by a long jump; so everything with a
/// destructor lives outside `Decode`, and the callbacks jump straight back to it.
struct Decoder {
  Decoder() {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr info) { Fail(info); };
    errors.emit_message = [](j_common_ptr info, int level) {
      if (level < 0 && !IsMended(info->err->msg_code)) Fail(info);
    };
    errors.output_message = [](j_common_ptr) {};
    progress.progress_monitor = [](j_common_ptr info) {
      if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans) Fail(info);
    };
    jpeg_create_decompress(&info);
    info.client_data = this;
    info.progress = &progress;
  }
  ~Decoder() { jpeg_destroy_decompress(&info); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  [[noreturn]] static void Fail(j_common_ptr info) {
    std::longjmp(static_cast<Decoder*>(info->client_data)->failed, 1);
  }

  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failed{};
};

size_t CoefficientBytes(const jpeg_decompress_struct& info) {
  size_t bytes = 0;
  for (int i = 0; i < info.num_components; ++i) {
    const jpeg_component_info& part = info.comp_info[i];
    const auto roundUp = [](size_t count, size_t step) { return (count + step - 1) / step * step; };
    bytes += roundUp(part.width_in_blocks, part.h_samp_factor) *
             roundUp(part.height_in_blocks, part.v_samp_factor) * sizeof(JBLOCK);
  }
  return bytes;
}

/// Ink as Adobe stores it, inverted: 255 is no ink. Without Adobe's marker, 255 is full ink.
void InkToLight(Bitmap& picture, bool inverted) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      Color32& texel = picture.At(x, y);
      const auto light = [&](uint8_t ink) {
        const int paper = inverted ? ink : 255 - ink;
        const int black = inverted ? texel.a : 255 - texel.a;
        return uint8_t((paper * black + 127) / 255);
      };
      texel = {light(texel.r), light(texel.g), light(texel.b), 255};
    }
  }
}

/// The header, then `picture` sized and filled. Nothing here may have a destructor: on damage,
/// the callbacks jump back to the `setjmp`.
bool Decode(Decoder& decoder, const std::string& bytes, const LeastSize& least, Bitmap& picture) {
  jpeg_decompress_struct& info = decoder.info;
  if (setjmp(decoder.failed)) return false;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  const std::optional<IVec2> kept = least({int(info.image_width), int(info.image_height)});
  if (!kept) return false;
  if (jpeg_has_multiple_scans(&info) && CoefficientBytes(info) > kMostCoefficientBytes) {
    return false;
  }
  const bool ink = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  if (!ink && info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr &&
      info.jpeg_color_space != JCS_RGB) {
    return false;
  }
  info.out_color_space = ink ? JCS_CMYK : JCS_EXT_RGBA;
  info.scale_denom = 8;
  for (info.scale_num = 1; info.scale_num < 8; ++info.scale_num) {
    jpeg_calc_output_dimensions(&info);
    if (int(info.output_width) >= kept->x && int(info.output_height) >= kept->y) break;
  }
  jpeg_start_decompress(&info);
  picture = Bitmap(int(info.output_width), int(info.output_height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = &picture.At(0, picture.Height() - 1 - int(info.output_scanline)).r;
    if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
  }
  if (ink) InkToLight(picture, info.saw_Adobe_marker);
  return true;
}

}  // namespace

std::optional<Bitmap> ReadJpeg(const std::filesystem::path& file, const LeastSize& least) {
  const auto bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  Bitmap picture;
  const auto decoder = std::make_unique<Decoder>();
  if (!Decode(*decoder, *bytes, least, picture)) return std::nullopt;
  return picture;
}

}  // namespace engine::gallery
