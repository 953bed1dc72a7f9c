#include "support/PictureFiles.h"

#include <SDL2/SDL.h>
#include <gif_lib.h>
#include <turbojpeg.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <numeric>

#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "support/Paths.h"

namespace engine::test_pictures {

namespace fs = std::filesystem;

Bitmap Quartered(IVec2 size, Quarters colours) {
  Bitmap picture(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const bool right = x >= size.x / 2, top = y >= size.y / 2;
      picture.At(x, y) = top ? (right ? colours.topRight : colours.topLeft)
                             : (right ? colours.bottomRight : colours.bottomLeft);
    }
  }
  return picture;
}

std::vector<uint8_t> TopDown(const Bitmap& picture, bool alpha) {
  std::vector<uint8_t> bytes;
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Color32 texel = picture.At(x, y);
      bytes.insert(bytes.end(), {texel.r, texel.g, texel.b});
      if (alpha) bytes.push_back(texel.a);
    }
  }
  return bytes;
}

std::string ExifBlock(int orientation, ExifByteOrder order) {
  ExifData* exif = exif_data_new();
  exif_data_set_byte_order(exif, order);
  ExifEntry* entry = exif_entry_new();
  exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
  exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
  exif_set_short(entry->data, order, ExifShort(orientation));
  exif_entry_unref(entry);
  unsigned char* data = nullptr;
  unsigned size = 0;
  exif_data_save_data(exif, &data, &size);
  std::string block(reinterpret_cast<char*>(data), size);
  free(data);
  exif_data_unref(exif);
  return block;
}

std::string BigEndian(uint32_t value, int length) {
  std::string bytes;
  for (int i = length - 1; i >= 0; --i) bytes += char(value >> 8 * i);
  return bytes;
}

