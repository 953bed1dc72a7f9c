/*
 * Turns the mesh into vertices that each carry the material's colour and queues them with its
 * texture under the node's matrix; without a mesh or material it draws nothing.
 */
#include "engine/painting/SwatchRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace engine {

void SwatchRenderer::Draw(DrawList& list) {
  const MaterialPtr material = SharedMaterial();
  if (!mesh || !material) return;
  const Color32 color = material->GetColor().To32();
  std::vector<Vertex> vertices;
  for (const MeshVertex& vertex : mesh->vertices) {
    vertices.push_back({vertex.position, vertex.uv, color});
  }
  list.AddTriangles(vertices, mesh->indices, {material->GetTexture()}, GetNode()->WorldMatrix());
}

}  // namespace engine
