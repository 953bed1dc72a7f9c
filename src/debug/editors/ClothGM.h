#pragma once

#include <vector>

#include "engine/render/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// Shows a preview for each mesh of the current design; a tap on one switches painting on that mesh
/// on or off.
class ClothGM : public engine::Component {
 public:
  struct IData {
    /// Does nothing without both nodes.
    void Choosed(bool choose);

    /// The preview, and the mesh's node if the piece has one for that material.
    engine::Handle<engine::Node> ViewItem, EntityItem;
    bool Choose = false;
  };

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FollowDesign();
  /// The wait lets the new design's pieces arrive.
  void ScheduleRebuild();
  void Rebuild();
  void AddPreview(engine::Node* mesh, const engine::TexturePtr& texture);
  void ShowNormalFront(float value);

  engine::Handle<engine::Node> Item;
  engine::Handle<engine::Text> NormalFrontText;
  std::vector<IData> List;
};
