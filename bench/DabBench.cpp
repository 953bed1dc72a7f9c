#include "Benchmarks.h"
#include "Budgets.h"
#include "Timing.h"
#include "engine/assets/AssetFolder.h"
#include "engine/painting/DecalPainter.h"
#include "engine/painting/PaintEdits.h"
#include "engine/painting/Paintable.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/render/Images.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/Paths.h"

namespace {

using namespace engine;

enum class Brush { Colour, Pattern, Glitter };

TexturePtr Picture(const char* name) {
  TexturePtr texture = FindTexture(name);
  Require(texture != nullptr, name);
  return texture;
}

/// Dabs along a line over a flat surface, with undo recorded. The radius is in texels.
double MicrosecondsPerDab(Brush brush, int radius) {
  SetAssetFolder(BakedAssets());
  Scene scene;
  Node* surface = Node::Create("Surface");
  surface->SetLocalScale({512, 512, 1});
  surface->Add<MeshRenderer>()->mesh = Mesh::Quad();
  surface->Add<Paintable>()->Activate();
  surface->Add<PaintableTexture>()->Replace(Picture("Skirt_0_a_V"));
  surface->Get<PaintableTexture>()->SetMask(Picture("Skirt_0_a_M"));

  auto* painter = Node::Create("Brush")->Add<DecalPainter>();
  painter->radius = radius;
  painter->color = {0.9f, 0.2f, 0.4f};
  painter->shape = Picture("BrushRound");
  if (brush == Brush::Pattern) {
    painter->blend = {PaintBlend::Mode::ReplaceCustom, {}, Picture("PatternBretonTex")};
  } else if (brush == Brush::Glitter) {
    painter->tileTexture = Picture("GlitterGoldDustTex");
    painter->tileTransform = surface;
  }

  const PaintView view(kNoRotation, {});
  PaintEdits edits;
  painter->HandleHit({view, {0, 0}, &edits});
  int dabs = 0;
  return 1e6 * SecondsPerCall([&] {
           const float along = dabs++ % 37 * 7.3f - 130;
           painter->HandleHit({view, {along, along / 3}, &edits});
         });
}

}  // namespace

void MeasureDabs(Report& report) {
  for (const auto& [radius, limit] : {std::pair{20, budget::kSmallDab}, {60, budget::kLargeDab}}) {
    for (const auto& [brush, name] : {std::pair{Brush::Colour, "colour"},
                                      {Brush::Pattern, "pattern"},
                                      {Brush::Glitter, "glitter"}}) {
      report.Add(fmt::format("dab of {} texels' radius, {}", radius, name),
                 MicrosecondsPerDab(brush, radius), limit);
    }
  }
}
