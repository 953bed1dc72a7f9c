/*
 * Finds what a ray hits by testing triangles on the CPU. Raycast walks the scene's nodes, asks the
 * running colliders on the wanted layers to intersect the ray, and keeps the nearest answer. Both
 * kinds of collider end in IntersectMesh: a box passes the mesh from Mesh::Box with a matrix made
 * from its centre and size, a mesh collider passes its own mesh.
 */
#include "engine/render/Collider.h"

#include <glm/gtx/intersect.hpp>

#include "engine/render/Mesh.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::optional<RaycastHit> IntersectMesh(const Mesh& mesh, const Mat4& toWorld, const Ray& ray,
                                        Node* node) {
  // A cheap rejection before any vertex is transformed.
  if (!mesh.bounds.Transformed(toWorld).Entry(ray)) return std::nullopt;
  // In world space, since a flat box has no inverse.
  std::vector<Vec3> points;
  points.reserve(mesh.vertices.size());
  for (const MeshVertex& vertex : mesh.vertices) {
    points.push_back(MultiplyPoint(toWorld, vertex.position));
  }

  std::optional<RaycastHit> nearest;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    Vec2 share;
    float distance = 0;
    const bool meets = glm::intersectRayTriangle(ray.origin, ray.direction, points[a], points[b],
                                                 points[c], share, distance);
    if (!meets || distance < 0 || (nearest && nearest->distance <= distance)) continue;
    const Vec3 normal = glm::normalize(glm::cross(points[b] - points[a], points[c] - points[a]));
    // `share` holds the weights of b and c, and a gets the rest: shares of 0.25 and 0.5 leave it
    // 0.25.
    const Vec2 uv = mesh.vertices[a].uv * (1 - share.x - share.y) + mesh.vertices[b].uv * share.x +
                    mesh.vertices[c].uv * share.y;
    // `faceforward` flips the normal if it points along the ray, so the winding of the triangle
    // does not matter.
    nearest = {node, distance, ray.At(distance), glm::faceforward(normal, ray.direction, normal),
               uv};
  }
  return nearest;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
  std::optional<RaycastHit> nearest;
  for (const Node* node : Scene::Current().Nodes()) {
    if (!layers.Has(node->Layer())) continue;
    for (const Collider* collider : node->GetAll<Collider>()) {
      const auto hit = collider->IsRunning() ? collider->Intersect(ray) : std::nullopt;
      // A hit at exactly `maxDistance` still counts, and of two equally distant colliders the
      // later one wins.
      if (hit && hit->distance <= (nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
  }
  return nearest;
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray) const {
  const Mat4 toWorld = GetNode()->WorldMatrix() * Compose(centre, kNoRotation, size);
  return IntersectMesh(*Mesh::Box(), toWorld, ray, GetNode());
}

void BoxCollider::Describe(Fields& fields) { fields.Add("Center", centre).Add("Size", size); }

std::optional<RaycastHit> MeshCollider::Intersect(const Ray& ray) const {
  return mesh ? IntersectMesh(*mesh, GetNode()->WorldMatrix(), ray, GetNode()) : std::nullopt;
}

void MeshCollider::Describe(Fields& fields) { fields.Add("Mesh", mesh); }

}  // namespace engine
