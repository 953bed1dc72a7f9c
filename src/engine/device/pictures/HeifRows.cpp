/*
 * Turns a picture decoded by libheif or libavif into rows of 8-bit RGBA, one at a time, so that no
 * full-size colour copy is needed. Each `Of` describes the decoder's planes and picks the colour
 * conversion, or returns nothing for a layout it cannot read. Row then applies that description to
 * one line, and Reduced passes each line on to a BlockAverages. The planes point into the
 * decoder's own memory, so the decoded image must outlive the HeifRows made from it.
 */
#include "engine/device/pictures/HeifRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

namespace {

/// The chromaticities of red, green, blue and white: x then y of each.
using Primaries = std::array<float, 8>;

/// The weights of red and blue in luma of the matrix that `matrix` numbers as the nclx profile and
/// the AV1 stream do (and, for the matrices derived from chromaticities, of `primaries`), as both
/// libraries take them: BT.601 for any other.
Vec2 RedAndBlueWeights(int matrix, const Primaries& primaries) {
  switch (matrix) {
    case heif_matrix_coefficients_ITU_R_BT_709_5:
      return {0.2126f, 0.0722f};
    case heif_matrix_coefficients_US_FCC_T47:
      return {0.30f, 0.11f};
    case heif_matrix_coefficients_SMPTE_240M:
      return {0.212f, 0.087f};
    case heif_matrix_coefficients_ITU_R_BT_2020_2_non_constant_luminance:
    case heif_matrix_coefficients_ITU_R_BT_2020_2_constant_luminance:
      return {0.2627f, 0.0593f};
    case heif_matrix_coefficients_chromaticity_derived_non_constant_luminance:
    case heif_matrix_coefficients_chromaticity_derived_constant_luminance: {
      // The weights are those with which the three primaries add up to the white point. Each z is
      // what x and y leave of 1.
      const auto [xR, yR, xG, yG, xB, yB, xW, yW] = primaries;
      const float zR = 1 - (xR + yR), zG = 1 - (xG + yG), zB = 1 - (xB + yB), zW = 1 - (xW + yW);
      const float denominator =
          yW * (xR * (yG * zB - yB * zG) + xG * (yB * zR - yR * zB) + xB * (yR * zG - yG * zR));
      // Primaries on one line, or a white whose y is 0, determine no weights. Primaries that are
      // all zero end here too.
      if (denominator == 0) return {0.299f, 0.114f};
      return {
          yR * (xW * (yG * zB - yB * zG) + yW * (xB * zG - xG * zB) + zW * (xG * yB - xB * yG)) /
              denominator,
          yB * (xW * (yR * zG - yG * zR) + yW * (xG * zR - xR * zG) + zW * (xR * yG - xG * yR)) /
              denominator};
    }
    default:
      return {0.299f, 0.114f};
  }
}

/// Rounded half away from zero, as lround does, with no call to it.
uint8_t Clamped(float value) { return uint8_t(std::clamp(value, 0.f, 255.f) + 0.5f); }

}  // namespace

// Reads the sample for picture column `x`, at the plane's own depth. With a horizontal shift of 1,
// columns 4 and 5 both read sample 2. In interleaved RGB, lane 2 of column 5 is element 5 * 3 + 2
// = 17.
int HeifRows::Plane::Sample(const uint8_t* row, int x) const {
  const int at = (x >> shift.x) * lanes + lane;
  if (!wide) return row[at];
  // A plane of its own holds 16-bit samples in the machine's byte order. Copying them out makes no
  // demand on the alignment of the row.
  if (lanes == 1) {
    uint16_t sample;
    std::memcpy(&sample, row + 2 * at, 2);
    return sample;
  }
  // Interleaved samples have the byte order that the chroma format names, so they are put together
  // byte by byte.
  const uint8_t* bytes = row + 2 * at;
  return bigEndian ? bytes[0] << 8 | bytes[1] : bytes[0] | bytes[1] << 8;
}

void HeifRows::SetWeights(Vec2 redAndBlue) {
  const float red = redAndBlue.x, blue = redAndBlue.y, green = 1 - red - blue;
  crToR_ = 2 * (1 - red);
  cbToG_ = -2 * blue * (1 - blue) / green;
  crToG_ = -2 * red * (1 - red) / green;
  cbToB_ = 2 * (1 - blue);
}

