#pragma once

#include <vector>

#include "core/types/ClothSubType.h"
#include "engine/painting/Paintable.h"
#include "engine/render/Resources.h"

namespace engine {
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine
struct Entity;

/// A garment piece. Its renderers are the children of its first child, the main part, and perhaps
/// of a child "Other"; it also carries a skeleton "Bip001" of its own.
class ClothComponent : public engine::Component {
 public:
  void Init(Entity* entity);

  /// The main part, its children, and the child "Other" or null.
  engine::Node* Parent() const;
  std::vector<engine::Node*> ClothSplitItemList() const;
  engine::Node* OtherParent() const;

  /// Gives every renderer of the main part a material of its own, and with the setting PaintOnModel
  /// makes it paintable. Only the first call does anything; creation makes one.
  void SetUpForPainting();
  void Awake3D() { AddPaint(); }
  void AddPaint();
  void Awake2D();
  void RemovePaintComponent();
  void CloneMaterial(engine::Node* item);
  /// Takes back its own materials from the flat surfaces that it has come to share.
  void ResetMaterial();
  /// The painting of the flat surface whose material `renderer` still shares from an earlier paint
  /// step; null while it shows its own material.
  engine::TexturePtr PaintingOf(const engine::Renderer& renderer) const;

  /// Binds the piece to the skeleton below `playerNode`, or places it by the developers'
  /// placements while ClothManager's switch "Bones" is off.
  void RefeshBonesAndCollider(engine::Node* playerNode, ClothSubType type);
  /// Binds it to its own skeleton.
  void ResetBones();
  /// Applies the developers' placements to the current garment's piece of that type.
  static void SetTransform(ClothSubType clothType);
  /// The skeleton within `item`, root first; empty when there is none.
  static std::vector<engine::Node*> GetNewBones(engine::Node* item);
  /// Gives the node's mesh collider, if it has one, the present shape of `r` or of its own mesh.
  static void RefershCollider(engine::Node* item, engine::SkinnedMeshRenderer* r = nullptr);
  void AddMeshCollider();

  // For authoring: fill `MaterialList`, and hand it out to the renderers of the main part.
  void Init(const engine::MaterialPtr& basematerial);
  void ApplyMaterial();

  void Describe(engine::Fields& fields) override;

  std::vector<engine::MaterialPtr> MaterialList;
  /// For painting on the model.
  int TextureHeight = 512;
  int TextureWidth = 512;
  int MaterialClonerIndex = 0;
  engine::PaintActivation ActivationType = engine::PaintActivation::Manually;
  /// The closet's entity for this piece.
  Entity* ClothEntity = nullptr;

 protected:
  void OnCreate() override { SetUpForPainting(); }

 private:
  void BindTo(engine::Node* skeletonRoot);

  bool IsAwake = false;
  /// Its own materials when painting flat, in the order of the main part's children.
  std::vector<engine::MaterialPtr> OldMaterialList;
};
