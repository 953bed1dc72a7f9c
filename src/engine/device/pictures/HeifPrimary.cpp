#include "engine/device/pictures/HeifPrimary.h"

#include <map>
#include <vector>

#include "engine/device/pictures/Pictures.h"

namespace engine::gallery {

namespace {

/// Reads big-endian numbers from `bytes`; a read past the end answers 0 and spoils it for good.
struct Cursor {
  std::string_view bytes;
  size_t at = 0;
  bool ok = true;

  uint64_t Take(size_t length) {
    if (!ok || length > 8 || length > bytes.size() - at) {
      ok = false;
      return 0;
    }
    uint64_t value = 0;
    for (size_t i = 0; i < length; ++i) value = value << 8 | uint8_t(bytes[at + i]);
    at += length;
    return value;
  }
  std::string_view TakeType() {
    const size_t start = at;
    Take(4);
    return ok ? bytes.substr(start, 4) : std::string_view();
  }
};

struct Box {
  std::string_view type, body;
};

/// The boxes that fill `bytes`, up to the first that does not fit.
std::vector<Box> Boxes(std::string_view bytes) {
  std::vector<Box> boxes;
  Cursor cursor{bytes};
  while (cursor.at + 8 <= bytes.size()) {
    const size_t start = cursor.at;
    uint64_t size = cursor.Take(4);
    const std::string_view type = cursor.TakeType();
    if (size == 1) size = cursor.Take(8);
    if (size == 0) size = bytes.size() - start;
    const size_t header = cursor.at - start;
    if (!cursor.ok || size < header || size > bytes.size() - start) break;
    boxes.push_back({type, bytes.substr(cursor.at, size - header)});
    cursor.at = start + size;
  }
  return boxes;
}

const Box* Find(const std::vector<Box>& boxes, std::string_view type) {
  for (const Box& box : boxes) {
    if (box.type == type) return &box;
  }
  return nullptr;
}

/// Each item's type from 'iinf', by its ID.
std::map<uint64_t, std::string_view> ItemTypes(const Box& iinf) {
  std::map<uint64_t, std::string_view> types;
  Cursor header{iinf.body};
  const bool wide = header.Take(4) >> 24 != 0;
  header.Take(wide ? 4 : 2);
  if (!header.ok) return types;
  for (const Box& infe : Boxes(iinf.body.substr(header.at))) {
    Cursor cursor{infe.body};
    const uint64_t version = cursor.Take(4) >> 24;
    // Before version 2 an entry names no type.
    if (infe.type != "infe" || version < 2) continue;
    const uint64_t id = cursor.Take(version == 2 ? 2 : 4);
    cursor.Take(2);
    const std::string_view type = cursor.TakeType();
    if (cursor.ok) types.emplace(id, type);
  }
  return types;
}

bool IsPicture(std::string_view type) {
  return type == "hvc1" || type == "av01" || type == "grid" || type == "iden" || type == "iovl";
}

/// Whether each item that a derived picture is made of, by the 'dimg' references of 'iref', is a
/// picture of the file. libheif 1.15 takes that on trust, and stops the process where it fails.
bool MadeOfPictures(const Box* iref, const std::map<uint64_t, std::string_view>& types) {
  if (!iref) return true;
  Cursor header{iref->body};
  const size_t idSize = header.Take(4) >> 24 == 0 ? 2 : 4;
  if (!header.ok) return false;
  for (const Box& reference : Boxes(iref->body.substr(header.at))) {
    if (reference.type != "dimg") continue;
    Cursor cursor{reference.body};
    cursor.Take(idSize);
    const uint64_t count = cursor.Take(2);
    for (uint64_t i = 0; i < count && cursor.ok; ++i) {
      const auto found = types.find(cursor.Take(idSize));
      if (!cursor.ok || found == types.end() || !IsPicture(found->second)) return false;
    }
    if (!cursor.ok) return false;
  }
  return true;
}

/// The first `most` bytes of the item's data, as 'iloc' places them in the file or in 'idat';
/// fewer when the data is shorter, and nothing when it cannot be found.
std::string ItemData(std::string_view file, const Box& iloc, const Box* idat, uint32_t item,
                     size_t most) {
  Cursor cursor{iloc.body};
  const uint64_t version = cursor.Take(4) >> 24;
  const uint64_t sizes = cursor.Take(2);
  const size_t offsetSize = sizes >> 12, lengthSize = sizes >> 8 & 15, baseSize = sizes >> 4 & 15,
               indexSize = version > 0 ? sizes & 15 : 0;
  const uint64_t count = cursor.Take(version < 2 ? 2 : 4);
  for (uint64_t i = 0; i < count && cursor.ok; ++i) {
    const uint64_t id = cursor.Take(version < 2 ? 2 : 4);
    const uint64_t method = version > 0 ? cursor.Take(2) & 15 : 0;
    cursor.Take(2);
    const uint64_t base = cursor.Take(baseSize);
    const uint64_t extents = cursor.Take(2);
    std::string data;
    for (uint64_t e = 0; e < extents && cursor.ok; ++e) {
      cursor.Take(indexSize);
      const uint64_t offset = base + cursor.Take(offsetSize);
      uint64_t length = cursor.Take(lengthSize);
      if (id != item || data.size() >= most) continue;
      const std::string_view within = method == 0 ? file : idat ? idat->body : std::string_view();
      if (method > 1 || offset < base || offset > within.size()) return {};
      if (length == 0) length = within.size() - offset;
      data += within.substr(offset, std::min<uint64_t>(length, most - data.size()));
    }
    if (id == item) return cursor.ok ? data : std::string();
  }
  return {};
}

/// A grid's or overlay's output size from its data.
std::optional<IVec2> Canvas(std::string_view type, std::string_view data) {
  Cursor cursor{data};
  cursor.Take(1);
  const bool wide = cursor.Take(1) & 1;
  // A grid's rows and columns; an overlay's fill colour.
  cursor.Take(type == "grid" ? 2 : 8);
  const uint64_t width = cursor.Take(wide ? 4 : 2), height = cursor.Take(wide ? 4 : 2);
  if (!cursor.ok || width > uint32_t(INT32_MAX) || height > uint32_t(INT32_MAX)) {
    return std::nullopt;
  }
  return IVec2(width, height);
}

/// The size box that 'ipma' first associates with each item, by the item's ID, from the
/// properties of 'ipco'.
std::map<uint64_t, const Box*> ItemExtents(const Box& ipma, const std::vector<Box>& properties) {
  std::map<uint64_t, const Box*> extents;
  Cursor cursor{ipma.body};
  const uint64_t header = cursor.Take(4);
  const uint64_t version = header >> 24;
  const bool wideIndex = header & 1;
  const uint64_t count = cursor.Take(4);
  for (uint64_t i = 0; i < count && cursor.ok; ++i) {
    const uint64_t item = cursor.Take(version < 1 ? 2 : 4);
    const uint64_t associations = cursor.Take(1);
    for (uint64_t a = 0; a < associations && cursor.ok; ++a) {
      // Counting from 1, below the essential bit.
      const uint64_t index = cursor.Take(wideIndex ? 2 : 1) & (wideIndex ? 0x7FFF : 0x7F);
      if (!cursor.ok || index < 1 || index > properties.size()) continue;
      const Box& property = properties[index - 1];
      if (property.type == "ispe" && property.body.size() >= 12) extents.emplace(item, &property);
    }
  }
  return extents;
}

/// Reads bits from the most significant down; a read past the end answers 0 and spoils it for
/// good.
struct Bits {
  std::string_view bytes;
  size_t at = 0;
  bool ok = true;

