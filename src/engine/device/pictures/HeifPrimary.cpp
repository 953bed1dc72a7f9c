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

}  // namespace

HeifPrimary ReadHeifPrimary(std::string_view file) {
  const std::vector<Box> top = Boxes(file);
  if (top.empty() || top[0].type != "ftyp") return {};
  const Box* meta = Find(top, "meta");
  if (!meta || meta->body.size() < 4) return {};
  const std::vector<Box> boxes = Boxes(meta->body.substr(4));
  const Box *pitm = Find(boxes, "pitm"), *iinf = Find(boxes, "iinf");
  if (!pitm || !iinf) return {};
  Cursor cursor{pitm->body};
  const uint64_t primary = cursor.Take(cursor.Take(4) >> 24 == 0 ? 2 : 4);
  if (!cursor.ok) return {};
  const auto types = ItemTypes(*iinf);
  const auto type = types.find(primary);
  HeifPrimary found{type == types.end() ? std::string() : std::string(type->second)};
  found.sound = MadeOfPictures(Find(boxes, "iref"), types);
  const Box* iloc = Find(boxes, "iloc");
  // A derived picture may be made of a grid, whose canvas libheif allocates just the same.
  for (const auto& [item, itemType] : types) {
    if (itemType != "grid" && itemType != "iovl") continue;
    const auto canvas =
        iloc ? Canvas(itemType, ItemData(file, *iloc, Find(boxes, "idat"), uint32_t(item), 32))
             : std::nullopt;
    if (item == primary) found.canvas = canvas;
    if (!canvas || IsTooLarge(*canvas)) found.sound = false;
  }
  return found;
}

}  // namespace engine::gallery
