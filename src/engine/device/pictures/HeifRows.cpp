#include "engine/device/pictures/HeifRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace engine::gallery {

namespace {

/// The weights of red and blue in luma, as libheif takes them from the nclx matrix (and, for the
/// matrices derived from chromaticities, from the primaries).
Vec2 RedAndBlueWeights(const heif_color_profile_nclx* profile) {
  if (!profile) return {0.299f, 0.114f};
  switch (profile->matrix_coefficients) {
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
      const heif_color_profile_nclx& p = *profile;
      const float zR = 1 - (p.color_primary_red_x + p.color_primary_red_y);
      const float zG = 1 - (p.color_primary_green_x + p.color_primary_green_y);
      const float zB = 1 - (p.color_primary_blue_x + p.color_primary_blue_y);
      const float zW = 1 - (p.color_primary_white_x + p.color_primary_white_y);
      const float xR = p.color_primary_red_x, yR = p.color_primary_red_y;
      const float xG = p.color_primary_green_x, yG = p.color_primary_green_y;
      const float xB = p.color_primary_blue_x, yB = p.color_primary_blue_y;
      const float xW = p.color_primary_white_x, yW = p.color_primary_white_y;
      const float denominator =
          yW * (xR * (yG * zB - yB * zG) + xG * (yB * zR - yR * zB) + xB * (yR * zG - yG * zR));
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

uint8_t Clamped(float value) { return uint8_t(std::clamp(std::lround(value), 0l, 255l)); }

}  // namespace

int HeifRows::Plane::Sample(int x, int y) const {
  const uint8_t* row = start + ptrdiff_t(y >> shift.y) * stride;
  const int at = (x >> shift.x) * lanes + lane;
  if (!wide) return row[at];
  if (lanes == 1) {
    uint16_t sample;
    std::memcpy(&sample, row + 2 * at, 2);
    return sample;
  }
  const uint8_t* bytes = row + 2 * at;
  return bigEndian ? bytes[0] << 8 | bytes[1] : bytes[0] | bytes[1] << 8;
}

std::optional<HeifRows> HeifRows::Of(const heif_image* image) {
  HeifRows rows;
  const heif_colorspace space = heif_image_get_colorspace(image);
  const heif_chroma chroma = heif_image_get_chroma_format(image);
  const auto plane = [&](heif_channel channel, int lane = 0,
                         int lanes = 1) -> std::optional<Plane> {
    if (!heif_image_has_channel(image, channel)) return std::nullopt;
    Plane plane;
    plane.start = heif_image_get_plane_readonly(image, channel, &plane.stride);
    const int bits = heif_image_get_bits_per_pixel_range(image, channel);
    if (!plane.start || bits < 1 || bits > 16) return std::nullopt;
    plane.most = (1 << bits) - 1;
    plane.wide = heif_image_get_bits_per_pixel(image, channel) > 8 * lanes;
    plane.lane = lane;
    plane.lanes = lanes;
    plane.bigEndian = chroma == heif_chroma_interleaved_RRGGBB_BE ||
                      chroma == heif_chroma_interleaved_RRGGBBAA_BE;
    const IVec2 size(heif_image_get_width(image, channel), heif_image_get_height(image, channel));
    const IVec2 whole(heif_image_get_primary_width(image), heif_image_get_primary_height(image));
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
        rows.planes_[lane] = plane(heif_channel_interleaved, lane, lanes);
      }
      break;
    }
    case heif_chroma_monochrome:
      rows.kind_ = Kind::Grey;
      rows.planes_[0] = plane(heif_channel_Y);
      rows.planes_[1] = rows.planes_[2] = rows.planes_[0];
      break;
    case heif_chroma_420:
    case heif_chroma_422:
    case heif_chroma_444:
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
    heif_image_get_nclx_color_profile(image, &found);
    const std::unique_ptr<heif_color_profile_nclx, void (*)(heif_color_profile_nclx*)> profile(
        found, heif_nclx_color_profile_free);
    if (profile) {
      rows.fullRange_ = profile->full_range_flag;
      if (profile->matrix_coefficients == heif_matrix_coefficients_RGB_GBR) {
        // Green in the luma plane, blue in Cb and red in Cr.
        rows.kind_ = Kind::Rgb;
        std::swap(rows.planes_[0], rows.planes_[2]);
        std::swap(rows.planes_[1], rows.planes_[2]);
      } else if (profile->matrix_coefficients == heif_matrix_coefficients_YCgCo) {
        rows.kind_ = Kind::YCgCo;
      }
    }
    const Vec2 weights = RedAndBlueWeights(profile.get());
    const float red = weights.x, blue = weights.y, green = 1 - red - blue;
    rows.crToR_ = 2 * (1 - red);
    rows.cbToG_ = -2 * blue * (1 - blue) / green;
    rows.crToG_ = -2 * red * (1 - red) / green;
    rows.cbToB_ = 2 * (1 - blue);
  }
  for (const auto& one : rows.planes_) {
    if (one && (glm::any(glm::greaterThan(one->shift, IVec2(1))) || one->stride < 1)) {
      return std::nullopt;
    }
  }
  return rows;
}

