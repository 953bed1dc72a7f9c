// The pictures that a player picks from a phone's gallery, made here with each format's own
// library.
#include <SDL2/SDL.h>
#include <gif_lib.h>
#include <libexif/exif-data.h>
#include <libheif/heif.h>
#include <turbojpeg.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <chrono>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/device/Gallery.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using PicturesTest = Stage;

constexpr Color32 kClear{};

MATCHER_P2(IsWithin, expected, tolerance, "") {
  const Vec4 difference = Color::From(arg).ToVec4() - Color::From(expected).ToVec4();
  return glm::all(glm::lessThanEqual(glm::abs(difference), Vec4(tolerance / 255.f)));
}

/// Its quarters, as it stands: top left, top right, bottom left, bottom right.
struct Quarters {
  Color32 topLeft, topRight, bottomLeft, bottomRight;
};

constexpr Quarters kStored{kRed, kGreen, kBlue, kWhite};

Bitmap Quartered(IVec2 size, Quarters colours = kStored) {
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

/// Its rows from the top, as most encoders take them, with or without alpha.
std::vector<uint8_t> TopDown(const Bitmap& picture, bool alpha = true) {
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

/// As a camera writes it, starting "Exif\0\0".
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

std::string Jpeg(const Bitmap& picture, int orientation = 0) {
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

/// With an eXIf chunk after the header, which holds the block without its "Exif\0\0".
std::string Png(const Bitmap& picture, int orientation = 0) {
  std::string bytes = EncodePng(picture);
  if (orientation == 0) return bytes;
  const std::string chunk = "eXIf" + ExifBlock(orientation, EXIF_BYTE_ORDER_INTEL).substr(6);
  const uint32_t sum = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
  return bytes.insert(33, BigEndian(chunk.size() - 4, 4) + chunk + BigEndian(sum, 4));
}

std::string Webp(const Bitmap& picture, bool lossless, int orientation = 0) {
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

/// Two frames: plain red over the bottom right quarter of the canvas, then plain green over all.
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

/// Two frames: the quartered picture, its bottom right quarter clear, and then plain green.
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

/// As SDL writes it: 24 bits without alpha, 32 with.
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
                 heif_orientation orientation = heif_orientation_normal) {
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

/// The pictures' textures, in the order of `files`; null where one was refused.
std::vector<TexturePtr> LoadAll(Application& application, const TempFolder& data,
                                const std::vector<std::string>& files, int maxSide) {
  std::vector<TexturePtr> textures(files.size());
  size_t answers = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    gallery::Load(
        data.Write(fmt::format("{}.picture", i), files[i]),
        [&, i](const Loaded<TexturePtr>& loaded) {
          textures[i] = loaded.value;
          ++answers;
        },
        maxSide);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (answers < files.size() && std::chrono::steady_clock::now() < deadline) {
    application.Step(0.1f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(answers, files.size());
  return textures;
}

/// The corners of the texels that show something, inclusive.
std::pair<IVec2, IVec2> ShownBounds(const Bitmap& picture) {
  IVec2 low(picture.Size()), high(-1);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a == 0) continue;
      low = glm::min(low, IVec2(x, y));
      high = glm::max(high, IVec2(x, y));
    }
  }
  return {low, high};
}

TEST_F(PicturesTest, EveryKindShowsUprightAndWholeInTheMiddleOfItsSquare) {
  constexpr int kSide = 100;
  // Stored landscape: each case gives the size and the quarters that it shows once upright.
  const IVec2 wide(200, 100), tall(100, 200);
  const Quarters plain = kStored, clearCorner{kRed, kGreen, kBlue, kClear};
  struct Case {
    std::string name, bytes;
    IVec2 shown;
    Quarters quarters;
    int tolerance = 4;
  };
  const Bitmap stored = Quartered(wide);
  const std::vector<Case> cases = {
      {"JPEG", Jpeg(stored), {100, 50}, plain},
      {"JPEG 1", Jpeg(stored, 1), {100, 50}, plain},
      {"JPEG 2", Jpeg(stored, 2), {100, 50}, {kGreen, kRed, kWhite, kBlue}},
      {"JPEG 3", Jpeg(stored, 3), {100, 50}, {kWhite, kBlue, kGreen, kRed}},
      {"JPEG 4", Jpeg(stored, 4), {100, 50}, {kBlue, kWhite, kRed, kGreen}},
      {"JPEG 5", Jpeg(stored, 5), {50, 100}, {kRed, kBlue, kGreen, kWhite}},
      {"JPEG 6", Jpeg(stored, 6), {50, 100}, {kBlue, kRed, kWhite, kGreen}},
      {"JPEG 7", Jpeg(stored, 7), {50, 100}, {kWhite, kGreen, kBlue, kRed}},
      {"JPEG 8", Jpeg(stored, 8), {50, 100}, {kGreen, kWhite, kRed, kBlue}},
      {"PNG", Png(Quartered(wide, clearCorner)), {100, 50}, clearCorner},
      {"PNG 6", Png(stored, 6), {50, 100}, {kBlue, kRed, kWhite, kGreen}},
      {"PNG 3:1", Png(Quartered({300, 100})), {100, 33}, plain},
      {"PNG 1:3", Png(Quartered({100, 300})), {33, 100}, plain},
      {"PNG small 1:3", Png(Quartered({20, 60})), {20, 60}, plain},
      {"JPEG 1:3", Jpeg(Quartered({100, 300})), {33, 100}, plain},
      {"WebP", Webp(stored, false), {100, 50}, plain, 12},
      {"WebP lossless", Webp(Quartered(wide, clearCorner), true), {100, 50}, clearCorner},
      {"WebP 8", Webp(stored, true, 8), {50, 100}, {kGreen, kWhite, kRed, kBlue}},
      {"WebP 3:1", Webp(Quartered({300, 100}), true), {100, 33}, plain},
      {"WebP animated", AnimatedWebp(wide), {100, 50}, {kClear, kClear, kClear, kRed}},
      {"GIF", Gif(wide, false), {100, 50}, clearCorner},
      {"GIF interlaced", Gif(wide, true), {100, 50}, clearCorner},
      {"BMP", Bmp(stored, false), {100, 50}, plain},
      {"BMP with alpha", Bmp(Quartered(wide, clearCorner), true), {100, 50}, clearCorner},
      {"BMP 1:3", Bmp(Quartered({100, 300}), false), {33, 100}, plain},
      {"HEIC", Heif(stored, heif_compression_HEVC), {100, 50}, plain, 12},
      {"HEIC turned",
       Heif(stored, heif_compression_HEVC, heif_orientation_rotate_90_cw),
       {50, 100},
       {kBlue, kRed, kWhite, kGreen},
       12},
      {"HEIC mirrored",
       Heif(stored, heif_compression_HEVC, heif_orientation_rotate_90_cw_then_flip_horizontally),
       {50, 100},
       {kRed, kBlue, kGreen, kWhite},
       12},
      {"AVIF", Heif(stored, heif_compression_AV1), {100, 50}, plain, 12},
      {"AVIF turned",
       Heif(Quartered(tall), heif_compression_AV1, heif_orientation_rotate_270_cw),
       {100, 50},
       {kGreen, kWhite, kRed, kBlue},
       12},
  };
  std::vector<std::string> files;
  for (const Case& one : cases) files.push_back(one.bytes);
  const auto textures = LoadAll(application, data, files, kSide);

  const auto check = [](const Case& one, const TexturePtr& texture) {
    ASSERT_TRUE(texture);
    const Bitmap& pixels = texture->Pixels();
    ASSERT_EQ(pixels.Size(), IVec2(std::max(one.shown.x, one.shown.y)));
    const IVec2 corner = (pixels.Size() - one.shown) / 2;
    if (one.quarters.topLeft.a && one.quarters.bottomRight.a) {
      // Reduced in whole blocks first, which may leave a texel more.
      const auto [low, high] = ShownBounds(pixels);
      EXPECT_EQ(low, corner);
      const IVec2 beyond = glm::abs(high - (corner + one.shown - 1));
      EXPECT_LE(std::max(beyond.x, beyond.y), 1);
    }
    const auto at = [&](float x, float y) {
      return pixels.At(corner.x + int(one.shown.x * x), corner.y + int(one.shown.y * y));
    };
    EXPECT_THAT(at(0.25f, 0.75f), IsWithin(one.quarters.topLeft, one.tolerance));
    EXPECT_THAT(at(0.75f, 0.75f), IsWithin(one.quarters.topRight, one.tolerance));
    EXPECT_THAT(at(0.25f, 0.25f), IsWithin(one.quarters.bottomLeft, one.tolerance));
    EXPECT_THAT(at(0.75f, 0.25f), IsWithin(one.quarters.bottomRight, one.tolerance));
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    check(cases[i], textures[i]);
  }
}

/// `bytes` with `part` written over them at `at`.
std::string Overwritten(std::string bytes, size_t at, std::string_view part) {
  return bytes.replace(at, part.size(), part);
}

TEST_F(PicturesTest, RefusesCutPicturesAndThoseThatClaimTooManyPixels) {
  const Bitmap picture = Quartered({64, 48});
  const std::string webp = Webp(picture, true), gif = Gif({64, 48}, false);
  const std::string bmp = Bmp(picture, false), heic = Heif(picture, heif_compression_HEVC);
  const std::string avif = Heif(picture, heif_compression_AV1);
  // The last size box is the whole picture's, the others its tiles'.
  const size_t ispe = heic.rfind("ispe") + 8;
  const std::vector<std::string> files = {
      webp.substr(0, webp.size() / 2),
      // A lossless frame of 16,384 pixels each way.
      Overwritten(webp, webp.find("VP8L") + 9, "\xFF\xFF\xFF\x0F"),
      gif.substr(0, gif.size() / 4),
      // A screen of 65,535 pixels each way around a small frame.
      Overwritten(gif, 6, "\xFF\xFF\xFF\xFF"),
      bmp.substr(0, bmp.size() / 2),
      Overwritten(bmp, 18, BigEndian(0x10270000, 4) + BigEndian(0x10270000, 4)),
      heic.substr(0, heic.size() / 2),
      Overwritten(heic, ispe, BigEndian(20000, 4) + BigEndian(20000, 4)),
      avif.substr(0, avif.size() * 3 / 4),
      "RIFF\0\0\0\0WEBP"s + std::string(20, 'x'),
      "GIF89a",
      "BM",
      "\0\0\0\x18"
      "ftypheic"s,
  };
  const auto textures = LoadAll(application, data, files, 100);
  for (size_t i = 0; i < textures.size(); ++i) EXPECT_FALSE(textures[i]) << i;
  // The files themselves were sound.
  const auto whole = LoadAll(application, data, {webp, gif, bmp, heic, avif}, 100);
  for (size_t i = 0; i < whole.size(); ++i) EXPECT_TRUE(whole[i]) << i;
}

}  // namespace
}  // namespace engine
