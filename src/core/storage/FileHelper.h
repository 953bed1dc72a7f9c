#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/render/Resources.h"

/// The files of the player's data folder; a part of CHelper. A write replaces its file in one step:
/// when it fails it is logged, answers false and leaves the old file whole.
class FileHelper {
 public:
  /// See cipher::Encrypt and cipher::Decrypt.
  static std::string AESEncrypt(std::string_view plain, std::string_view strKey);
  static std::optional<std::string> AESDecrypt(std::string_view cipherText,
                                               std::string_view strKey);

  static std::filesystem::path GetPlayerDataPath(std::string_view suffix = "kk.aka");
  static bool StoreJsonStr(std::string_view str);
  /// The saved object; an empty one when there is no save. A save that is of no use is logged and
  /// moved aside, never overwritten.
  static engine::Json ReadJson();

  /// Images are "NAME.png", or encrypted as "NAME.akb" with `AESE`. Names come from saved data, so
  /// one that is no plain file name is logged and refused, and has no path.
  static std::optional<std::filesystem::path> GetTextureDataPath(std::string_view suffix,
                                                                 bool AESE = false);
  static bool StoreTextureData(std::string_view pngName, std::string_view bytes, bool AESE = false);
  /// Null for an empty name and for a file that is missing or no picture. A plain picture is
  /// decoded when it is first drawn or read, so a file that changes before then shows as it is
  /// then.
  static engine::TexturePtr ReadTextureData(std::string_view pngName, bool AESE = false);
  static void DeleteTextureData(std::string_view pngName, bool AESE = false);
  /// Null when the bytes are no PNG.
  static engine::TexturePtr ByteToTex2d(std::string_view bytes);

  static bool WriteFile(const std::filesystem::path& filePath, std::string_view data);
  static std::optional<std::string> ReadFile(const std::filesystem::path& filePath);
  static void DeleteFile(const std::filesystem::path& filePath);
  /// 32 lower-case hex digits. Throws std::runtime_error when the file cannot be read.
  static std::string MD5File(const std::filesystem::path& file);
  /// Appends a line to "error.txt"; only on a phone.
  static void WriteAndroidLog(std::string_view message);
  static bool IsAndroid();
};
