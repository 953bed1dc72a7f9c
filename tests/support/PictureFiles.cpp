#include "support/PictureFiles.h"

#include <SDL2/SDL.h>
#include <gif_lib.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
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

std::string Heif(const Bitmap& picture, const HeifCoding& coding) {
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  const bool av1 = coding.format == heif_compression_AV1;
  heif_context_get_encoder_for_format(context, coding.format, &encoder);
  heif_encoder_set_lossy_quality(encoder, 90);
  heif_encoder_set_parameter(encoder, av1 ? "speed" : "preset", av1 ? "9" : "ultrafast");
  heif_encoder_set_parameter(encoder, "chroma", coding.chroma);
  const int width = picture.Width(), height = picture.Height();
  heif_image* image = nullptr;
  std::vector<std::pair<heif_channel, int>> planes;
  if (coding.monochrome) {
    heif_image_create(width, height, heif_colorspace_monochrome, heif_chroma_monochrome, &image);
    planes = {{heif_channel_Y, 0}};
  } else {
    heif_image_create(width, height, heif_colorspace_RGB, heif_chroma_444, &image);
    planes = {{heif_channel_R, 0}, {heif_channel_G, 1}, {heif_channel_B, 2}};
  }
  if (coding.alpha) planes.emplace_back(heif_channel_Alpha, 3);
  for (const auto& [channel, lane] : planes) {
    heif_image_add_plane(image, channel, width, height, coding.bits);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, channel, &stride);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Color32 texel = picture.At(x, height - 1 - y);
        int level = (&texel.r)[lane];
        if (coding.premultiplied && lane < 3) level = (level * texel.a + 127) / 255;
        if (coding.bits == 8) {
          plane[ptrdiff_t(y) * stride + x] = uint8_t(level);
        } else {
          reinterpret_cast<uint16_t*>(plane + ptrdiff_t(y) * stride)[x] =
              uint16_t((level * ((1 << coding.bits) - 1) + 127) / 255);
        }
      }
    }
  }
  heif_image_set_premultiplied_alpha(image, coding.premultiplied);
  heif_encoding_options* options = heif_encoding_options_alloc();
  options->image_orientation = coding.orientation;
  heif_color_profile_nclx* profile = heif_nclx_color_profile_alloc();
  if (coding.matrix) {
    heif_nclx_color_profile_set_matrix_coefficients(profile, *coding.matrix);
    profile->full_range_flag = coding.fullRange;
    // The encoder takes the image's, the container the options'.
    heif_image_set_nclx_color_profile(image, profile);
    options->output_nclx_profile = profile;
  }
  heif_context_encode_image(context, image, encoder, options, nullptr);
  std::string bytes;
  heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* into) {
                       static_cast<std::string*>(into)->append(static_cast<const char*>(data),
                                                               size);
                       return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                     }};
  heif_context_write(context, &writer, &bytes);
  heif_nclx_color_profile_free(profile);
  heif_encoding_options_free(options);
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  return bytes;
}

std::string Heif(const Bitmap& picture, heif_compression_format format,
                 heif_orientation orientation) {
  return Heif(picture, {.format = format, .orientation = orientation});
}

namespace {

std::string IsoBox(std::string_view type, std::string_view body) {
  return BigEndian(body.size() + 8, 4) + std::string(type) + std::string(body);
}

/// With its version and flags.
std::string FullBox(std::string_view type, int version, uint32_t flags, std::string_view body) {
  return IsoBox(type, char(version) + BigEndian(flags, 3) + std::string(body));
}

/// The whole box of `type` that a small file of libheif's holds first, and its body.
std::pair<std::string, std::string> FirstBox(const std::string& file, std::string_view type) {
  const size_t at = file.find(type) - 4;
  const size_t size = uint8_t(file[at]) << 24 | uint8_t(file[at + 1]) << 16 |
                      uint8_t(file[at + 2]) << 8 | uint8_t(file[at + 3]);
  return {file.substr(at, size), file.substr(at + 8, size - 8)};
}

}  // namespace

