find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Eigen3 REQUIRED NO_MODULE)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Jpeg REQUIRED IMPORTED_TARGET libjpeg)
# Tests and benchmarks write their JPEG files with it.
pkg_check_modules(TurboJpeg REQUIRED IMPORTED_TARGET libturbojpeg)
# The other pictures that a player may pick, and their EXIF.
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET libwebp libwebpdemux libgif libheif
                  libavif libexif)
# What the tests make such pictures with.
pkg_check_modules(PictureWriters REQUIRED IMPORTED_TARGET libwebpmux)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 alsa)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fontconfig libunibreak)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(FreeXl REQUIRED IMPORTED_TARGET freexl)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-cpp)
# The dab benchmark's peer.
pkg_check_modules(MyPaint REQUIRED IMPORTED_TARGET libmypaint)

find_library(JEMALLOC_LIBRARY jemalloc REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
find_library(MESHOPTIMIZER_LIBRARY meshoptimizer REQUIRED)
find_library(LAME_LIBRARY mp3lame REQUIRED)
