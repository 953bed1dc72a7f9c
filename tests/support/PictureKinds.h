#pragma once

// PNG of every colour type and depth, and BMP of every header, palette and coding, written with
// libpng and by hand.
#include <string>

#include "engine/base/Bitmap.h"

namespace engine::test_pictures {

struct PngKind {
  enum Colour { Rgb, Rgba, Grey, GreyAlpha, Palette };
  Colour colour = Rgba;
  /// Bits a sample: 1, 2, 4 or 8 through a palette, which holds the picture's distinct colours and
  /// their transparency; 8 or 16 otherwise.
  int depth = 8;
  bool interlaced = false;
  /// A tEXt, a zTXt and an iTXt chunk and a suggested palette before the pixels.
  bool notes = false;
  /// Of an eXIf chunk after the pixels; none for 0.
  int orientation = 0;
};

/// Grey is the colours' luminance.
std::string PngOf(const Bitmap& picture, const PngKind& kind);

struct BmpKind {
  /// Bytes of the info header: 12 (the oldest), 40, 108 or 124.
  int header = 40;
  /// 1, 4 or 8 through a palette of the picture's distinct colours; 24, or 32 with alpha, whose
  /// channels the headers of 108 bytes and more give as bit masks.
  int depth = 24;
  /// Run-length coded, at a depth of 4 or 8 and a header of 40 bytes or more.
  bool runLength = false;
};

/// Rows from the bottom, as most writers store them.
std::string BmpOf(const Bitmap& picture, const BmpKind& kind);

}  // namespace engine::test_pictures
