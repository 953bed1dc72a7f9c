#include "Benchmarks.h"
#include "Budgets.h"
#include "PeerStroke.h"
#include "Timing.h"
#include "engine/assets/AssetFolder.h"
#include "engine/painting/DecalPainter.h"
#include "engine/painting/PaintHistory.h"
#include "engine/painting/PaintView.h"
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

constexpr int kSide = 512;
constexpr int kDabsPerStroke = 37;
/// Each side's strokes; the first few of them are not timed. Enough that the medians hold still on
/// a busy machine, where a single stroke of either side can take half as long again.
constexpr int kStrokes = 800;
constexpr int kWarmStrokes = 10;
constexpr Color kColour{0.9f, 0.2f, 0.4f};
constexpr float kOpacity = 1;
/// BrushRound is opaque out to 0.71 of the radius and fades evenly to nothing at 0.98. Of
/// libmypaint's hardnesses this one strays least from that over the dab's area.
constexpr float kPeerHardness = 0.68f;

/// A line across the surface, in texels from its bottom left.
std::vector<Vec2> StrokeCentres() {
  std::vector<Vec2> centres;
  for (int dab = 0; dab < kDabsPerStroke; ++dab) {
    const float along = dab * 7.3f - 130;
    centres.push_back(Vec2(along, along / 3) + kSide / 2.f);
  }
  return centres;
}

TexturePtr Picture(const char* name) {
  TexturePtr texture = FindTexture(name);
  Require(texture != nullptr, name);
  return texture;
}

/// Our painter on a flat surface, where a world unit is a texel, with undo recorded as a player's
/// strokes record it.
class OurStroke {
 public:
  OurStroke(Brush brush, float radius) {
    SetAssetFolder(BakedAssets());
    Node* surface = Node::Create("Surface");
    surface->SetLocalScale({kSide, kSide, 1});
    surface->Add<MeshRenderer>()->mesh = Mesh::Quad();
    surface->Add<Paintable>()->Activate();
    surface->Add<PaintableTexture>()->Replace(Picture("Skirt_0_a_V"));
    surface->Get<PaintableTexture>()->SetMask(Picture("Skirt_0_a_M"));

    painter_ = Node::Create("Brush")->Add<DecalPainter>();
    painter_->radius = radius;
    painter_->color = kColour;
    painter_->opacity = kOpacity;
    painter_->shape = Picture("BrushRound");
    if (brush == Brush::Pattern) {
      painter_->blend = {PaintBlend::Mode::ReplaceCustom, {}, Picture("PatternBretonTex")};
    } else if (brush == Brush::Glitter) {
      painter_->tileTexture = Picture("GlitterGoldDustTex");
      painter_->tileTransform = surface;
    }
    view_.emplace(kNoRotation, LayerMask{});
  }

  /// Every dab, then the end of the step, which keeps only the undo tiles that changed.
  void Draw() {
    PaintHistory& history = PaintHistory::Get();
    bool changed = false;
    for (const Vec2 centre : centres_) {
      changed |= painter_->HandleHit({*view_, centre - kSide / 2.f, &history.OpenStep()});
    }
    if (changed) history.NoteChange();
    history.EndStep();
  }

  /// Takes the last stroke off again, so that every stroke dyes the bare fabric and changes it.
  void Undo() {
    PaintHistory& history = PaintHistory::Get();
    history.UndoAll();
    history.ClearAllStates();
  }

 private:
  Scene scene_;
  DecalPainter* painter_ = nullptr;
  std::optional<PaintView> view_;
  std::vector<Vec2> centres_ = StrokeCentres();
};

double Median(std::vector<double> values) {
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

struct Microseconds {
  double ours = 0;
  double peer = 0;
};

/// A dab's share of the median whole stroke of each. The two take turns at going first, stroke by
/// stroke, so that a change in the machine's load reaches both alike. libmypaint has no pattern or
/// glitter of its own, so its dab is the plain coloured one for every brush.
Microseconds MicrosecondsPerDab(Brush brush, int radius) {
  OurStroke ours(brush, float(radius));
  PeerStroke peer({kSide, kSide},
                  {StrokeCentres(), float(radius), kColour, kOpacity, kPeerHardness});
  std::vector<double> ourSeconds, peerSeconds;
  for (int stroke = 0; stroke < kStrokes; ++stroke) {
    const auto drawOurs = [&] {
      const double seconds = Seconds([&] { ours.Draw(); });
      ours.Undo();
      if (stroke >= kWarmStrokes) ourSeconds.push_back(seconds);
    };
    const auto drawPeer = [&] {
      const double seconds = Seconds([&] { peer.Draw(); });
      if (stroke >= kWarmStrokes) peerSeconds.push_back(seconds);
    };
    if (stroke % 2 == 0) {
      drawOurs();
      drawPeer();
    } else {
      drawPeer();
      drawOurs();
    }
  }
  return {1e6 * Median(ourSeconds) / kDabsPerStroke, 1e6 * Median(peerSeconds) / kDabsPerStroke};
}

}  // namespace

void MeasureDabs(Report& report) {
  for (const int radius : {20, 60}) {
    for (const auto& [brush, name] : {std::pair{Brush::Colour, "colour"},
                                      {Brush::Pattern, "pattern"},
                                      {Brush::Glitter, "glitter"}}) {
      const auto [ours, peer] = MicrosecondsPerDab(brush, radius);
      report.Add(fmt::format("dab of {} texels' radius, {}", radius, name), ours / peer,
                 budget::kDab, fmt::format("{:.1f} µs, libmypaint {:.1f} µs", ours, peer));
    }
  }
}
