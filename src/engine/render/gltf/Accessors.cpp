/*
 * Decodes glTF accessors into floats, whatever component type the file stores. ReadNumbers checks
 * the chain from accessor to buffer view to buffer before it touches a byte, and ReadVectors
 * groups its result into Vec4s.
 */
#include "engine/render/gltf/Accessors.h"

#include <cstring>

namespace engine::gltf {
namespace {

// The bytes may not be aligned for T, hence the memcpy. Normalized integers are divided by their
// type's maximum: a byte of 127 gives 1, and -128 would give -1.008, so it is raised to -1.
template <class T>
float Number(const unsigned char* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  if (!normalized || std::is_floating_point_v<T>) return value;
  return std::max(float(value) / std::numeric_limits<T>::max(), -1.f);
}

auto NumberReader(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return Number<int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return Number<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return Number<int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return Number<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return Number<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return Number<float>;
    default:
      throw ModelError("an accessor has an unknown component type");
  }
}

}  // namespace

std::vector<float> ReadNumbers(const tinygltf::Model& file, int index, int components) {
  const auto& accessor = Item(file.accessors, index);
  Expect(!accessor.sparse.isSparse, "sparse accessors are not supported");
  Expect(components > 0 && tinygltf::GetNumComponentsInType(accessor.type) == components,
         "an accessor has the wrong type");
  const auto read = NumberReader(accessor.componentType);
  const auto& view = Item(file.bufferViews, accessor.bufferView);
  const auto& data = Item(file.buffers, view.buffer).data;
  // Subtracting instead of adding offset and length keeps a huge value from wrapping round and
  // passing.
  Expect(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
         "a buffer view lies outside its buffer");

  const size_t width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const size_t element = width * components;
  // A byteStride of 0 means tightly packed elements. The maximum also keeps the divisor below from
  // being zero.
  const size_t stride = std::max(view.byteStride, element);
  // The last element needs only its own bytes, not a whole stride. With a view of 40 bytes, an
  // offset of 4, elements of 12 and a stride of 16, room is 36 and (36 - 12) / 16 = 1, so two
  // elements fit.
  const size_t room = view.byteLength - std::min(accessor.byteOffset, view.byteLength);
  Expect(accessor.count > 0 && room >= element && accessor.count - 1 <= (room - element) / stride,
         "an accessor lies outside its buffer view");

  std::vector<float> numbers;
  numbers.reserve(accessor.count * components);
  const unsigned char* first = data.data() + view.byteOffset + accessor.byteOffset;
  for (size_t i = 0; i < accessor.count; ++i) {
    for (int component = 0; component < components; ++component) {
      numbers.push_back(read(first + i * stride + component * width, accessor.normalized));
      Expect(std::isfinite(numbers.back()), "a number is not finite");
    }
  }
  return numbers;
}

// A 4x4 matrix is cut to four components here and then refused by ReadNumbers, whose count must
// match the type exactly.
std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor, Vec4 rest) {
  const int components =
      std::min(tinygltf::GetNumComponentsInType(Item(file.accessors, accessor).type), 4);
  const std::vector<float> numbers = ReadNumbers(file, accessor, components);
  std::vector<Vec4> vectors(numbers.size() / components, rest);
  for (size_t i = 0; i < vectors.size(); ++i) {
    for (int axis = 0; axis < components; ++axis) vectors[i][axis] = numbers[i * components + axis];
  }
  return vectors;
}

}  // namespace engine::gltf