// Only borrows `image`. The three colour planes must all be found, while a missing alpha plane
// makes the picture opaque.
std::optional<HeifRows> HeifRows::Of(const heif_image* image) {
  HeifRows rows;
  const heif_colorspace space = heif_image_get_colorspace(image);
  const heif_chroma chroma = heif_image_get_chroma_format(image);
  const auto plane = [&](heif_channel channel, int lane = 0,
                         int lanes = 1) -> std::optional<Plane> {
    if (!heif_image_has_channel(image, channel)) return std::nullopt;
    Plane plane;
    plane.start = heif_image_get_plane_readonly(image, channel, &plane.stride);
    // The bits in use set the largest sample value, while the bits of storage, asked for below,
    // decide whether a sample takes one byte or two.
    const int bits = heif_image_get_bits_per_pixel_range(image, channel);
    if (!plane.start || bits < 1 || bits > 16) return std::nullopt;
    plane.most = (1 << bits) - 1;
    // The storage size covers all lanes of a pixel: 24 bits for three lanes means single bytes, 48
    // bits means two bytes each.
    plane.wide = heif_image_get_bits_per_pixel(image, channel) > 8 * lanes;
    plane.lane = lane;
    plane.lanes = lanes;
    plane.bigEndian = chroma == heif_chroma_interleaved_RRGGBB_BE ||
                      chroma == heif_chroma_interleaved_RRGGBBAA_BE;
    const IVec2 size(heif_image_get_width(image, channel), heif_image_get_height(image, channel));
    const IVec2 whole(heif_image_get_primary_width(image), heif_image_get_primary_height(image));
    // A plane smaller than the picture along an axis counts as halved along it. For a picture 5
    // wide, a chroma plane 3 wide passes, as the last column, 4, reads sample 2; one 2 wide is
    // refused.
    plane.shift = IVec2(glm::lessThan(size, whole));
    // Every pixel of the picture must find its sample.
    if (glm::any(glm::greaterThanEqual((whole - 1) >> plane.shift, size))) return std::nullopt;
    return plane;
  };
  rows.size_ = {heif_image_get_primary_width(image), heif_image_get_primary_height(image)};
  rows.planes_[3] = plane(heif_channel_Alpha);
  switch (chroma) {
    case heif_chroma_interleaved_RGB:
    case heif_chroma_interleaved_RRGGBB_BE:
    case heif_chroma_interleaved_RRGGBB_LE:
    case heif_chroma_interleaved_RGBA:
    case heif_chroma_interleaved_RRGGBBAA_BE:
    case heif_chroma_interleaved_RRGGBBAA_LE: {
      const bool alpha = chroma == heif_chroma_interleaved_RGBA ||
                         chroma == heif_chroma_interleaved_RRGGBBAA_BE ||
                         chroma == heif_chroma_interleaved_RRGGBBAA_LE;
      const int lanes = alpha ? 4 : 3;
      for (int lane = 0; lane < lanes; ++lane) {
        // The lanes share one buffer and differ only in their offset within a pixel. Lane 3, where
        // there is one, replaces the alpha plane looked up above.
        rows.planes_[lane] = plane(heif_channel_interleaved, lane, lanes);
      }
      break;
    }
    case heif_chroma_monochrome:
      // libheif takes grey as it stands, whatever its range.
      rows.kind_ = Kind::Grey;
      rows.planes_[0] = plane(heif_channel_Y);
      // Grey repeated as red, green and blue lets Row copy it by the same short path as RGB.
      rows.planes_[1] = rows.planes_[2] = rows.planes_[0];
      break;
    case heif_chroma_420:
    case heif_chroma_422:
    case heif_chroma_444:
      // The planar chroma formats say nothing of the colour space: 4:4:4 may hold RGB as well as
      // YCbCr.
      if (space == heif_colorspace_RGB) {
        rows.planes_[0] = plane(heif_channel_R);
        rows.planes_[1] = plane(heif_channel_G);
        rows.planes_[2] = plane(heif_channel_B);
        break;
      }
      if (space != heif_colorspace_YCbCr) return std::nullopt;
      rows.kind_ = Kind::YCbCr;
      rows.planes_[0] = plane(heif_channel_Y);
      rows.planes_[1] = plane(heif_channel_Cb);
      rows.planes_[2] = plane(heif_channel_Cr);
      break;
    default:
      return std::nullopt;
  }
  if (!rows.planes_[0] || !rows.planes_[1] || !rows.planes_[2]) return std::nullopt;
  rows.premultiplied_ =
      rows.planes_[3] && heif_image_is_premultiplied_alpha(const_cast<heif_image*>(image));

  if (rows.kind_ == Kind::YCbCr) {
    heif_color_profile_nclx* found = nullptr;
    // Without a profile `found` stays null, the matrix stays unspecified and RedAndBlueWeights
    // falls back to BT.601.
    heif_image_get_nclx_color_profile(image, &found);
    const std::unique_ptr<heif_color_profile_nclx, void (*)(heif_color_profile_nclx*)> profile(
        found, heif_nclx_color_profile_free);
    int matrix = heif_matrix_coefficients_unspecified;
    Primaries primaries{};
    if (profile) {
      const heif_color_profile_nclx& p = *profile;
      matrix = p.matrix_coefficients;
      primaries = {p.color_primary_red_x,   p.color_primary_red_y,  p.color_primary_green_x,
                   p.color_primary_green_y, p.color_primary_blue_x, p.color_primary_blue_y,
                   p.color_primary_white_x, p.color_primary_white_y};
      if (!p.full_range_flag) {
        // libheif's own factors, which put 235 a little above white.
        rows.lumaOffset_ = 16;
        rows.lumaScale_ = 1.1689f;
        rows.chromaScale_ = 1.1429f;
      }
      if (matrix == heif_matrix_coefficients_RGB_GBR) {
        // Green in the luma plane, blue in Cb and red in Cr.
        rows.kind_ = Kind::Rgb;
        // The planes go from green, blue, red to red, blue, green, and with the second swap to
        // red, green, blue, the order that Row expects.
        std::swap(rows.planes_[0], rows.planes_[2]);
        std::swap(rows.planes_[1], rows.planes_[2]);
      } else if (matrix == heif_matrix_coefficients_YCgCo) {
        rows.kind_ = Kind::YCgCo;
      }
    }
    rows.SetWeights(RedAndBlueWeights(matrix, primaries));
  }
  // Row finds a line by multiplying its number by the stride, so every plane needs a positive one.
  for (const auto& one : rows.planes_) {
    if (one && (glm::any(glm::greaterThan(one->shift, IVec2(1))) || one->stride < 1)) {
      return std::nullopt;
    }
  }
  return rows;
}

