#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of tables, the save file and encrypted images: AES-256-CBC with no header. The
/// plaintext is padded to whole blocks with k zero bytes and one byte of value k. Key and vector
/// are the build settings FABRIMO_CIPHER_KEY and FABRIMO_CIPHER_IV.
namespace cipher {

/// The 32 characters that this build was configured with.
std::string_view Key();

/// `key` must have 32 bytes.
std::string Encrypt(std::string_view plain, std::string_view key = Key());

/// The plaintext with its padding. Nothing when `encrypted` is not whole blocks or `key` does not
/// have 32 bytes; a wrong key or damaged bytes go unnoticed.
std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key = Key());

/// A decrypted text without the control characters that pad it.
std::string_view TextOf(std::string_view padded);

}  // namespace cipher
