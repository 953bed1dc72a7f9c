/*
 * Encodes bitmaps into complete picture files, held in memory as byte strings. A Bitmap's row 0 is
 * its bottom row while the formats start at the top, so pixels are turned over on their way to an
 * encoder, by TopDown, by a flag or by index. For JPEG, PNG and WebP an orientation becomes an
 * EXIF block from ExifBlock, put into the finished file; for HEIF it is an encoder option.
 * HeifGrid codes its tiles through Heif, takes their boxes apart and writes a new container round
 * them with BigEndian, IsoBox and FullBox.
 */
#include "support/PictureFiles.h"

#include <SDL2/SDL.h>
#include <gif_lib.h>
#include <turbojpeg.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <algorithm>
#include <map>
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
      // In odd sizes the right and top halves get the extra pixel: a width of 5 gives 2 columns on
      // the left and 3 on the right.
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
  // The entry must already belong to an IFD here, since libexif finds the byte order through its
  // parent.
  exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
  exif_set_short(entry->data, order, ExifShort(orientation));
  // The IFD holds a reference of its own, so this drops only the local one; the entry goes with
  // exif_data_unref below.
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
  // The cast keeps the lowest byte of each shift: 0x1234 in 2 bytes gives 0x12, then 0x34. Higher
  // bytes that do not fit are dropped, and `length` may be at most 4, the width of the value.
  for (int i = length - 1; i >= 0; --i) bytes += char(value >> 8 * i);
  return bytes;
}

uint32_t ReadBigEndian(std::string_view bytes, int length) {
  uint32_t value = 0;
  // The bytes 00 00 01 02 give 258. Too short an input throws from at().
  for (int i = 0; i < length; ++i) value = value << 8 | uint8_t(bytes.at(i));
  return value;
}

std::string Jpeg(const Bitmap& picture, int orientation) {
  const tjhandle compressor = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // A pitch of 0 means tightly packed rows. The buffer starts out null, so the library allocates
  // it and tjFree must release it.
  tjCompress2(compressor, &picture.At(0, 0).r, picture.Width(), 0, picture.Height(), TJPF_RGBA,
              &jpeg, &size, TJSAMP_420, 95, TJFLAG_BOTTOMUP);
  std::string bytes(reinterpret_cast<char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(compressor);
  // 0 means no EXIF at all, whereas 1, the upright orientation, still writes a block.
  if (orientation == 0) return bytes;
  // After the JFIF header, as cameras that keep one write it.
  const std::string exif = ExifBlock(orientation, EXIF_BYTE_ORDER_MOTOROLA);
  // The segment's length stands at bytes 4 and 5, after the start marker and the segment's own,
  // and counts itself. A header of length 16 therefore ends at 20, where the EXIF goes in.
  const size_t jfif = 4 + (uint8_t(bytes[4]) << 8 | uint8_t(bytes[5]));
  // The length field of an APP1 segment includes its own two bytes, hence the + 2.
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
  // A PNG checksum covers the type and the data but not the length, so it stays right even when
  // `claimed` makes the length wrong.
  const uint32_t sum = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
  // After the header's chunk, or before the last.
  const size_t at = afterPixels ? png.size() - 12 : 33;
  // 33 is the 8 bytes of signature and the 25 of IHDR: length 4, type 4, data 13, checksum 4. The
  // 12 at the end are IEND, which has no data.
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
  // With 0 the mux merely borrows `bytes`, which must stay unchanged until WebPMuxAssemble has
  // written the new file to a buffer of its own.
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
    // Offsets count from the top left, which puts the first frame in the bottom right quarter.
    // WebP stores only even offsets, so half the canvas should be even each way for an exact fit:
    // 64 gives 32, but 6 gives 3, which becomes 2.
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
    // The lambda must capture nothing to pass as giflib's function pointer, so it reaches the
    // string through UserData. Returning the full length reports that everything was written.
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
  };
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, append, &error);
  // Graphics control extensions belong to GIF89a, so that version has to be set before the header
  // is written.
  EGifSetGifVersion(gif, true);
  const GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifPutScreenDesc(gif, size.x, size.y, 2, 0, map);
  for (int frame = 0; frame < 2; ++frame) {
    // Colour 3 is the transparent one, which makes the bottom right quarter of the first frame
    // clear.
    const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, 3};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    // The extension applies to the image that follows it, so it has to come before the image
    // descriptor.
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    EGifPutImageDesc(gif, 0, 0, size.x, size.y, frame == 0 && interlaced, nullptr);
    std::vector<int> rows(size.y);
    std::iota(rows.begin(), rows.end(), 0);
    if (frame == 0 && interlaced) {
      rows.clear();
      // First row and step of each of GIF's four passes. Eight rows are written as 0, 4, 2, 6, 1,
      // 3, 5, 7; giflib stores lines in the order they are given, so the reordering is done here.
      for (const IVec2 pass : {IVec2(0, 8), IVec2(4, 8), IVec2(2, 4), IVec2(1, 2)}) {
        for (int y = pass.x; y < size.y; y += pass.y) rows.push_back(y);
      }
    }
    for (const int y : rows) {
      std::vector<GifPixelType> line(size.x);
      for (int x = 0; x < size.x; ++x) {
        // Here y counts from the top, so the indices are 0 and 1 above, 2 and 3 below: red, green,
        // blue and clear.
        line[x] = frame == 1 ? 1 : (y >= size.y / 2) * 2 + (x >= size.x / 2);
      }
      EGifPutLine(gif, line.data(), size.x);
    }
  }
  // Closing writes the trailer, so `bytes` is a whole file only from here on.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

