// Picking a large picture for the gallery brush.
#include <libheif/heif.h>
#include <turbojpeg.h>
#include <webp/encode.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "Benchmarks.h"
#include "Budgets.h"
#include "Recording.h"
#include "engine/base/Png.h"
#include "support/Journey.h"
#include "support/Jpegs.h"
#include "support/LevelPlay.h"
#include "support/PictureFiles.h"
#include "support/PictureKinds.h"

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

/// 64 megapixels in 8 bits, run-length coded: bands of 32 shades, as a drawing program saves a
/// poster.
std::string RunLengthBmp() {
  constexpr int kSide = 8000;
  Bitmap picture(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int band = (x + y) * 32 / (2 * kSide);
      picture.At(x, y) = {uint8_t(40 + band * 6), uint8_t(200 - band * 4), 160, 255};
    }
  }
  return engine::test_pictures::BmpOf(picture, {.depth = 8, .runLength = true});
}

/// A gradient with faint grain on one texel in `sparseness`, so that the file packs as a photo of
/// little detail does.
Bitmap GrainyGradient(int side, uint32_t sparseness) {
  Bitmap picture(side, side);
  uint32_t noise = 1;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      noise = noise * 1664525 + 1013904223;
      const int grain = (noise >> 24) % sparseness == 0 ? 6 : 0;
      picture.At(x, y) = {uint8_t(60 + x * 150 / side + grain),
                          uint8_t(90 + y * 120 / side + grain), uint8_t(200 - x * 100 / side), 255};
    }
  }
  return picture;
}

/// Progressive, as some tools write them: every coefficient refined bit by bit.
std::string EveryScanJpeg(int side) {
  return EncodeJpeg(GrainyGradient(side, 16), {.everyScan = true, .quality = 90});
}

std::string ProgressiveJpeg(int side) {
  return EncodeJpeg(GrainyGradient(side, 32), {.progressive = true, .quality = 90});
}

/// 64 megapixels, at 4:2:0 in 8 bits without alpha.
std::string LargeAvif() { return engine::test_pictures::Avif(GrainyGradient(8000, 32)); }

constexpr int kPatienceInFrames = 3600;

struct Pick {
  FrameTimes times;
  /// Otherwise it was refused.
  bool shown = false;
  /// In megabytes, above what it was before the tap.
  double held = 0;
  double peak = 0;
};

std::filesystem::path Offer(Journey& game, const std::string& bytes) {
  const auto file = game.DataFolder() / "picked";
  std::ofstream(file, std::ios::binary) << bytes;
  game.Pick(file);
  return file;
}

/// Until the stamp shows or the picture is refused; true for the stamp.
bool AwaitAnswer(Journey& game) {
  for (int frame = 0;; ++frame) {
    if (game.Active("Chartlet")) return true;
    for (const std::string& line : game.TakeLog()) {
      if (line.find("Texture Path Erro:") != std::string::npos) return false;
      throw std::runtime_error("unexpected in the log: " + line);
    }
    if (frame == kPatienceInFrames) throw std::runtime_error("the picture was never answered");
    game.Wait(1.f / 60);
  }
}

/// From the tap on the gallery cell until the stamp shows or the picture is refused, then three
/// seconds of play.
Pick Measure(const std::string& bytes) {
  Journey game;
  LevelPlay play(game);
  play.Begin();
  play.ChooseGarment();
  Offer(game, bytes);
  // A running game has long since sent what is on screen to the graphics device.
  game.Run("draw");
  const double before = game.Run("memory")["now_mb"];
  const auto tap = std::chrono::steady_clock::now();
  Pick pick;
  pick.times = Record(game, [&] {
    game.TapAt(game.Node("Gallery/Item/ChooseImage").at);
    pick.shown = AwaitAnswer(game);
  });
  game.Wait(3);
  std::this_thread::sleep_until(tap + std::chrono::seconds(3));
  const Journey::Json memory = game.Run("memory");
  pick.held = memory["now_mb"].get<double>() - before;
  pick.peak = memory["peak_mb"];
  return pick;
}

