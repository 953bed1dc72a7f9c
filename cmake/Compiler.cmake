set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The fuzz build is clang's and sets its own flags; what follows is for GCC.
if(FABRIMO_FUZZ)
  return()
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1 -pthread)
# GCC 12 raises these inside the standard library's own strings and optionals when optimising.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
add_link_options(-fuse-ld=mold)

if(FABRIMO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  add_library(leak_check OBJECT ${PROJECT_SOURCE_DIR}/tests/LeakCheck.cpp)
  link_libraries(leak_check)
  set(OPTIMISE_HOT -O1)
else()
  set(OPTIMISE_HOT -O2)
endif()

# The engine and the baker work on pixels and vertices; the game only decides what happens next.
if(FABRIMO_QUICK OR FABRIMO_SANITIZE)
  set(OPTIMISE_GAME -O0)
else()
  set(OPTIMISE_GAME -O1)
endif()

# Sets VARIABLE to every source file below the given folders.
function(find_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file of TARGET needs, and any further ones.
function(precompile_common_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>
    ${ARGN})
endfunction()

# Compiles TARGET's sources a few neighbours at a time, which takes a third as long as one by one.
# The price is that file-local names must differ within a folder.
function(compile_in_groups target)
  if(FABRIMO_QUICK)
    return()
  endif()
  set(group_size 6)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder)
    string(MAKE_C_IDENTIFIER ${folder} folder)
    list(LENGTH seen_in_${folder} count)
    list(APPEND seen_in_${folder} ${source})
    math(EXPR group "${count} / ${group_size}")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${group})
  endforeach()
endfunction()