std::string Bmp(const Bitmap& picture, bool alpha) {
  std::vector<uint8_t> pixels = TopDown(picture, alpha);
  const int depth = alpha ? 32 : 24;
  // The surface uses `pixels` in place, so the vector must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), picture.Width(), picture.Height(), depth, picture.Width() * depth / 8,
      alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  const TempFolder folder;
  const fs::path file = folder / "picture.bmp";
  SDL_SaveBMP(surface, file.c_str());
  SDL_FreeSurface(surface);
  // The file is read before `folder` goes and takes it along; a file that cannot be read gives an
  // empty string.
  return ReadFile(file).value_or("");
}

std::string Heif(const Bitmap& picture, const HeifCoding& coding) {
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  const bool av1 = coding.format == heif_compression_AV1;
  heif_context_get_encoder_for_format(context, coding.format, &encoder);
  heif_encoder_set_lossy_quality(encoder, 90);
  // The AV1 encoder and the HEVC one name their speed setting differently; both are set to run
  // fast rather than to compress well.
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
    // The numbers are lanes: the place of a channel within Color32, counted from r. Monochrome
    // takes lane 0, the red.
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
        // Relies on r, g, b and a lying next to each other in that order.
        int level = (&texel.r)[lane];
        // Rounded to the nearest level: 200 at alpha 128 becomes 100. Alpha itself, lane 3, is
        // left as it is.
        if (coding.premultiplied && lane < 3) level = (level * texel.a + 127) / 255;
        if (coding.bits == 8) {
          plane[ptrdiff_t(y) * stride + x] = uint8_t(level);
        } else {
          // The stride is in bytes even for 16-bit samples, so the row is found before the cast.
          // Levels are scaled to the full range with rounding: at 10 bits 255 becomes 1023, and
          // 128 becomes 514.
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
  // The options hold a bare pointer to the profile, so it may be freed only after the encoding. It
  // is allocated even when no matrix is given, and so is freed either way.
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
  // A box's size counts its own 8 bytes of size and type, so a body of 12 bytes gives 20.
  return BigEndian(body.size() + 8, 4) + std::string(type) + std::string(body);
}

/// With its version and flags.
std::string FullBox(std::string_view type, int version, uint32_t flags, std::string_view body) {
  return IsoBox(type, char(version) + BigEndian(flags, 3) + std::string(body));
}

/// The whole box of `type` that a small file of libheif's holds first, and its body.
std::pair<std::string, std::string> FirstBox(const std::string& file, std::string_view type) {
  // The size stands in the 4 bytes before the type. This is a plain search for the letters, so
  // they must not turn up earlier in the file by chance; if they are absent, substr throws.
  const size_t at = file.find(type) - 4;
  const size_t size = ReadBigEndian(std::string_view(file).substr(at));
  return {file.substr(at, size), file.substr(at + 8, size - 8)};
}

}  // namespace

