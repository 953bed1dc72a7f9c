#pragma once

#include "engine/scene/Component.h"

/// Reports its node in every frame, once the node has been posed.
class TPlayerComponent : public engine::Component {
 public:
  void SetCallback(engine::Callback<engine::Node*> callback) {
    UpdateTitleAction = std::move(callback);
  }

 protected:
  void LateUpdate() override { UpdateTitleAction(GetNode()); }

 private:
  engine::Callback<engine::Node*> UpdateTitleAction;
};
