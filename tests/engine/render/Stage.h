/*
 * Gives rendering tests an unattended application with a fixed camera, and helpers that place
 * squares and read pixels by world position.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "support/Colours.h"
#include "support/Paths.h"

namespace engine {

// GoogleTest finds this by the namespace of Color32 and uses it in failure messages.
inline void PrintTo(Color32 color, std::ostream* out) { *out << Color::From(color).ToHex(); }

MATCHER_P(IsNear, expected, "") {
  const Vec4 difference = Color::From(arg).ToVec4() - Color::From(expected).ToVec4();
  // Allows each channel, alpha included, to be off by less than 4 steps of 255, which absorbs
  // rounding in blending.
  return glm::all(glm::lessThan(glm::abs(difference), Vec4(4.f / 255)));
}

/// A square screen whose main camera shows the world from -5 to 5, at 20 pixels to the unit.
class Stage : public testing::Test {
 protected:
  static constexpr int kSide = 200;

  Stage() {
    camera->GetNode()->SetTag("MainCamera");
    camera->GetNode()->SetLocalPosition({0, 0, -20});
    camera->orthographicSize = 5;
    camera->clearColor = Color::Black();
  }

  // The point (-2, 0) becomes pixel (60, 100).
  static Vec2 PixelOf(Vec2 world) { return world * 20.f + kSide / 2.f; }
  static Color32 At(const Bitmap& picture, Vec2 world) {
    return picture.At(PixelOf(world).x, PixelOf(world).y);
  }

  template <class T = MeshRenderer>
  static T* AddSquare(Vec3 centre, float side, Color32 color, Blend blend = Blend::Opaque) {
    T* renderer = Node::Create("Square")->Add<T>();
    renderer->GetNode()->SetLocalPosition(centre);
    renderer->GetNode()->SetLocalScale({side, side, 1});
    renderer->mesh = Mesh::Quad();
    // Each square gets a material of its own, so a test can change one without touching the
    // others.
    renderer->materials = {Material::Create(Shader::Unlit, blend)};
    renderer->materials[0]->SetColor(kMainColor, Color::From(color));
    return renderer;
  }

  // Must stay ahead of the application, which takes its path; being destroyed in reverse order,
  // the folder also outlasts it.
  TempFolder data;
  Application application{"Test",
                          {.dataFolder = data.Path(),
                           .assetFolder = BakedAssets(),
                           .screenSize = IVec2(kSide),
                           .unattended = true}};
  Camera* camera = Node::Create("Camera")->Add<Camera>();
};

}  // namespace engine