std::string HeifGrid(const Bitmap& picture, IVec2 tile) {
  const IVec2 size = picture.Size(), count = (size + tile - 1) / tile;
  // Each distinct tile's configuration box and coded data; the tiles, from the top left by rows.
  std::vector<std::pair<std::string, std::string>> coded;
  std::vector<size_t> tiles;
  std::map<std::string, size_t> known;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      Bitmap part(tile.x, tile.y);
      for (int y = 0; y < tile.y; ++y) {
        for (int x = 0; x < tile.x; ++x) {
          const IVec2 at = glm::min(IVec2(column, row) * tile + IVec2(x, y), size - 1);
          part.At(x, tile.y - 1 - y) = picture.At(at.x, size.y - 1 - at.y);
        }
      }
      const std::string pixels(reinterpret_cast<const char*>(part.Pixels().data()),
                               part.Pixels().size_bytes());
      const auto [found, added] = known.emplace(pixels, coded.size());
      if (added) {
        const std::string file = Heif(part, heif_compression_HEVC);
        coded.emplace_back(FirstBox(file, "hvcC").first, FirstBox(file, "mdat").second);
      }
      tiles.push_back(found->second);
    }
  }
  // Item 1 is the grid, item 2 + i tile i; property 1 + c is coded tile c's configuration.
  const auto ispe = [](IVec2 side) {
    return FullBox("ispe", 0, 0, BigEndian(side.x, 4) + BigEndian(side.y, 4));
  };
  std::string properties;
  for (const auto& [configuration, data] : coded) properties += configuration;
  properties += ispe(tile) + ispe(size);
  const size_t tileSize = coded.size() + 1, gridSize = coded.size() + 2;
  // Two bytes an association, each essential.
  std::string entries = BigEndian(1, 2) + char(1) + BigEndian(0x8000 | gridSize, 2);
  std::string items = FullBox("infe", 2, 0, BigEndian(1, 2) + BigEndian(0, 2) + "grid" + '\0');
  std::string references = BigEndian(1, 2) + BigEndian(tiles.size(), 2);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const uint32_t item = 2 + i;
    // Hidden, as they are no picture of their own.
    items += FullBox("infe", 2, 1, BigEndian(item, 2) + BigEndian(0, 2) + "hvc1" + '\0');
    references += BigEndian(item, 2);
    entries += BigEndian(item, 2) + char(2) + BigEndian(0x8000 | (tiles[i] + 1), 2) +
               BigEndian(0x8000 | tileSize, 2);
  }
  const bool wide = size.x > 0xFFFF || size.y > 0xFFFF;
  const std::string grid = std::string{char(0), char(wide), char(count.y - 1), char(count.x - 1)} +
                           BigEndian(size.x, wide ? 4 : 2) + BigEndian(size.y, wide ? 4 : 2);
  const auto meta = [&](size_t data) {
    // Version 1, with offsets and lengths of 4 bytes: the grid in 'idat', the tiles in 'mdat'.
    std::string locations = std::string{0x44, 0x00} + BigEndian(1 + tiles.size(), 2) +
                            BigEndian(1, 2) + BigEndian(1, 2) + BigEndian(0, 2) + BigEndian(1, 2) +
                            BigEndian(0, 4) + BigEndian(grid.size(), 4);
    std::vector<size_t> offsets;
    for (const auto& [configuration, bytes] : coded) {
      offsets.push_back(data);
      data += bytes.size();
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
      locations += BigEndian(2 + i, 2) + BigEndian(0, 2) + BigEndian(0, 2) + BigEndian(1, 2) +
                   BigEndian(offsets[tiles[i]], 4) + BigEndian(coded[tiles[i]].second.size(), 4);
    }
    return FullBox(
        "meta", 0, 0,
        FullBox("hdlr", 0, 0, BigEndian(0, 4) + "pict" + std::string(13, '\0')) +
            FullBox("pitm", 0, 0, BigEndian(1, 2)) +
            FullBox("iinf", 0, 0, BigEndian(1 + tiles.size(), 2) + items) +
            FullBox("iref", 0, 0, IsoBox("dimg", references)) +
            IsoBox("iprp", IsoBox("ipco", properties) +
                               FullBox("ipma", 0, 1, BigEndian(1 + tiles.size(), 4) + entries)) +
            FullBox("iloc", 1, 0, locations) + IsoBox("idat", grid));
  };
  const std::string type = IsoBox("ftyp", "heic" + BigEndian(0, 4) + "mif1heic");
  std::string data;
  for (const auto& [configuration, bytes] : coded) data += bytes;
  // The offsets' own width keeps the box's size whatever they hold.
  const size_t start = type.size() + meta(0).size() + 8;
  return type + meta(start) + IsoBox("mdat", data);
}

}  // namespace engine::test_pictures

