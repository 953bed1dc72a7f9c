/*
 * Encrypts and decrypts whole strings with AES-256-CBC through OpenSSL. Both directions share
 * TransformInPlace, which works on whole blocks only, so Encrypt pads first. Decrypt leaves the
 * padding on, and TextOf removes it for callers that want text.
 */
#include "core/storage/Cipher.h"

#include <openssl/evp.h>

#include <array>
#include <climits>
#include <memory>

#include "CipherSettings.h"
#include "engine/base/Log.h"

namespace cipher {
namespace {

constexpr size_t kBlockSize = 16;
constexpr size_t kKeySize = 32;
constexpr std::array<unsigned char, kBlockSize> kVector{FABRIMO_CIPHER_IV_BYTES};

enum Direction { kDecrypt = 0, kEncrypt = 1 };

bool TransformInPlace(std::string& bytes, std::string_view key, Direction direction) {
  // EVP_CipherUpdate takes its length as an int, hence the upper limit.
  if (key.size() != kKeySize || bytes.size() % kBlockSize != 0 || bytes.size() > INT_MAX) {
    return false;
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  auto* data = reinterpret_cast<unsigned char*>(bytes.data());
  int written = 0;
  return context &&
         EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()), kVector.data(),
                           direction) &&
         EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
         EVP_CipherUpdate(context.get(), data, &written, data, static_cast<int>(bytes.size()));
}

}  // namespace

std::string_view Key() { return FABRIMO_CIPHER_KEY; }

std::string Encrypt(std::string_view plain, std::string_view key) {
  // Five bytes get 10 zeros and a byte 10, making 16. Sixteen bytes get 15 zeros and a byte 15,
  // making 32.
  const size_t zeros = kBlockSize - 1 - plain.size() % kBlockSize;
  std::string bytes;
  bytes.reserve(plain.size() + zeros + 1);
  bytes.append(plain).append(zeros, '\0').push_back(static_cast<char>(zeros));
  engine::Require(TransformInPlace(bytes, key, kEncrypt), "the cipher needs a key of 32 bytes");
  return bytes;
}

std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key) {
  std::string bytes(encrypted);
  if (!TransformInPlace(bytes, key, kDecrypt)) return std::nullopt;
  return bytes;
}

std::string_view TextOf(std::string_view padded) {
  // Drops every trailing byte below 16, including a text's own last newline or tab, so it is not
  // for binary data. The cast keeps UTF-8 bytes, which are negative where char is signed.
  while (!padded.empty() && static_cast<unsigned char>(padded.back()) < kBlockSize) {
    padded.remove_suffix(1);
  }
  return padded;
}

}  // namespace cipher
