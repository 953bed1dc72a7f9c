// The AVIF makers of PictureFiles.h, through libavif's encoder.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/PictureFiles.h"

namespace engine::test_pictures {

namespace {

using Image = std::unique_ptr<avifImage, decltype(&avifImageDestroy)>;
using Encoder = std::unique_ptr<avifEncoder, decltype(&avifEncoderDestroy)>;

void Require(avifResult result, const std::string& what) {
  if (result != AVIF_RESULT_OK) {
    throw std::runtime_error("libavif cannot " + what + ": " + avifResultToString(result));
  }
}

/// Quantizer 6 of 63 brings plain areas back within a level or two; the fastest speed keeps a
/// picture of 64 megapixels to seconds.
Encoder FastEncoder() {
  Encoder encoder(avifEncoderCreate(), avifEncoderDestroy);
  encoder->codecChoice = AVIF_CODEC_CHOICE_AOM;
  encoder->speed = AVIF_SPEED_FASTEST;
  encoder->minQuantizer = encoder->minQuantizerAlpha = 0;
  encoder->maxQuantizer = encoder->maxQuantizerAlpha = 6;
  encoder->maxThreads = int(std::max(1u, std::thread::hardware_concurrency()));
  encoder->autoTiling = AVIF_TRUE;
  return encoder;
}

std::string Finished(avifEncoder& encoder) {
  avifRWData output = AVIF_DATA_EMPTY;
  Require(avifEncoderFinish(&encoder, &output), "finish the file");
  std::string bytes(reinterpret_cast<const char*>(output.data), output.size);
  avifRWDataFree(&output);
  return bytes;
}

/// The coding's transform boxes on `image`, the crop taken from a picture of `size`: a grid's
/// cells carry the boxes of the whole grid.
void SetBoxes(avifImage& image, IVec2 size, const AvifCoding& coding) {
  if (coding.quarterTurns != 0) {
    image.transformFlags |= AVIF_TRANSFORM_IROT;
    image.irot.angle = uint8_t(coding.quarterTurns);
  }
  if (coding.mirror) {
    image.transformFlags |= AVIF_TRANSFORM_IMIR;
    image.imir.mode = uint8_t(*coding.mirror);
  }
  if (coding.crop) {
    avifDiagnostics diagnostics{};
    if (!avifCleanApertureBoxConvertCropRect(&image.clap, &*coding.crop, size.x, size.y,
                                             coding.format, &diagnostics)) {
      throw std::invalid_argument(std::string("no clean aperture keeps that crop: ") +
                                  diagnostics.error);
    }
    image.transformFlags |= AVIF_TRANSFORM_CLAP;
  }
}

/// `picture` in the coding's samples, without its boxes. Its 8-bit levels span the coding's depth
/// (255 becomes 1023 at 10 bits); with premultiplied alpha, libavif multiplies the colour.
Image Samples(const Bitmap& picture, const AvifCoding& coding) {
  Image image(avifImageCreate(picture.Width(), picture.Height(), coding.depth, coding.format),
              avifImageDestroy);
  image->yuvRange = coding.range;
  image->matrixCoefficients = coding.matrix;
  image->colorPrimaries = coding.primaries;
  image->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
  image->alphaPremultiplied = coding.premultiplied;
  std::vector<uint8_t> levels = TopDown(picture, coding.alpha);
  avifRGBImage rgb;
  avifRGBImageSetDefaults(&rgb, image.get());
  rgb.depth = 8;
  rgb.format = coding.alpha ? AVIF_RGB_FORMAT_RGBA : AVIF_RGB_FORMAT_RGB;
  rgb.pixels = levels.data();
  rgb.rowBytes = picture.Width() * avifRGBImagePixelSize(&rgb);
  Require(avifImageRGBToYUV(image.get(), &rgb), "convert the picture to YUV");
  return image;
}

size_t BoxSize(const std::string& file, size_t at) {
  return ReadBigEndian(std::string_view(file).substr(at));
}

/// The offset of the first top-level box of `type`; the file must hold one.
size_t TopLevelBox(const std::string& file, std::string_view type) {
  for (size_t at = 0; at + 8 <= file.size() && BoxSize(file, at) >= 8; at += BoxSize(file, at)) {
    if (std::string_view(file).substr(at + 4, 4) == type) return at;
  }
  throw std::logic_error("the file holds no '" + std::string(type) + "' box");
}

/// A file of the track alone: its 'meta' box a 'free' one, and its 'ftyp' without the brands that
/// promise an image item, which libavif would otherwise look for. What the brands leave of the
/// 'ftyp' becomes a 'free' box too, so that every offset of the file stays.
void DropItems(std::string& file) {
  file.replace(TopLevelBox(file, "meta") + 4, 4, "free");
  const size_t at = TopLevelBox(file, "ftyp"), size = BoxSize(file, at);
  // The major brand, 'avis', and the minor version.
  std::string kept = file.substr(at + 8, 8);
  for (size_t brand = at + 16; brand < at + size; brand += 4) {
    const std::string name = file.substr(brand, 4);
    if (name != "avif" && name != "mif1" && name != "miaf") kept += name;
  }
  std::string boxes = BigEndian(kept.size() + 8, 4) + "ftyp" + kept;
  const size_t rest = size - boxes.size();
  if (rest < 8) throw std::logic_error("the 'ftyp' box held too few such brands");
  boxes += BigEndian(rest, 4) + "free" + std::string(rest - 8, '\0');
  file.replace(at, size, boxes);
}

}  // namespace

std::string Avif(const Bitmap& picture, const AvifCoding& coding) {
  const Image image = Samples(picture, coding);
  SetBoxes(*image, picture.Size(), coding);
  const Encoder encoder = FastEncoder();
  Require(avifEncoderAddImage(encoder.get(), image.get(), 1, AVIF_ADD_IMAGE_FLAG_SINGLE),
          "encode the picture");
  return Finished(*encoder);
}

std::string AnimatedAvif(const Bitmap& first, bool still) {
  const Encoder encoder = FastEncoder();
  // Frames of a tenth of a second.
  encoder->timescale = 10;
  const Bitmap green(first.Width(), first.Height(), kGreen);
  const Bitmap blue(first.Width(), first.Height(), kBlue);
  for (const Bitmap* frame : {&first, &green, &blue}) {
    Require(
        avifEncoderAddImage(encoder.get(), Samples(*frame, {}).get(), 1, AVIF_ADD_IMAGE_FLAG_NONE),
        "encode a frame");
  }
  std::string bytes = Finished(*encoder);
  if (!still) DropItems(bytes);
  return bytes;
}

std::string AvifGrid(const Bitmap& picture, IVec2 tile, const AvifCoding& coding) {
  const IVec2 count = picture.Size() / tile;
  if (count * tile != picture.Size()) {
    throw std::invalid_argument("a grid's picture must be a whole number of tiles each way");
  }
  const Image whole = Samples(picture, coding);
  std::vector<Image> cells;
  std::vector<const avifImage*> order;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      Image& cell = cells.emplace_back(avifImageCreateEmpty(), avifImageDestroy);
      const avifCropRect rect{uint32_t(column * tile.x), uint32_t(row * tile.y), uint32_t(tile.x),
                              uint32_t(tile.y)};
      Require(avifImageSetViewRect(cell.get(), whole.get(), &rect), "cut a tile");
      SetBoxes(*cell, picture.Size(), coding);
      order.push_back(cell.get());
    }
  }
  const Encoder encoder = FastEncoder();
  Require(avifEncoderAddImageGrid(encoder.get(), count.x, count.y, order.data(),
                                  AVIF_ADD_IMAGE_FLAG_SINGLE),
          "encode the grid");
  return Finished(*encoder);
}

}  // namespace engine::test_pictures