// Further kinds, which the fuzzer's seeds need.
namespace engine::test_pictures {

namespace {

/// The picture's distinct colours in the order met; no more than `most`.
std::vector<Color32> PaletteOf(const Bitmap& picture, size_t most) {
  std::vector<Color32> palette;
  for (const Color32 texel : picture.Pixels()) {
    if (std::ranges::find(palette, texel) == palette.end()) palette.push_back(texel);
  }
  Require(palette.size() <= most, "more colours than the palette holds");
  return palette;
}

uint8_t IndexIn(const std::vector<Color32>& palette, Color32 texel) {
  return uint8_t(std::ranges::find(palette, texel) - palette.begin());
}

uint8_t Luminance(Color32 colour) {
  return uint8_t((colour.r * 299 + colour.g * 587 + colour.b * 114 + 500) / 1000);
}

/// Row `y` of `picture`, from the bottom, in the palette's indices of `depth` bits each, the
/// first texel in the highest bits of its byte.
std::string PackedRow(const Bitmap& picture, int y, const std::vector<Color32>& palette,
                      int depth) {
  std::string row((size_t(picture.Width()) * depth + 7) / 8, '\0');
  for (int x = 0; x < picture.Width(); ++x) {
    const int bit = x * depth;
    row[bit / 8] = char(row[bit / 8] | IndexIn(palette, picture.At(x, y)) << (8 - depth - bit % 8));
  }
  return row;
}

void AppendPngBytes(png_structp png, png_bytep data, size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

/// All that `WritePng` hands to libpng, made beforehand: libpng reports an error by a long jump,
/// which nothing with a destructor may cross.
struct PngPlan {
  int width = 0, height = 0, depth = 8, colourType = 0, interlace = PNG_INTERLACE_NONE;
  std::vector<std::string> rows;
  std::vector<png_bytep> rowStarts;
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  std::vector<png_text> texts;
  std::vector<png_sPLT_entry> suggested;
  std::string exif;
};

bool WritePng(png_structp png, png_infop info, PngPlan& plan) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, plan.width, plan.height, plan.depth, plan.colourType, plan.interlace,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!plan.palette.empty()) png_set_PLTE(png, info, plan.palette.data(), int(plan.palette.size()));
  if (!plan.alphas.empty())
    png_set_tRNS(png, info, plan.alphas.data(), int(plan.alphas.size()), nullptr);
  if (!plan.texts.empty()) png_set_text(png, info, plan.texts.data(), int(plan.texts.size()));
  char name[] = "shades";
  png_sPLT_t suggested{name, 8, plan.suggested.data(), int(plan.suggested.size())};
  if (!plan.suggested.empty()) png_set_sPLT(png, info, &suggested, 1);
  png_write_info(png, info);
  png_write_image(png, plan.rowStarts.data());
  if (!plan.exif.empty()) {
    png_set_eXIf_1(png, info, png_uint_32(plan.exif.size()),
                   reinterpret_cast<png_bytep>(plan.exif.data()));
  }
  png_write_end(png, info);
  return true;
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int length) {
  for (int i = 0; i < length; ++i) bytes += char(value >> 8 * i);
}

/// A row of palette indices in runs of one index each, then the row's end.
std::string RunLengthRow(const Bitmap& picture, int y, const std::vector<Color32>& palette,
                         int depth) {
  std::string row;
  for (int x = 0; x < picture.Width();) {
    const uint8_t index = IndexIn(palette, picture.At(x, y));
    int run = 1;
    while (x + run < picture.Width() && run < 255 &&
           IndexIn(palette, picture.At(x + run, y)) == index) {
      ++run;
    }
    row += char(run);
    row += char(depth == 8 ? index : index << 4 | index);
    x += run;
  }
  return row += std::string(2, '\0');
}

}  // namespace