// Only borrows `image`. Row and Size count within `shown`, the part of the picture to be seen,
// which must lie inside the whole.
std::optional<HeifRows> HeifRows::Of(const avifImage* image, const avifCropRect& shown) {
  const IVec2 whole(image->width, image->height);
  // The shifts by `depth - 8` below need a depth of at least 8. The crop's sums are taken in 64
  // bits so that large values cannot wrap round into range.
  if (image->depth < 8 || image->depth > 16 || glm::any(glm::lessThan(whole, IVec2(1))) ||
      int64_t(shown.x) + shown.width > whole.x || int64_t(shown.y) + shown.height > whole.y) {
    return std::nullopt;
  }
  avifPixelFormatInfo format;
  avifGetPixelFormatInfo(image->yuvFormat, &format);
  const auto plane = [&](const uint8_t* start, uint32_t stride,
                         IVec2 shift) -> std::optional<Plane> {
    if (!start || stride < 1 || stride > uint32_t(INT32_MAX)) return std::nullopt;
    Plane plane;
    plane.start = start;
    plane.stride = int(stride);
    plane.wide = image->depth > 8;
    plane.most = (1 << image->depth) - 1;
    plane.shift = shift;
    return plane;
  };
  HeifRows rows;
  rows.origin_ = IVec2(shown.x, shown.y);
  rows.size_ = IVec2(shown.width, shown.height);
  const IVec2 chroma(format.chromaShiftX, format.chromaShiftY);
  rows.planes_[0] = plane(image->yuvPlanes[AVIF_CHAN_Y], image->yuvRowBytes[AVIF_CHAN_Y], IVec2(0));
  if (image->alphaPlane) {
    rows.planes_[3] = plane(image->alphaPlane, image->alphaRowBytes, IVec2(0));
    // An alpha plane that is there but unusable refuses the picture instead of making it opaque.
    if (!rows.planes_[3]) return std::nullopt;
  }
  rows.premultiplied_ = rows.planes_[3] && image->alphaPremultiplied;
  const float most = float((1 << image->depth) - 1);
  // Row scales samples of any depth to 0 to 255 before it uses the offsets, so the middle is
  // scaled likewise: 128 at 8 bits, 512 * 255 / 1023 or about 127.6 at 10.
  rows.chromaMiddle_ = float(1 << (image->depth - 1)) * 255.f / most;
  if (image->yuvRange == AVIF_RANGE_LIMITED) {
    // The size of one 8-bit step at this depth, on the 0 to 255 scale. At 10 bits it is 4 * 255 /
    // 1023, about 0.997, so black, stored as 64, becomes about 15.95 and lands on 0, and white,
    // stored as 940, becomes about 234.3 and lands on 255.
    const float step = float(1 << (image->depth - 8)) * 255.f / most;
    rows.lumaOffset_ = 16 * step;
    rows.lumaScale_ = 255.f / (219 * step);
    rows.chromaScale_ = 255.f / (224 * step);
  }
  if (format.monochrome) {
    rows.kind_ = Kind::Grey;
    // A monochrome picture has no chroma to read, so luma stands for all three colours.
    rows.planes_[1] = rows.planes_[2] = rows.planes_[0];
  } else {
    if (image->yuvFormat == AVIF_PIXEL_FORMAT_NONE) return std::nullopt;
    rows.planes_[1] = plane(image->yuvPlanes[AVIF_CHAN_U], image->yuvRowBytes[AVIF_CHAN_U], chroma);
    rows.planes_[2] = plane(image->yuvPlanes[AVIF_CHAN_V], image->yuvRowBytes[AVIF_CHAN_V], chroma);
    switch (image->matrixCoefficients) {
      case AVIF_MATRIX_COEFFICIENTS_IDENTITY:
        // Green in the luma plane, blue in U and red in V.
        rows.kind_ = Kind::Rgb;
        std::swap(rows.planes_[0], rows.planes_[2]);
        std::swap(rows.planes_[1], rows.planes_[2]);
        break;
      case AVIF_MATRIX_COEFFICIENTS_YCGCO:
        rows.kind_ = Kind::YCgCo;
        break;
      default: {
        rows.kind_ = Kind::YCbCr;
        Primaries primaries;
        // Fills in x and y of red, green, blue and white, the order in which RedAndBlueWeights
        // unpacks them.
        avifColorPrimariesGetValues(image->colorPrimaries, primaries.data());
        rows.SetWeights(RedAndBlueWeights(image->matrixCoefficients, primaries));
      }
    }
  }
  if (!rows.planes_[0] || !rows.planes_[1] || !rows.planes_[2]) return std::nullopt;
  return rows;
}

