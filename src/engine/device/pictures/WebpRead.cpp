/*
 * Decodes a WebP's first frame straight to its reduced size. `ReadWebp` opens the container and
 * checks the canvas, `FirstFrame` scales the frame and places it there, and the EXIF chunk then
 * gives the orientation. The demuxer points into `bytes`, which must stay alive until the last
 * chunk is read.
 */
#include <webp/decode.h>
#include <webp/demux.h>

#include <memory>

#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

namespace {

/// The file's first frame where it lies on the canvas, decoded straight to the `fitted` size of
/// the canvas.
std::optional<Bitmap> FirstFrame(WebPDemuxer* demux, IVec2 canvas, IVec2 fitted) {
  WebPIterator frame;
  if (!WebPDemuxGetFrame(demux, 1, &frame)) return std::nullopt;
  // Made only once the frame is found, so that the iterator is released on all the returns below.
  const std::unique_ptr<WebPIterator, void (*)(WebPIterator*)> release(&frame,
                                                                       WebPDemuxReleaseIterator);
  const IVec2 size(frame.width, frame.height);
  const Vec2 scale = Vec2(fitted) / Vec2(canvas);
  // The frame shrinks by the canvas's ratio: with 2000 by 1000 fitted to 1000 by 500, a frame of
  // 400 by 200 becomes 200 by 100.
  const IVec2 scaled =
      size == canvas ? fitted : IVec2(glm::max(glm::round(Vec2(size) * scale), 1.f));
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return std::nullopt;
  config.options.use_scaling = scaled != size;
  config.options.scaled_width = scaled.x;
  config.options.scaled_height = scaled.y;
  // Bottom row first, as a Bitmap has it.
  config.options.flip = 1;
  Bitmap picture(scaled.x, scaled.y);
  config.output.colorspace = MODE_RGBA;
  // The decoder writes into `picture` itself, so there is no buffer of its own to free.
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = &picture.At(0, 0).r;
  config.output.u.RGBA.stride = scaled.x * int(sizeof(Color32));
  config.output.u.RGBA.size = picture.Pixels().size_bytes();
  if (WebPDecode(frame.fragment.bytes, frame.fragment.size, &config) != VP8_STATUS_OK) {
    return std::nullopt;
  }
  if (size == canvas) return picture;
  // An animation's first frame may cover only part of its canvas.
  Bitmap whole(fitted.x, fitted.y);
  const IVec2 at(glm::round(Vec2(frame.x_offset, frame.y_offset) * scale));
  // Offsets count from the top but a Bitmap's rows from the bottom: a scaled frame 100 high, 25
  // below the top of 500, starts at row 500 - 25 - 100 = 375.
  whole.Draw(picture, at.x, fitted.y - at.y - scaled.y);
  return whole;
}

}  // namespace

std::optional<StoredPicture> ReadWebp(std::string_view bytes, int maxSide) {
  const WebPData data{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
  // Refuses a file that is cut short.
  const std::unique_ptr<WebPDemuxer, void (*)(WebPDemuxer*)> demux(WebPDemux(&data),
                                                                   WebPDemuxDelete);
  if (!demux) return std::nullopt;
  const IVec2 canvas(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH),
                     WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT));
  if (IsTooLarge(canvas) || glm::any(glm::lessThan(canvas, IVec2(1)))) return std::nullopt;
  auto picture = FirstFrame(demux.get(), canvas, Fitted(canvas, maxSide));
  if (!picture) return std::nullopt;

  int orientation = 1;
  WebPChunkIterator exif;
  if (WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS) & EXIF_FLAG &&
      WebPDemuxGetChunk(demux.get(), "EXIF", 1, &exif)) {
    orientation = ExifOrientation({exif.chunk.bytes, exif.chunk.size});
    WebPDemuxReleaseChunkIterator(&exif);
  }
  return StoredPicture{std::move(*picture), orientation};
}

}  // namespace engine::gallery