std::string Jpeg(const Bitmap& picture, int orientation) {
  const tjhandle compressor = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  tjCompress2(compressor, &picture.At(0, 0).r, picture.Width(), 0, picture.Height(), TJPF_RGBA,
              &jpeg, &size, TJSAMP_420, 95, TJFLAG_BOTTOMUP);
  std::string bytes(reinterpret_cast<char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(compressor);
  if (orientation == 0) return bytes;
  // After the JFIF header, as cameras that keep one write it.
  const std::string exif = ExifBlock(orientation, EXIF_BYTE_ORDER_MOTOROLA);
  const size_t jfif = 4 + (uint8_t(bytes[4]) << 8 | uint8_t(bytes[5]));
  return bytes.insert(jfif, "\xFF\xE1" + BigEndian(exif.size() + 2, 2) + exif);
}

std::string Png(const Bitmap& picture, int orientation) {
  const std::string png = EncodePng(picture);
  if (orientation == 0) return png;
  return WithPngChunk(png, "eXIf", ExifBlock(orientation, EXIF_BYTE_ORDER_INTEL).substr(6), false);
}

std::string WithPngChunk(std::string png, std::string_view type, std::string_view data,
                         bool afterPixels, std::optional<uint32_t> claimed) {
  const std::string chunk = std::string(type) += data;
  const uint32_t sum = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
  // After the header's chunk, or before the last.
  const size_t at = afterPixels ? png.size() - 12 : 33;
  return png.insert(at, BigEndian(claimed.value_or(data.size()), 4) + chunk + BigEndian(sum, 4));
}

std::string Webp(const Bitmap& picture, bool lossless, int orientation) {
  const std::vector<uint8_t> rgba = TopDown(picture);
  uint8_t* encoded = nullptr;
  const int stride = picture.Width() * 4;
  const size_t size =
      lossless
          ? WebPEncodeLosslessRGBA(rgba.data(), picture.Width(), picture.Height(), stride, &encoded)
          : WebPEncodeRGBA(rgba.data(), picture.Width(), picture.Height(), stride, 95, &encoded);
  std::string bytes(reinterpret_cast<char*>(encoded), size);
  WebPFree(encoded);
  if (orientation == 0) return bytes;
  const WebPData image{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
  WebPMux* mux = WebPMuxCreate(&image, 0);
  const std::string exif = ExifBlock(orientation, EXIF_BYTE_ORDER_MOTOROLA);
  const WebPData chunk{reinterpret_cast<const uint8_t*>(exif.data()), exif.size()};
  WebPMuxSetChunk(mux, "EXIF", &chunk, 1);
  WebPData assembled;
  WebPMuxAssemble(mux, &assembled);
  bytes.assign(reinterpret_cast<const char*>(assembled.bytes), assembled.size);
  WebPDataClear(&assembled);
  WebPMuxDelete(mux);
  return bytes;
}

std::string AnimatedWebp(IVec2 canvas) {
  WebPMux* mux = WebPMuxNew();
  WebPMuxSetCanvasSize(mux, canvas.x, canvas.y);
  const WebPMuxAnimParams forever{0xFFFFFFFF, 0};
  WebPMuxSetAnimationParams(mux, &forever);
  const std::string frames[] = {Webp(Bitmap(canvas.x / 2, canvas.y / 2, kRed), true),
                                Webp(Bitmap(canvas.x, canvas.y, kGreen), true)};
  for (int i = 0; i < 2; ++i) {
    WebPMuxFrameInfo frame{};
    frame.bitstream = {reinterpret_cast<const uint8_t*>(frames[i].data()), frames[i].size()};
    frame.x_offset = i == 0 ? canvas.x / 2 : 0;
    frame.y_offset = i == 0 ? canvas.y / 2 : 0;
    frame.duration = 100;
    frame.id = WEBP_CHUNK_ANMF;
    frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
    frame.blend_method = WEBP_MUX_NO_BLEND;
    WebPMuxPushFrame(mux, &frame, 1);
  }
  WebPData assembled;
  WebPMuxAssemble(mux, &assembled);
  std::string bytes(reinterpret_cast<const char*>(assembled.bytes), assembled.size);
  WebPDataClear(&assembled);
  WebPMuxDelete(mux);
  return bytes;
}

std::string Gif(IVec2 size, bool interlaced) {
  std::string bytes;
  const auto append = [](GifFileType* gif, const GifByteType* data, int length) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, append, &error);
  EGifSetGifVersion(gif, true);
  const GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifPutScreenDesc(gif, size.x, size.y, 2, 0, map);
  for (int frame = 0; frame < 2; ++frame) {
    const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, 3};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    EGifPutImageDesc(gif, 0, 0, size.x, size.y, frame == 0 && interlaced, nullptr);
    std::vector<int> rows(size.y);
    std::iota(rows.begin(), rows.end(), 0);
    if (frame == 0 && interlaced) {
      rows.clear();
      for (const IVec2 pass : {IVec2(0, 8), IVec2(4, 8), IVec2(2, 4), IVec2(1, 2)}) {
        for (int y = pass.x; y < size.y; y += pass.y) rows.push_back(y);
      }
    }
    for (const int y : rows) {
      std::vector<GifPixelType> line(size.x);
      for (int x = 0; x < size.x; ++x) {
        line[x] = frame == 1 ? 1 : (y >= size.y / 2) * 2 + (x >= size.x / 2);
      }
      EGifPutLine(gif, line.data(), size.x);
    }
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

std::string Bmp(const Bitmap& picture, bool alpha) {
  std::vector<uint8_t> pixels = TopDown(picture, alpha);
  const int depth = alpha ? 32 : 24;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), picture.Width(), picture.Height(), depth, picture.Width() * depth / 8,
      alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  const TempFolder folder;
  const fs::path file = folder / "picture.bmp";
  SDL_SaveBMP(surface, file.c_str());
  SDL_FreeSurface(surface);
  return ReadFile(file).value_or("");
}

std::string Heif(const Bitmap& picture, heif_compression_format format,
                 heif_orientation orientation) {
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  heif_context_get_encoder_for_format(context, format, &encoder);
  heif_encoder_set_lossy_quality(encoder, 90);
  heif_encoder_set_parameter(encoder, format == heif_compression_AV1 ? "speed" : "preset",
                             format == heif_compression_AV1 ? "9" : "ultrafast");
  heif_image* image = nullptr;
  heif_image_create(picture.Width(), picture.Height(), heif_colorspace_RGB,
                    heif_chroma_interleaved_RGB, &image);
  heif_image_add_plane(image, heif_channel_interleaved, picture.Width(), picture.Height(), 8);
  int stride = 0;
  uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  const std::vector<uint8_t> rgb = TopDown(picture, false);
  for (int y = 0; y < picture.Height(); ++y) {
    std::copy_n(&rgb[size_t(y) * picture.Width() * 3], picture.Width() * 3, plane + y * stride);
  }
  heif_encoding_options* options = heif_encoding_options_alloc();
  options->image_orientation = orientation;
  heif_context_encode_image(context, image, encoder, options, nullptr);
  std::string bytes;
  heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* into) {
                       static_cast<std::string*>(into)->append(static_cast<const char*>(data),
                                                               size);
                       return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                     }};
  heif_context_write(context, &writer, &bytes);
  heif_encoding_options_free(options);
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  return bytes;
}

}  // namespace engine::test_pictures
