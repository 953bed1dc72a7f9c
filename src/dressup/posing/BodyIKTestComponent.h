#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// The posing panel's operations on poses, and the look of the control cubes.
class BodyIKTestComponent : public engine::Component {
 public:
  /// The one created last.
  static inline engine::Handle<BodyIKTestComponent> instance;

  void Describe(engine::Fields& fields) override;

  void AddCube(engine::Node* obj);
  /// Takes the colliders off the cubes, and shows or hides them as `bShow` says.
  void PrepareCubes();
  void ShowCube() { Cover(smaterial()); }
  void HideCube() { Cover(hmaterial()); }

  void StorePoseIndex1();
  void StorePoseIndex2();
  /// Jumps to pose 1 and moves to pose 2; nothing unless both are stored.
  void PlayPose();
  /// Jumps to pose 1, if it is stored.
  void RestorePose();
  /// Opens the card that explains the tool.
  void ShowBodyIKGUI();

  engine::MaterialPtr smaterial();
  engine::MaterialPtr hmaterial();
  /// `material` when it has that shader, else a new one; null without a shader.
  static engine::MaterialPtr CheckShaderAndCreateMaterial(std::optional<engine::Shader> shader,
                                                          engine::MaterialPtr material);

  bool bShow = false;
  std::optional<engine::Shader> showShader;
  std::optional<engine::Shader> hideShader;

 protected:
  void OnCreate() override { instance = this; }
  void OnStart() override { PrepareCubes(); }

 private:
  void Cover(const engine::MaterialPtr& material);

  std::vector<engine::Handle<engine::Node>> mObjects;
  engine::MaterialPtr showMaterial;
  engine::MaterialPtr hideMaterial;
};
