// Picking a large picture for the gallery brush.
#include <libheif/heif.h>
#include <turbojpeg.h>
#include <webp/encode.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Benchmarks.h"
#include "Budgets.h"
#include "Recording.h"
#include "engine/base/Png.h"
#include "support/Journey.h"
#include "support/LevelPlay.h"

namespace {

using engine::Bitmap;
using engine::Color32;

constexpr int kPhotoWidth = 4000, kPhotoHeight = 3000;

/// 12 megapixels, top row first, three bytes a pixel. Faint noise over a gradient gives a decoder
/// as much to read as a photo's detail does.
std::vector<unsigned char> PhotoPixels() {
  std::vector<unsigned char> rgb(size_t(kPhotoWidth) * kPhotoHeight * 3);
  uint32_t noise = 1;
  for (int y = 0; y < kPhotoHeight; ++y) {
    for (int x = 0; x < kPhotoWidth; ++x) {
      noise = noise * 1664525 + 1013904223;
      const int grain = int(noise >> 28) - 8;
      unsigned char* texel = &rgb[(size_t(y) * kPhotoWidth + x) * 3];
      texel[0] = std::clamp(60 + x * 150 / kPhotoWidth + grain, 0, 255);
      texel[1] = std::clamp(90 + y * 120 / kPhotoHeight + grain, 0, 255);
      texel[2] = std::clamp(200 - x * 100 / kPhotoWidth + grain, 0, 255);
    }
  }
  return rgb;
}

/// At 4:2:0, as a phone takes them.
std::string PhoneJpeg() {
  const std::vector<unsigned char> rgb = PhotoPixels();
  const tjhandle compressor = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const int failed = tjCompress2(compressor, rgb.data(), kPhotoWidth, 0, kPhotoHeight, TJPF_RGB,
                                 &jpeg, &size, TJSAMP_420, 92, 0);
  std::string bytes = failed ? "" : std::string(reinterpret_cast<char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(compressor);
  if (bytes.empty()) throw std::runtime_error("cannot make the JPEG");
  return bytes;
}

/// HEVC at 4:2:0, as phones take them.
std::string PhoneHeic() {
  const std::vector<unsigned char> rgb = PhotoPixels();
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  heif_image* image = nullptr;
  heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
  heif_encoder_set_lossy_quality(encoder, 80);
  heif_encoder_set_parameter(encoder, "preset", "ultrafast");
  heif_image_create(kPhotoWidth, kPhotoHeight, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                    &image);
  heif_image_add_plane(image, heif_channel_interleaved, kPhotoWidth, kPhotoHeight, 8);
  int stride = 0;
  uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  for (int y = 0; y < kPhotoHeight; ++y) {
    std::copy_n(&rgb[size_t(y) * kPhotoWidth * 3], kPhotoWidth * 3, plane + ptrdiff_t(y) * stride);
  }
  std::string bytes;
  heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* into) {
                       static_cast<std::string*>(into)->append(static_cast<const char*>(data),
                                                               size);
                       return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                     }};
  const bool made =
      heif_context_encode_image(context, image, encoder, nullptr, nullptr).code == heif_error_Ok &&
      heif_context_write(context, &writer, &bytes).code == heif_error_Ok;
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  if (!made) throw std::runtime_error("cannot make the HEIC");
  return bytes;
}

/// Lossy, as phones and browsers save them.
std::string PhoneWebp() {
  const std::vector<unsigned char> rgb = PhotoPixels();
  uint8_t* webp = nullptr;
  const size_t size =
      WebPEncodeRGB(rgb.data(), kPhotoWidth, kPhotoHeight, kPhotoWidth * 3, 85, &webp);
  std::string bytes(reinterpret_cast<char*>(webp), size);
  WebPFree(webp);
  if (bytes.empty()) throw std::runtime_error("cannot make the WebP");
  return bytes;
}

/// 24 megapixels: a gradient with a disc, dithered here and there so that it packs like a picture.
std::string DiscPng() {
  constexpr int kWidth = 6000, kHeight = 4000;
  Bitmap picture(kWidth, kHeight);
  uint32_t noise = 1;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      noise = noise * 1664525 + 1013904223;
      const int dither = noise >> 27 == 0;
      const bool disc = std::hypot(x - kWidth / 2, y - kHeight / 2) < kHeight / 3;
      picture.At(x, y) =
          disc ? Color32{250, 200, 40, 255}
               : Color32{uint8_t(x * 254 / kWidth + dither), uint8_t(y * 254 / kHeight), 160, 255};
    }
  }
  return engine::EncodePng(picture);
}

struct Pick {
  FrameTimes times;
  /// In megabytes, above what it was before the tap.
  double held = 0;
};

/// From the tap on the gallery cell until the stamp shows, then three seconds of play.
Pick Measure(const std::string& bytes) {
  constexpr int kPatienceInFrames = 600;
  Journey game;
  LevelPlay play(game);
  play.Begin();
  play.ChooseGarment();
  const auto file = game.DataFolder() / "picked";
  std::ofstream(file, std::ios::binary) << bytes;
  game.Pick(file);
  // A running game has long since sent what is on screen to the graphics device.
  game.Run("draw");
  const double before = game.Run("memory")["now_mb"];
  const auto tap = std::chrono::steady_clock::now();
  Pick pick;
  pick.times = Record(game, [&] {
    game.TapAt(game.Node("Gallery/Item/ChooseImage").at);
    for (int frame = 0; !game.Active("Chartlet"); ++frame) {
      if (frame == kPatienceInFrames) throw std::runtime_error("the stamp never showed");
      game.Wait(1.f / 60);
    }
  });
  game.Wait(3);
  std::this_thread::sleep_until(tap + std::chrono::seconds(3));
  pick.held = game.Run("memory")["now_mb"].get<double>() - before;
  return pick;
}

}  // namespace

void MeasurePicking(Report& report) {
  // The stamp's own first showing, with a picture too small to cost anything.
  const Pick yardstick = Measure(engine::EncodePng(Bitmap(64, 64, {255, 0, 0, 255})));
  const auto add = [&](const std::string& kind, const std::string& bytes) {
    const Pick pick = Measure(bytes);
    report.Add(
        "worst frame, picking " + kind, pick.times.worst, budget::kWorstFrame,
        fmt::format("{:.0f} ms with a 64-pixel picture; stamp after {:.0f} ms, fill {:.2f} ms",
                    yardstick.times.worst, pick.times.total, pick.times.fill));
    report.Add("memory held 3 s after picking " + kind, pick.held, budget::kPickedPictureHeld,
               fmt::format("{:.0f} MB with a 64-pixel picture; a {:.1f} MB file", yardstick.held,
                           bytes.size() / 1e6));
  };
  add("a 12 MP JPEG", PhoneJpeg());
  add("a 12 MP HEIC", PhoneHeic());
  add("a 12 MP WebP", PhoneWebp());
  add("a 24 MP PNG", DiscPng());
}
