#pragma once

#include <string>

#include "engine/base/Bitmap.h"

/// How `EncodeJpeg` writes a file.
struct JpegKind {
  enum Space { Grey, YCbCr, Cmyk, Ycck };
  Space space = YCbCr;
  /// Ink as Adobe writes it, inverted, under its marker; otherwise plain ink and no marker.
  bool adobe = true;
  /// Colour at full resolution, rather than 4:2:0.
  bool fullColour = false;
  bool progressive = false;
  /// Every coefficient in a progression of its own, refined bit by bit: 2,080 legal scans in
  /// colour, each of which a decoder reads over the whole picture.
  bool everyScan = false;
  /// A restart marker after every so many rows of blocks; 0 for none.
  int restartRows = 0;
  int quality = 95;
};

/// With libjpeg. Ink is made from the colours so that a correct reader shows them again; grey is
/// their luminance. Transparency is dropped.
std::string EncodeJpeg(const engine::Bitmap& picture, const JpegKind& kind = {});

/// The first restart marker of the first scan renumbered, so that the decoder loses that interval.
std::string WithWrongRestart(std::string jpeg);
/// The Huffman table segment `index` (from 0) counts more codes than a table can hold.
std::string WithBogusHuffmanTable(std::string jpeg, int index);
/// Bytes that belong to no segment, before the first scan, as some writers leave them.
std::string WithStrayBytes(std::string jpeg);