std::string HeifGrid(const Bitmap& picture, IVec2 tile) {
  // Rounded up, so that a part tile counts: a picture of 100 by 60 in tiles of 64 needs 2 columns
  // and 1 row.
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
          // Counted from the top left and clamped to the last column and row. With a width of 100
          // and tiles of 64, the second tile repeats column 99 from its x = 36 on.
          const IVec2 at = glm::min(IVec2(column, row) * tile + IVec2(x, y), size - 1);
          part.At(x, tile.y - 1 - y) = picture.At(at.x, size.y - 1 - at.y);
        }
      }
      const std::string pixels(reinterpret_cast<const char*>(part.Pixels().data()),
                               part.Pixels().size_bytes());
      // A new tile is recorded under the index that its entry in `coded` is about to get; for
      // pixels already known, emplace changes nothing and `found` leads to the earlier index.
      const auto [found, added] = known.emplace(pixels, coded.size());
      if (added) {
        // The tile is coded as a file of its own, of which only the decoder configuration and the
        // coded data are kept.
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
  // Associations refer to properties by their place, counted from 1, so this order must match the
  // two indices below. With 3 distinct tiles the configurations are 1 to 3, the tile's size 4 and
  // the picture's 5.
  properties += ispe(tile) + ispe(size);
  const size_t tileSize = coded.size() + 1, gridSize = coded.size() + 2;
  // Two bytes an association, each essential.
  std::string entries = BigEndian(1, 2) + char(1) + BigEndian(0x8000 | gridSize, 2);
  std::string items = FullBox("infe", 2, 0, BigEndian(1, 2) + BigEndian(0, 2) + "grid" + '\0');
  // One reference from the grid to all its tiles. Their order in the list decides where each is
  // placed, so it has to follow the rows from the top left.
  std::string references = BigEndian(1, 2) + BigEndian(tiles.size(), 2);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const uint32_t item = 2 + i;
    // Hidden, as they are no picture of their own.
    items += FullBox("infe", 2, 1, BigEndian(item, 2) + BigEndian(0, 2) + "hvc1" + '\0');
    references += BigEndian(item, 2);
    // The top bit marks the property as essential and the other 15 hold its index. Tiles with the
    // same pixels name the same configuration.
    entries += BigEndian(item, 2) + char(2) + BigEndian(0x8000 | (tiles[i] + 1), 2) +
               BigEndian(0x8000 | tileSize, 2);
  }
  const bool wide = size.x > 0xFFFF || size.y > 0xFFFF;
  // Version, flags, rows and columns, then the output size. Rows and columns are stored less one
  // in a byte each, which allows up to 256 each way; the flag `wide` says that the sizes take 4
  // bytes instead of 2.
  const std::string grid = std::string{char(0), char(wide), char(count.y - 1), char(count.x - 1)} +
                           BigEndian(size.x, wide ? 4 : 2) + BigEndian(size.y, wide ? 4 : 2);
  // `data` is the position in the file where the first coded tile starts. It is a parameter
  // because that position depends on the size of this very box.
  const auto meta = [&](size_t data) {
    // Version 1, with offsets and lengths of 4 bytes: the grid in 'idat', the tiles in 'mdat'.
    std::string locations = std::string{0x44, 0x00} + BigEndian(1 + tiles.size(), 2) +
                            BigEndian(1, 2) + BigEndian(1, 2) + BigEndian(0, 2) + BigEndian(1, 2) +
                            BigEndian(0, 4) + BigEndian(grid.size(), 4);
    std::vector<size_t> offsets;
    for (const auto& [configuration, bytes] : coded) {
      // Follows the order in which the coded tiles are joined into 'mdat' below; the two loops
      // must agree.
      offsets.push_back(data);
      data += bytes.size();
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
      // Item, construction method 0 for offsets from the start of the file, no external data, one
      // extent, then its offset and length. Repeated tiles get the same offset; the grid's entry
      // uses method 1, which points into 'idat'.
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

std::string WithExif(std::string jpeg, int orientation) {
  const std::string exif = ExifBlock(orientation, EXIF_BYTE_ORDER_MOTOROLA);
  // Offset 2 is just past the start marker, ahead of every other segment.
  return jpeg.insert(2, "\xFF\xE1" + BigEndian(exif.size() + 2, 2) + exif);
}

}  // namespace engine::test_pictures
