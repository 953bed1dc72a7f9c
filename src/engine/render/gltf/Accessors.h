#pragma once

#include <tiny_gltf.h>

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/gltf/GltfReader.h"

// tinygltf checks neither indices nor sizes, so every access to a file goes through here.
namespace engine::gltf {

inline void Expect(bool holds, const char* fault) {
  if (!holds) throw ModelError(fault);
}

template <class T>
const T& Item(const std::vector<T>& items, int index) {
  Expect(index >= 0 && index < std::ssize(items), "an index is out of range");
  return items[index];
}

/// Every number of an accessor whose elements have `components` each; all are finite.
std::vector<float> ReadNumbers(const tinygltf::Model& file, int accessor, int components);
/// The elements of an accessor with up to four components; `rest` supplies the others.
std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor, Vec4 rest = Vec4(0));

/// Between glTF's right-handed space and the engine's.
inline Vec3 Mirror(Vec3 v) { return {v.x, v.y, -v.z}; }
inline Vec4 MirrorRotation(Vec4 q) { return {-q.x, -q.y, q.z, q.w}; }

}  // namespace engine::gltf
