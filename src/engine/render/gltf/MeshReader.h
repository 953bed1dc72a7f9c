#pragma once

#include "engine/render/Resources.h"
#include "engine/render/gltf/Accessors.h"

namespace engine::gltf {

/// `mesh` must have one primitive, of triangles. `skin` may be null. Throws ModelError.
MeshPtr ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh,
                 const tinygltf::Skin* skin);

}  // namespace engine::gltf
