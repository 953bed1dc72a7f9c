/*
 * Reads and writes the player's save, pictures and other files in the persistent data folder. The
 * save travels as JSON text through cipher::Encrypt and back through Decrypt, TextOf and
 * ParseSave. A save that fails on the way back is renamed, and `unmovedSave` carries a failed
 * renaming over to StoreJsonStr, which tries again before it writes. Pictures pass through
 * GetTextureDataPath, which checks the name before any file is touched.
 */
#include "core/storage/FileHelper.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <fstream>

#include "core/assets/ResourceURL.h"
#include "core/storage/Cipher.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Png.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;
using engine::Json;
using engine::LogError;

namespace {

/// A save of no use that could not be moved aside yet, and so must not be written over.
fs::path unmovedSave;

bool IsAbsent(const fs::path& path) {
  std::error_code ignored;
  // Only a definite "not found" counts. A dangling link, or a path whose status cannot be read, is
  // treated as present, so it is not mistaken for a first start.
  return fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
}

/// Null for a text that is no JSON, or is nested so deeply that copying or writing it would
/// overflow the stack.
Json ParseSave(std::string_view text) {
  constexpr int kDeepest = 64;
  bool tooDeep = false;
  // The root has depth 0, so a value inside 64 nested containers passes and one inside 65 does
  // not. Once `tooDeep` is set, everything later is dropped as well, and the flag rather than the
  // partial result decides at the end.
  const auto keep = [&](int depth, Json::parse_event_t, Json&) {
    tooDeep |= depth > kDeepest;
    return !tooDeep;
  };
  Json data = Json::parse(text, keep, /*allow_exceptions=*/false);
  return tooDeep || data.is_discarded() ? Json() : data;
}

bool MoveAside(const fs::path& save) {
  constexpr int kMostCopies = 10'000;
  // Preset so that the failure is still reported when all the names are taken and no renaming was
  // tried.
  std::error_code error = std::make_error_code(std::errc::file_exists);
  for (int number = 1; number <= kMostCopies; ++number) {
    const fs::path aside = fmt::format("{}.damaged{}", save.string(), number);
    // Earlier copies are kept: with ".damaged1" present the save becomes ".damaged2". One renaming
    // is tried, whether it succeeds or not.
    if (!IsAbsent(aside)) continue;
    fs::rename(save, aside, error);
    if (!error) LogError("{} is no usable save; it is kept as {}", save.string(), aside.string());
    break;
  }
  if (error) LogError("cannot move the unusable {} aside: {}", save.string(), error.message());
  unmovedSave = error ? save : fs::path();
  return !error;
}

}  // namespace

std::string FileHelper::AESEncrypt(std::string_view plain, std::string_view strKey) {
  return cipher::Encrypt(plain, strKey);
}

std::optional<std::string> FileHelper::AESDecrypt(std::string_view cipherText,
                                                  std::string_view strKey) {
  return cipher::Decrypt(cipherText, strKey);
}

fs::path FileHelper::GetPlayerDataPath(std::string_view suffix) {
  // An absolute `suffix` would replace the folder instead of extending it.
  return ResourceURL::GetPersistentDataPath() / suffix;
}

bool FileHelper::StoreJsonStr(std::string_view str) {
  const fs::path save = GetPlayerDataPath();
  // A save that is still in the way must be moved first; if that fails again, nothing is written.
  // When it has meanwhile gone, the new one can be written directly.
  if (save == unmovedSave && !IsAbsent(save) && !MoveAside(save)) return false;
  unmovedSave.clear();
  return WriteFile(save, cipher::Encrypt(str));
}

Json FileHelper::ReadJson() {
  const fs::path save = GetPlayerDataPath();
  if (IsAbsent(save)) return Json::object();
  const auto bytes = ReadFile(save);
  if (const auto text = bytes ? cipher::Decrypt(*bytes) : std::nullopt) {
    // Decrypt does not notice a wrong key, so parsing is what detects it. An empty file decrypts
    // to an empty text and also ends up moved aside.
    Json data = ParseSave(cipher::TextOf(*text));
    if (data.is_object()) return data;
  }
  MoveAside(save);
  return Json::object();
}