  uint32_t Take(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
      if (at >= 8 * bytes.size()) {
        ok = false;
        return 0;
      }
      value = value << 1 | (uint8_t(bytes[at / 8]) >> (7 - at % 8) & 1);
      ++at;
    }
    return value;
  }
  /// An unsigned number of variable length.
  void SkipVariable() {
    int zeros = 0;
    while (ok && !Take(1)) {
      if (++zeros == 32) ok = false;
    }
    Take(zeros);
  }
};

std::optional<IVec2> SequenceHeaderSize(std::string_view header) {
  Bits bits{header};
  bits.Take(4);
  if (bits.Take(1)) {
    // The reduced header of a still picture: its level alone.
    bits.Take(5);
  } else {
    const bool timing = bits.Take(1);
    bool decoderModel = false;
    int delayLength = 0;
    if (timing) {
      bits.Take(32);
      bits.Take(32);
      if (bits.Take(1)) bits.SkipVariable();
      decoderModel = bits.Take(1);
      if (decoderModel) {
        delayLength = int(bits.Take(5)) + 1;
        bits.Take(32);
        bits.Take(10);
      }
    }
    const bool displayDelay = bits.Take(1);
    const uint32_t points = bits.Take(5) + 1;
    for (uint32_t i = 0; i < points && bits.ok; ++i) {
      bits.Take(12);
      if (bits.Take(5) > 7) bits.Take(1);
      if (decoderModel && bits.Take(1)) {
        bits.Take(delayLength);
        bits.Take(delayLength);
        bits.Take(1);
      }
      if (displayDelay && bits.Take(1)) bits.Take(4);
    }
  }
  const int widthBits = int(bits.Take(4)) + 1, heightBits = int(bits.Take(4)) + 1;
  const uint32_t width = bits.Take(widthBits) + 1, height = bits.Take(heightBits) + 1;
  if (!bits.ok) return std::nullopt;
  return IVec2(width, height);
}

}  // namespace

