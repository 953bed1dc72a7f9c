# The game and the baker share these. A save or table made with one pair is unreadable with another.
set(FABRIMO_CIPHER_KEY "Fabrimo-needle-thread-and-colour" CACHE STRING
    "Key of the save file and the tables: 32 ASCII characters")
set(FABRIMO_CIPHER_IV "a120eea687e7bf7210355af8989d65b8" CACHE STRING
    "Initialisation vector of the save file and the tables: 32 hex digits")

string(LENGTH "${FABRIMO_CIPHER_KEY}" key_length)
if(NOT key_length EQUAL 32 OR NOT FABRIMO_CIPHER_KEY MATCHES "^[ -~]+$")
  message(FATAL_ERROR "FABRIMO_CIPHER_KEY must be 32 printable ASCII characters")
endif()
string(LENGTH "${FABRIMO_CIPHER_IV}" iv_length)
if(NOT iv_length EQUAL 32 OR NOT FABRIMO_CIPHER_IV MATCHES "^[0-9A-Fa-f]+$")
  message(FATAL_ERROR "FABRIMO_CIPHER_IV must be 32 hex digits")
endif()

string(HEX "${FABRIMO_CIPHER_KEY}" key_hex)
string(REGEX REPLACE "(..)" "\\\\x\\1" key_escaped ${key_hex})
string(REGEX REPLACE "(..)" "0x\\1, " iv_bytes ${FABRIMO_CIPHER_IV})
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/CipherSettings.h @ONLY CONTENT [[
#pragma once
#define FABRIMO_CIPHER_KEY "@key_escaped@"
#define FABRIMO_CIPHER_KEY_HEX "@key_hex@"
#define FABRIMO_CIPHER_IV_BYTES @iv_bytes@
#define FABRIMO_CIPHER_IV_HEX "@FABRIMO_CIPHER_IV@"
]])

add_library(cipher STATIC ${PROJECT_SOURCE_DIR}/src/core/storage/Cipher.cpp)
target_include_directories(cipher PUBLIC ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(cipher PUBLIC engine_base OpenSSL::Crypto)