std::string PngOf(const Bitmap& picture, const PngKind& kind) {
  PngPlan plan;
  plan.width = picture.Width();
  plan.height = picture.Height();
  plan.depth = kind.depth;
  plan.interlace = kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE;
  const std::vector<Color32> palette = kind.colour == PngKind::Palette
                                           ? PaletteOf(picture, size_t(1) << kind.depth)
                                           : std::vector<Color32>();
  for (const Color32 colour : palette) {
    plan.palette.push_back({colour.r, colour.g, colour.b});
    plan.alphas.push_back(colour.a);
  }
  if (std::ranges::all_of(plan.alphas, [](png_byte alpha) { return alpha == 255; })) {
    plan.alphas.clear();
  }
  constexpr int kTypes[] = {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_GRAY,
                            PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_PALETTE};
  plan.colourType = kTypes[kind.colour];
  for (int y = picture.Height() - 1; y >= 0; --y) {
    if (kind.colour == PngKind::Palette) {
      plan.rows.push_back(PackedRow(picture, y, palette, kind.depth));
      continue;
    }
    std::string& row = plan.rows.emplace_back();
    for (int x = 0; x < picture.Width(); ++x) {
      const Color32 texel = picture.At(x, y);
      std::vector<uint8_t> samples;
      if (kind.colour == PngKind::Grey || kind.colour == PngKind::GreyAlpha) {
        samples = {Luminance(texel)};
      } else {
        samples = {texel.r, texel.g, texel.b};
      }
      if (kind.colour == PngKind::Rgba || kind.colour == PngKind::GreyAlpha) {
        samples.push_back(texel.a);
      }
      for (const uint8_t sample : samples) row.append(kind.depth / 8, char(sample));
    }
  }
  for (std::string& row : plan.rows)
    plan.rowStarts.push_back(reinterpret_cast<png_bytep>(row.data()));

  char title[] = "Title", comment[] = "Comment", description[] = "Description";
  char plain[] = "A dress", packed[] = "Sewn in the evening, twice over, twice over",
       english[] = "en", international[] = "Beschreibung";
  if (kind.notes) {
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = title;
    text.text = plain;
    plan.texts.push_back(text);
    text.compression = PNG_TEXT_COMPRESSION_zTXt;
    text.key = comment;
    text.text = packed;
    plan.texts.push_back(text);
    text.compression = PNG_ITXT_COMPRESSION_NONE;
    text.key = description;
    text.lang = english;
    text.lang_key = international;
    plan.texts.push_back(text);
    for (const Color32 colour : {kRed, kGreen, kBlue}) {
      plan.suggested.push_back({colour.r, colour.g, colour.b, colour.a, 1});
    }
  }
  if (kind.orientation != 0)
    plan.exif = ExifBlock(kind.orientation, EXIF_BYTE_ORDER_INTEL).substr(6);

  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, AppendPngBytes, [](png_structp) {});
  const bool written = WritePng(png, info, plan);
  png_destroy_write_struct(&png, &info);
  Require(written, "libpng refused the picture");
  return bytes;
}

std::string BmpOf(const Bitmap& picture, const BmpKind& kind) {
  const bool indexed = kind.depth <= 8;
  const std::vector<Color32> palette =
      indexed ? PaletteOf(picture, size_t(1) << kind.depth) : std::vector<Color32>();
  std::string pixels;
  for (int y = 0; y < picture.Height(); ++y) {
    if (kind.runLength) {
      pixels += RunLengthRow(picture, y, palette, kind.depth);
      continue;
    }
    std::string row = indexed ? PackedRow(picture, y, palette, kind.depth) : std::string();
    for (int x = 0; x < picture.Width() && !indexed; ++x) {
      const Color32 texel = picture.At(x, y);
      row += {char(texel.b), char(texel.g), char(texel.r)};
      if (kind.depth == 32) row += char(texel.a);
    }
    pixels += row.append((4 - row.size() % 4) % 4, '\0');
  }
  if (kind.runLength) pixels += std::string("\0\1", 2);

  const bool core = kind.header == 12;
  std::string colours;
  for (const Color32 colour : palette) {
    colours += {char(colour.b), char(colour.g), char(colour.r)};
    if (!core) colours += '\0';
  }
  std::string header;
  AppendLittleEndian(header, kind.header, 4);
  AppendLittleEndian(header, picture.Width(), core ? 2 : 4);
  AppendLittleEndian(header, picture.Height(), core ? 2 : 4);
  AppendLittleEndian(header, 1, 2);
  AppendLittleEndian(header, kind.depth, 2);
  if (!core) {
    const bool masks = kind.depth == 32 && kind.header >= 108;
    const uint32_t coding = kind.runLength ? (kind.depth == 8 ? 1 : 2) : masks ? 3 : 0;
    AppendLittleEndian(header, coding, 4);
    AppendLittleEndian(header, uint32_t(pixels.size()), 4);
    AppendLittleEndian(header, 2835, 4);
    AppendLittleEndian(header, 2835, 4);
    AppendLittleEndian(header, uint32_t(palette.size()), 4);
    AppendLittleEndian(header, 0, 4);
    if (kind.header >= 108) {
      for (const uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) {
        AppendLittleEndian(header, masks ? mask : 0, 4);
      }
      header += "BGRs";
      header.append(48, '\0');
    }
    if (kind.header >= 124) {
      AppendLittleEndian(header, 4, 4);
      header.append(12, '\0');
    }
  }
  Require(header.size() == size_t(kind.header), "no such header");
  const size_t start = 14 + header.size() + colours.size();
  std::string bytes = "BM";
  AppendLittleEndian(bytes, uint32_t(start + pixels.size()), 4);
  AppendLittleEndian(bytes, 0, 4);
  AppendLittleEndian(bytes, uint32_t(start), 4);
  return bytes + header + colours + pixels;
}

std::string WithExif(std::string jpeg, int orientation) {
  const std::string exif = ExifBlock(orientation, EXIF_BYTE_ORDER_MOTOROLA);
  return jpeg.insert(2, "\xFF\xE1" + BigEndian(exif.size() + 2, 2) + exif);
}

}  // namespace engine::test_pictures