void HeifRows::Row(int y, std::span<Color32> row) const {
  const Plane &first = *planes_[0], &second = *planes_[1], &third = *planes_[2];
  const auto narrow = [](const std::optional<Plane>& plane) {
    return !plane ||
           (!plane->wide && plane->most == 255 && plane->lanes == 1 && plane->shift == IVec2(0));
  };
  if (kind_ != Kind::YCbCr && kind_ != Kind::YCgCo && !premultiplied_ && narrow(planes_[0]) &&
      narrow(planes_[1]) && narrow(planes_[2]) && narrow(planes_[3])) {
    // What libheif hands back for most pictures: 8-bit planes, sample for sample.
    const auto start = [y](const Plane& plane) {
      return plane.start + ptrdiff_t(y) * plane.stride;
    };
    const uint8_t *r = start(first), *g = start(second), *b = start(third);
    const uint8_t* a = planes_[3] ? start(*planes_[3]) : nullptr;
    for (int x = 0; x < size_.x; ++x) row[x] = {r[x], g[x], b[x], a ? a[x] : uint8_t(255)};
    return;
  }
  // In steps of an 8-bit sample, whatever the plane's depth.
  const auto eighths = [](const Plane& plane, int x, int y) {
    return float(plane.Sample(x, y)) * 255.f / float(plane.most);
  };
  for (int x = 0; x < size_.x; ++x) {
    Color32& pixel = row[x];
    pixel.a = planes_[3] ? Clamped(eighths(*planes_[3], x, y)) : 255;
    switch (kind_) {
      case Kind::Rgb:
      case Kind::Grey:
        pixel.r = Clamped(eighths(first, x, y));
        pixel.g = Clamped(eighths(second, x, y));
        pixel.b = Clamped(eighths(third, x, y));
        break;
      case Kind::YCbCr:
      case Kind::YCgCo: {
        float luma = eighths(first, x, y);
        float cb = eighths(second, x, y) - 128, cr = eighths(third, x, y) - 128;
        if (!fullRange_) {
          // libheif's own factors, which put 235 a little above white.
          luma = (luma - 16) * 1.1689f;
          cb *= 1.1429f;
          cr *= 1.1429f;
        }
        if (kind_ == Kind::YCgCo) {
          // Cg in the Cb plane and Co in the Cr plane.
          const float base = luma - cb;
          pixel.r = Clamped(base + cr);
          pixel.g = Clamped(luma + cb);
          pixel.b = Clamped(base - cr);
        } else {
          pixel.r = Clamped(luma + crToR_ * cr);
          pixel.g = Clamped(luma + cbToG_ * cb + crToG_ * cr);
          pixel.b = Clamped(luma + cbToB_ * cb);
        }
        break;
      }
    }
    if (premultiplied_ && pixel.a < 255) {
      const auto straight = [&](uint8_t part) {
        return pixel.a ? uint8_t(std::min(255, (part * 255 + pixel.a / 2) / pixel.a)) : uint8_t(0);
      };
      pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
    }
  }
}

}  // namespace engine::gallery