std::optional<fs::path> FileHelper::GetTextureDataPath(std::string_view suffix, bool AESE) {
  if (suffix.empty()) return std::nullopt;
  // The explicit length 3 keeps the zero character in the set; without it the literal would end
  // there.
  if (suffix.find_first_of(std::string_view("/\\\0", 3)) != suffix.npos) {
    LogError("\"{}\" is refused as the name of an image", suffix);
    return std::nullopt;
  }
  return GetPlayerDataPath(std::string(suffix) + (AESE ? ".akb" : ".png"));
}

bool FileHelper::StoreTextureData(std::string_view pngName, std::string_view bytes, bool AESE) {
  const auto path = GetTextureDataPath(pngName, AESE);
  if (!path) return false;
  return AESE ? WriteFile(*path, cipher::Encrypt(bytes)) : WriteFile(*path, bytes);
}

engine::TexturePtr FileHelper::ReadTextureData(std::string_view pngName, bool AESE) {
  const auto path = GetTextureDataPath(pngName, AESE);
  auto bytes = path ? ReadFile(*path) : std::nullopt;
  if (!bytes) return nullptr;
  // CreateLazy is given a path and not bytes, so an encrypted picture becomes a full texture from
  // its decrypted bytes. Their padding still follows the picture.
  if (AESE) {
    bytes = cipher::Decrypt(*bytes);
    return bytes ? ByteToTex2d(*bytes) : nullptr;
  }
  // A plain file can be decoded again, so its texels need not outlive their copy on the graphics
  // device: a screen may keep dozens of designs' pictures. It is decoded whole here all the same,
  // since a broken one must answer null.
  const auto image = engine::DecodePng(*bytes);
  return image ? engine::Texture::CreateLazy(*path, image->bitmap.Size()) : nullptr;
}

void FileHelper::DeleteTextureData(std::string_view pngName, bool AESE) {
  if (const auto path = GetTextureDataPath(pngName, AESE)) DeleteFile(*path);
}

engine::TexturePtr FileHelper::ByteToTex2d(std::string_view bytes) {
  auto image = engine::DecodePng(bytes);
  return image ? engine::Texture::Create(std::move(image->bitmap)) : nullptr;
}

bool FileHelper::WriteFile(const fs::path& filePath, std::string_view data) {
  const std::error_code error = engine::ReplaceFile(filePath, data);
  if (error) LogError("cannot write {}: {}", filePath.string(), error.message());
  return !error;
}

std::optional<std::string> FileHelper::ReadFile(const fs::path& filePath) {
  return engine::ReadFile(filePath);
}

void FileHelper::DeleteFile(const fs::path& filePath) {
  std::error_code error;
  // A file that does not exist is no error here, so deleting twice logs nothing.
  fs::remove(filePath, error);
  if (error) LogError("cannot delete {}: {}", filePath.string(), error.message());
}

std::string FileHelper::MD5File(const fs::path& file) {
  const auto bytes = ReadFile(file);
  std::array<unsigned char, 16> digest;
  if (!bytes ||
      !EVP_Digest(bytes->data(), bytes->size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("md5file() fail,error:cannot read " + file.string());
  }
  // Two digits for each of the 16 bytes, with a leading zero: 10 becomes "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

void FileHelper::WriteAndroidLog(std::string_view message) {
  // The stream lives for this one statement, so the line is flushed and the file closed before the
  // method returns.
  if (IsAndroid()) std::ofstream(GetPlayerDataPath("error.txt"), std::ios::app) << message << '\n';
}

bool FileHelper::IsAndroid() {
#ifdef __ANDROID__
  return true;
#else
  return false;
#endif
}