// Whether each plane present holds plain 8-bit samples in a buffer of its own, so that Row may
// index its bytes directly. A byte plane with fewer bits in use fails, as its samples still need
// scaling. `subsampled` also admits halved planes, for a caller that applies the shift itself.
bool HeifRows::Narrow(bool subsampled) const {
  return std::all_of(planes_.begin(), planes_.end(), [&](const std::optional<Plane>& plane) {
    return !plane || (!plane->wide && plane->most == 255 && plane->lanes == 1 &&
                      (subsampled || plane->shift == IVec2(0)));
  });
}

// Writes line `y` of the shown part, counted from 0, into the first pixels of `row`, which must
// have room for the picture's width. Two short paths serve 8-bit planes, and the general one goes
// through Sample.
void HeifRows::Row(int y, std::span<Color32> row) const {
  y += origin_.y;
  // Grey of limited range has a luma scale other than 1 and must be stretched, so it cannot be
  // copied.
  const bool asStored = kind_ == Kind::Rgb || (kind_ == Kind::Grey && lumaScale_ == 1);
  if (asStored && !premultiplied_ && Narrow(false)) {
    // What libheif hands back for most pictures: 8-bit planes, sample for sample.
    const auto start = [this, y](const Plane& plane) {
      return plane.start + ptrdiff_t(y) * plane.stride + origin_.x;
    };
    const uint8_t *r = start(*planes_[0]), *g = start(*planes_[1]), *b = start(*planes_[2]);
    const uint8_t* a = planes_[3] ? start(*planes_[3]) : nullptr;
    for (int x = 0; x < size_.x; ++x) row[x] = {r[x], g[x], b[x], a ? a[x] : uint8_t(255)};
    return;
  }
  // Each plane's row, and its samples in steps of an 8-bit sample whatever its depth.
  std::array<const uint8_t*, 4> rows{};
  std::array<float, 4> toEighths{};
  for (size_t i = 0; i < planes_.size(); ++i) {
    if (!planes_[i]) continue;
    const Plane& plane = *planes_[i];
    rows[i] = plane.start + ptrdiff_t(y >> plane.shift.y) * plane.stride;
    toEighths[i] = 255.f / float(plane.most);
  }
  // With a chroma middle of 128 and both scales 1, BT.601 turns luma 128, Cb 128 and Cr 228 into
  // red 268.2, cut to 255, green 56.6, rounded to 57, and blue 128.
  const auto ycbcr = [&](float luma, float cb, float cr) {
    luma = (luma - lumaOffset_) * lumaScale_;
    cb = (cb - chromaMiddle_) * chromaScale_;
    cr = (cr - chromaMiddle_) * chromaScale_;
    return Color32{Clamped(luma + crToR_ * cr), Clamped(luma + cbToG_ * cb + crToG_ * cr),
                   Clamped(luma + cbToB_ * cb), 255};
  };
  if (kind_ == Kind::YCbCr && Narrow(true)) {
    // What most pictures hold: 8-bit planes, the chroma perhaps subsampled.
    const uint8_t *luma = rows[0], *cb = rows[1], *cr = rows[2], *alpha = rows[3];
    const int cbShift = planes_[1]->shift.x, crShift = planes_[2]->shift.x;
    for (int i = 0; i < size_.x; ++i) {
      // The chroma column is taken from the column in the whole picture, not in the crop. A crop
      // that starts at column 3 reads halved chroma at 1, 2, 2, so colour stays in line with luma.
      const int x = origin_.x + i;
      row[i] = ycbcr(luma[x], cb[x >> cbShift], cr[x >> crShift]);
      if (alpha) row[i].a = alpha[x];
    }
  } else {
    const auto eighths = [&](size_t i, int x) {
      return float(planes_[i]->Sample(rows[i], x)) * toEighths[i];
    };
    for (int i = 0; i < size_.x; ++i) {
      const int x = origin_.x + i;
      Color32& pixel = row[i];
      switch (kind_) {
        case Kind::Rgb:
          pixel = {Clamped(eighths(0, x)), Clamped(eighths(1, x)), Clamped(eighths(2, x)), 255};
          break;
        case Kind::Grey: {
          const uint8_t level = Clamped((eighths(0, x) - lumaOffset_) * lumaScale_);
          pixel = {level, level, level, 255};
          break;
        }
        case Kind::YCbCr:
          pixel = ycbcr(eighths(0, x), eighths(1, x), eighths(2, x));
          break;
        case Kind::YCgCo: {
          const float luma = (eighths(0, x) - lumaOffset_) * lumaScale_;
          // Cg in the Cb plane and Co in the Cr plane.
          const float cg = (eighths(1, x) - chromaMiddle_) * chromaScale_;
          const float co = (eighths(2, x) - chromaMiddle_) * chromaScale_;
          // Red and blue share luma less Cg and differ by the sign of Co; green is luma plus Cg.
          const float base = luma - cg;
          pixel = {Clamped(base + co), Clamped(luma + cg), Clamped(base - co), 255};
          break;
        }
      }
      // Alpha is scaled by its depth alone; the offset and scale of limited range are for colour.
      if (planes_[3]) pixel.a = Clamped(eighths(3, x));
    }
  }
  // From here on colours are divided by their alpha, for callers expect them straight.
  if (!premultiplied_) return;
  for (Color32& pixel : row.first(size_.x)) {
    if (pixel.a == 255) continue;
    const auto straight = [&](uint8_t part) {
      // Half the alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
      // 128. A part greater than its alpha would pass 255 and is capped, and alpha 0 gives black
      // instead of a division by zero.
      return pixel.a ? uint8_t(std::min(255, (part * 255 + pixel.a / 2) / pixel.a)) : uint8_t(0);
    };
    pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
  }
}

// Averages the picture down for `maxSide` with a single line of full-width colour in memory.
// ReadHeif rules out empty and oversized pictures before it calls this.
Bitmap HeifRows::Reduced(int maxSide) const {
  BlockAverages blocks(size_, size_ / Fitted(size_, maxSide));
  std::vector<Color32> row(size_.x);
  for (int y = 0; y < size_.y; ++y) {
    Row(y, row);
    blocks.Add(0, y, 1, row);
  }
  return blocks.Picture();
}

}  // namespace engine::gallery
