#include "engine/ui/layout/Layout.h"

#include <ranges>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Sizes travel up the tree and widths down it, and a wrapped text turns one into the other.
constexpr int kMaxPasses = 8;

/// `layouts` has parents before their children.
void Settle(const std::vector<Layout*>& layouts) {
  bool changed = true;
  for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
    changed = false;
    for (Layout* layout : std::views::reverse(layouts)) {
      if (layout->IsRunning()) changed |= layout->Apply();
    }
  }
}

struct RunningLayouts : Tracked {
  RunningLayouts() {
    Scene::Current().On(Phase::Layout).Add({this, [this] { Settle(all); }});
  }

  std::vector<Layout*> all;
};

}  // namespace

void Layout::OnEnable() { Scene::Current().Service<RunningLayouts>().all.push_back(this); }

void Layout::OnDisable() { std::erase(Scene::Current().Service<RunningLayouts>().all, this); }

void RebuildLayout(Node* root) {
  if (root) Settle(root->GetAllInChildren<Layout>());
}

}  // namespace engine
