/*
 * Encodes bitmaps with libjpeg into the variants that a `JpegKind` asks for, and damages finished
 * JPEGs in chosen places. `EncodeJpeg` gets each pixel's stored values from `Samples` and, on
 * request, its scan script from `EveryScan`. The functions that do damage look for a marker with
 * `Find`, change a few bytes of their own copy and throw when the marker is not there.
 */
#include "support/Jpegs.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace {

using engine::Color32;

/// Four samples of a texel, as `kind` stores them.
std::array<JSAMPLE, 4> Samples(Color32 colour, const JpegKind& kind) {
  if (kind.space == JpegKind::Grey) {
    // The 500 rounds to the nearest: pure red gives 76745 / 1000 = 76.
    return {JSAMPLE((colour.r * 299 + colour.g * 587 + colour.b * 114 + 500) / 1000)};
  }
  if (kind.space == JpegKind::YCbCr) return {colour.r, colour.g, colour.b};
  // The least ink that makes the colour: black for what all three have in common.
  const int light = std::max({colour.r, colour.g, colour.b});
  // For (200, 100, 0), `light` is 200 and the stored values are 255, 128, 0 and 200, where 255
  // means no ink. Without `kind.adobe` they turn into 0, 127, 255 and 55. Black has a `light` of
  // 0, which must not be divided by.
  const auto paper = [&](int part) { return light ? (part * 255 + light / 2) / light : 0; };
  std::array<int, 4> stored = {paper(colour.r), paper(colour.g), paper(colour.b), light};
  std::array<JSAMPLE, 4> samples{};
  for (int i = 0; i < 4; ++i) samples[i] = JSAMPLE(kind.adobe ? stored[i] : 255 - stored[i]);
  return samples;
}

std::vector<jpeg_scan_info> EveryScan() {
  constexpr int kFirstBit = 10;
  // One scan holds the DC values of all three components. Each of the 63 AC coefficients of a
  // component then gets a first scan without its lowest 10 bits, and ten more that add one bit
  // each. That makes 1 + 3 * 63 * 11 = 2080 scans, for pictures with exactly three components.
  std::vector<jpeg_scan_info> scans = {{3, {0, 1, 2}, 0, 0, 0, 0}};
  for (int part = 0; part < 3; ++part) {
    for (int k = 1; k < 64; ++k) {
      scans.push_back({1, {part}, k, k, 0, kFirstBit});
      for (int bit = kFirstBit; bit > 0; --bit) scans.push_back({1, {part}, k, k, bit, bit - 1});
    }
  }
  return scans;
}

size_t Find(const std::string& jpeg, std::string_view marker, size_t from = 0) {
  const size_t at = jpeg.find(marker, from);
  if (at == std::string::npos) throw std::runtime_error("the JPEG has no such marker");
  return at;
}

}  // namespace

std::string EncodeJpeg(const engine::Bitmap& picture, const JpegKind& kind) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  // libjpeg requires that this handler does not return; its default one ends the process.
  errors.error_exit = [](j_common_ptr) { throw std::runtime_error("cannot write the JPEG"); };
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &bytes, &size);
  const bool ink = kind.space == JpegKind::Cmyk || kind.space == JpegKind::Ycck;
  info.image_width = picture.Width();
  info.image_height = picture.Height();
  info.input_components = ink ? 4 : kind.space == JpegKind::Grey ? 1 : 3;
  info.in_color_space = ink ? JCS_CMYK : kind.space == JpegKind::Grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  // Setting the colour space resets the Adobe flag and the sampling factors, so both are changed
  // after it.
  if (kind.space == JpegKind::Ycck) jpeg_set_colorspace(&info, JCS_YCCK);
  info.write_Adobe_marker = ink && kind.adobe;
  jpeg_set_quality(&info, kind.quality, TRUE);
  if (kind.fullColour) {
    for (int i = 0; i < info.num_components; ++i) {
      info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    }
  }
  info.restart_in_rows = kind.restartRows;
  // `info` keeps a pointer to these, so they must live until compression is finished.
  const std::vector<jpeg_scan_info> scans =
      kind.everyScan ? EveryScan() : std::vector<jpeg_scan_info>{};
  if (kind.everyScan) {
    info.scan_info = scans.data();
    info.num_scans = int(scans.size());
  } else if (kind.progressive) {
    jpeg_simple_progression(&info);
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(size_t(picture.Width()) * info.input_components);
  while (info.next_scanline < info.image_height) {
    // The first scanline is the top of the picture and takes the highest y: with a height of 4,
    // scanline 0 reads y = 3.
    const int y = picture.Height() - 1 - int(info.next_scanline);
    for (int x = 0; x < picture.Width(); ++x) {
      const auto samples = Samples(picture.At(x, y), kind);
      std::copy_n(samples.begin(), info.input_components, &row[size_t(x) * info.input_components]);
    }
    JSAMPROW rows = row.data();
    jpeg_write_scanlines(&info, &rows, 1);
  }
  jpeg_finish_compress(&info);
  // The size is final only after `jpeg_finish_compress`. libjpeg allocated the buffer with malloc
  // and leaves freeing it to the caller.
  std::string jpeg(reinterpret_cast<char*>(bytes), size);
  jpeg_destroy_compress(&info);
  free(bytes);
  return jpeg;
}

std::string WithWrongRestart(std::string jpeg) {
  // Restart markers count from D0 to D7 in turn, so a D3 in the first place is out of order. The
  // picture must have been encoded with `restartRows`.
  const size_t restart = Find(jpeg, "\xFF\xD0", Find(jpeg, "\xFF\xDA"));
  jpeg[restart + 1] = '\xD3';
  return jpeg;
}

std::string WithBogusHuffmanTable(std::string jpeg, int index) {
  size_t table = Find(jpeg, "\xFF\xC4");
  for (int i = 0; i < index; ++i) table = Find(jpeg, "\xFF\xC4", table + 2);
  // After the marker (2 bytes), the length (2) and the table's class and id (1) come 16 counts of
  // codes. Together they now claim 16 * 127 = 2032 codes, where a table can hold 256.
  std::fill_n(jpeg.begin() + table + 5, 16, '\x7F');
  return jpeg;
}

std::string WithStrayBytes(std::string jpeg) {
  // Just before the first scan header, the decoder expects a marker and meets these bytes.
  return jpeg.insert(Find(jpeg, "\xFF\xDA"), "\x12\x34\x56\x78");
}
