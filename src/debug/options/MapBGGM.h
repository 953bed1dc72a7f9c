#pragma once

#include <optional>

#include "debug/ChoiceGroup.h"
#include "engine/render/Material.h"

/// Picks a picture that the stage shows in place of every background the game asks for. Each choice
/// stands for the texture of its raw image.
class MapBGGM : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// For the stage background's material; without one that keeps its own.
  std::optional<engine::Shader> shader;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Apply();
  /// The picture stays until the game next changes it.
  static void Reset();

  ChoiceGroup Backgrounds;
};