std::optional<IVec2> Av1CodedSize(std::string_view data) {
  Cursor cursor{data};
  while (cursor.ok && cursor.at < data.size()) {
    const uint64_t header = cursor.Take(1);
    const uint64_t type = header >> 3 & 15;
    if (header & 4) cursor.Take(1);
    uint64_t size = data.size() - cursor.at;
    if (header & 2) {
      // In little-endian groups of seven bits.
      size = 0;
      for (int i = 0; i < 8; ++i) {
        const uint64_t byte = cursor.Take(1);
        size |= (byte & 0x7F) << 7 * i;
        if (!(byte & 0x80)) break;
      }
    }
    if (!cursor.ok) return std::nullopt;
    const std::string_view body = data.substr(cursor.at, size);
    if (type == 1) return SequenceHeaderSize(body);
    if (size > data.size() - cursor.at) return std::nullopt;
    cursor.at += size;
  }
  return std::nullopt;
}

HeifPrimary ReadHeifPrimary(std::string_view file) {
  const std::vector<Box> top = Boxes(file);
  if (top.empty() || top[0].type != "ftyp") return {};
  HeifPrimary found;
  found.track = Find(top, "moov");
  const Box* meta = Find(top, "meta");
  if (!meta || meta->body.size() < 4) return found;
  const std::vector<Box> boxes = Boxes(meta->body.substr(4));
  const Box *pitm = Find(boxes, "pitm"), *iinf = Find(boxes, "iinf");
  if (!pitm || !iinf) return found;
  Cursor cursor{pitm->body};
  const uint64_t primary = cursor.Take(cursor.Take(4) >> 24 == 0 ? 2 : 4);
  if (!cursor.ok) return found;
  const auto types = ItemTypes(*iinf);
  const auto type = types.find(primary);
  if (type != types.end()) found.type = type->second;
  found.sound = MadeOfPictures(Find(boxes, "iref"), types);
  const Box *iloc = Find(boxes, "iloc"), *idat = Find(boxes, "idat");
  // A derived picture may be made of a grid, whose canvas libheif allocates just the same.
  for (const auto& [item, itemType] : types) {
    if (itemType != "grid" && itemType != "iovl") continue;
    const auto canvas =
        iloc ? Canvas(itemType, ItemData(file, *iloc, idat, uint32_t(item), 32)) : std::nullopt;
    if (item == primary) found.canvas = canvas;
    if (!canvas || IsTooLarge(*canvas)) found.sound = false;
  }

  const Box* iprp = Find(boxes, "iprp");
  if (!iprp || !iloc) return found;
  const std::vector<Box> properties = Boxes(iprp->body);
  const Box *ipco = Find(properties, "ipco"), *ipma = Find(properties, "ipma");
  if (!ipco || !ipma) return found;
  const std::vector<Box> inIpco = Boxes(ipco->body);
  for (const auto& [item, ispe] : ItemExtents(*ipma, inIpco)) {
    const auto itemType = types.find(item);
    if (itemType == types.end() || itemType->second != "av01") continue;
    // A sequence header is a few dozen bytes at the start of the item's data.
    const auto coded = Av1CodedSize(ItemData(file, *iloc, idat, uint32_t(item), 256));
    Cursor extent{ispe->body};
    extent.Take(4);
    const uint64_t width = extent.Take(4);
    const IVec2 claimed(width, extent.Take(4));
    if (coded && coded->x != coded->y && claimed == IVec2(coded->y, coded->x)) {
      found.turnedExtents.push_back({size_t(ispe->body.data() + 4 - file.data()), *coded});
    }
  }
  return found;
}

}  // namespace engine::gallery