/// In milliseconds of the game's time: from a tap on the gallery cell straight on through the paint
/// and lace steps until the photo screen shows. Without a picture the picker is cancelled. Frames
/// are not drawn, so that they take no longer than on a device.
double ToPhotoScreen(const std::optional<std::string>& bytes) {
  Journey game;
  LevelPlay play(game);
  play.Begin();
  play.ChooseGarment();
  game.Until("Group/PaintGroup");
  if (bytes) Offer(game, *bytes);
  const int tap = game.Run("clock")["frame"];
  game.TapAt(game.Node("Gallery/Item/ChooseImage").at);
  play.Paint();
  play.AddLaces();
  game.Until("GUIParent/TakePhotoGUI", kPatienceInFrames / 60.f);
  const int shown = game.Run("clock")["frame"];
  // The refusal, when the picture was refused.
  game.TakeLog();
  return (shown - tap) * 1000. / 60;
}

}  // namespace

void MeasurePicking(Report& report) {
  // The stamp's own first showing, with a picture too small to cost anything.
  const Pick yardstick = Measure(engine::EncodePng(Bitmap(64, 64, {255, 0, 0, 255})));
  const auto add = [&](const std::string& kind, const std::string& bytes, bool peak = false) {
    const Pick pick = Measure(bytes);
    report.Add("worst frame, picking " + kind, pick.times.worst, budget::kWorstFrame,
               fmt::format("{:.0f} ms with a 64-pixel picture; {} after {:.0f} ms, fill {:.2f} ms",
                           yardstick.times.worst, pick.shown ? "stamp" : "refused",
                           pick.times.total, pick.times.fill));
    report.Add("memory held 3 s after picking " + kind, pick.held, budget::kPickedPictureHeld,
               fmt::format("{:.0f} MB with a 64-pixel picture; a {:.1f} MB file", yardstick.held,
                           bytes.size() / 1e6));
    if (peak) {
      report.Add("peak memory, picking " + kind, pick.peak, budget::kPeakMemory,
                 fmt::format("{:.0f} MB with a 64-pixel picture", yardstick.peak));
    }
  };
  add("a 12 MP JPEG", PhoneJpeg());
  add("a 12 MP HEIC", PhoneHeic(), true);
  add("a 12 MP WebP", PhoneWebp());
  add("a 24 MP PNG", DiscPng());
  add("a 64 MP run-length BMP", RunLengthBmp(), true);

  // Each takes a minute or so to write, so they are written side by side.
  struct Progressive {
    std::string file;
    std::future<std::string> bytes;
  };
  Progressive progressive[] = {
      {"a 4000² JPEG of 2,080 scans", std::async(std::launch::async, EveryScanJpeg, 4000)},
      {"an 8000² JPEG of 2,080 scans", std::async(std::launch::async, EveryScanJpeg, 8000)},
      {"an 8000² progressive JPEG", std::async(std::launch::async, ProgressiveJpeg, 8000)},
  };
  // Some seconds on every core; written beside the JPEGs and picked after them.
  std::future<std::string> avif = std::async(std::launch::async, LargeAvif);
  const double unhindered = ToPhotoScreen(std::nullopt);
  for (auto& [file, future] : progressive) {
    const std::string bytes = future.get();
    const Pick pick = Measure(bytes);
    report.Add("worst frame, picking " + file, pick.times.worst, budget::kWorstFrame,
               fmt::format("{} after {:.0f} ms; a {:.1f} MB file, fill {:.2f} ms",
                           pick.shown ? "stamp" : "refused", pick.times.total, bytes.size() / 1e6,
                           pick.times.fill));
    report.Add("memory held 3 s after picking " + file, pick.held, budget::kPickedPictureHeld);
    report.Add("peak memory, picking " + file, pick.peak, budget::kPeakMemory);
    const double late = ToPhotoScreen(bytes) - unhindered;
    report.Add("photo screen's delay while picking " + file, late, budget::kWorstFrame,
               fmt::format("after {:.0f} ms without a pick", unhindered));
  }
  add("a 64 MP AVIF", avif.get(), true);
}
