/*
 * Packs named byte strings into a zip in memory and unpacks them again, through libzip. Encoding
 * opens a zip over an empty source, adds the entries, closes the zip to write it and then reads
 * the source back. Decoding reads each entry whole and gives up at the first that fails. The
 * owning pointers release libzip's handles on early returns.
 */
#include "engine/base/Zip.h"

#include <zip.h>

#include <memory>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr size_t kLargestContent = 256 << 20;
/// Any fixed moment that the format can store will do.
constexpr time_t kEntryTime = 1'000'000'000;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using OpenZip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using OpenEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The source neither copies nor owns `bytes`, which must outlive it and any zip that reads from
// it.
Source SourceOver(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The zip takes a reference of its own to `source`.
OpenZip Open(const Source& source, int flags) {
  // Opening takes over the caller's reference when it succeeds. The extra one lets `source` and
  // the zip each release their own, and keeps the output readable after the zip is closed.
  OpenZip zip(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
  if (zip) zip_source_keep(source.get());
  return zip;
}

std::optional<std::string> ReadEntry(zip_t* zip, const zip_stat_t& entry) {
  const OpenEntry file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
  if (!file) return std::nullopt;
  std::string bytes(entry.size, '\0');
  if (zip_fread(file.get(), bytes.data(), entry.size) != zip_int64_t(entry.size)) {
    return std::nullopt;
  }
  // The checksum is compared only by the read that meets the end.
  char beyond;
  if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
  return bytes;
}

std::string Contents(const Source& source) {
  zip_stat_t stat;
  Require(zip_source_stat(source.get(), &stat) == 0 && zip_source_open(source.get()) == 0,
          "cannot read back a zip");
  std::string bytes(stat.size, '\0');
  zip_source_read(source.get(), bytes.data(), bytes.size());
  zip_source_close(source.get());
  return bytes;
}

}  // namespace

std::string EncodeZip(const ZipEntries& entries) {
  Require(!entries.empty(), "a zip needs an entry");
  const Source output = SourceOver({});
  OpenZip zip = Open(output, ZIP_TRUNCATE);
  Require(zip != nullptr, "cannot start a zip");
  for (const auto& [name, bytes] : entries) {
    // A successful add takes over the released source. Its bytes are read only when the zip is
    // closed, so `entries` must stay unchanged until then.
    const auto index =
        zip_file_add(zip.get(), name.c_str(), SourceOver(bytes).release(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0, "cannot add to a zip");
    // Otherwise the current time would be stored and equal entries would give different bytes.
    zip_file_set_mtime(zip.get(), index, kEntryTime, 0);
  }
  Require(zip_close(zip.release()) == 0, "cannot finish a zip");
  return Contents(output);
}

std::optional<ZipEntries> DecodeZip(std::string_view bytes) {
  // libzip would open an empty source as an archive without entries.
  if (bytes.empty()) return std::nullopt;
  const Source input = SourceOver(bytes);
  const OpenZip zip = Open(input, ZIP_RDONLY);
  if (!zip) return std::nullopt;

  ZipEntries entries;
  size_t room = kLargestContent;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    zip_stat_t entry;
    // The limit covers all entries together: after one of 200 MB, another of 100 MB is refused.
    // Checking before the subtraction keeps the unsigned `room` from wrapping, and before
    // `ReadEntry` allocates the claimed size.
    if (zip_stat_index(zip.get(), index, 0, &entry) != 0 || entry.size > room) return std::nullopt;
    room -= entry.size;
    auto content = ReadEntry(zip.get(), entry);
    if (!content) return std::nullopt;
    entries[entry.name] = std::move(*content);
  }
  return entries;
}

}  // namespace engine
