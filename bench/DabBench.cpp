#include <benchmark/benchmark.h>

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

/// Dabs along a line over a flat surface, with undo recorded. The arguments are the radius in
/// texels and the budget in microseconds.
void FlatDab(benchmark::State& state, Brush brush) {
  SetAssetFolder(BakedAssets());
  Scene scene;
  Node* surface = Node::Create("Surface");
  surface->SetLocalScale({512, 512, 1});
  surface->Add<MeshRenderer>()->mesh = Mesh::Quad();
  surface->Add<Paintable>()->Activate();
  surface->Add<PaintableTexture>()->Replace(Picture("Skirt_0_a_V"));
  surface->Get<PaintableTexture>()->SetMask(Picture("Skirt_0_a_M"));

  auto* painter = Node::Create("Brush")->Add<DecalPainter>();
  painter->radius = state.range(0);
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
  for (auto _ : state) {
    const float along = dabs++ % 37 * 7.3f - 130;
    benchmark::DoNotOptimize(painter->HandleHit({view, {along, along / 3}, &edits}));
  }
  state.counters["budget_us"] = state.range(1);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Args({20, 9})->Args({60, 60})->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(FlatDab, Colour, Brush::Colour)->Apply(Sizes);
BENCHMARK_CAPTURE(FlatDab, Pattern, Brush::Pattern)->Apply(Sizes);
BENCHMARK_CAPTURE(FlatDab, Glitter, Brush::Glitter)->Apply(Sizes);

}  // namespace
