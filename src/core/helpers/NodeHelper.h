#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Resources.h"
#include "engine/scene/Node.h"

namespace engine {
class Renderer;
enum class Shader;
}  // namespace engine

/// Scene objects, their materials and their particles; a part of CHelper.
class NodeHelper {
 public:
  /// A row beside the hidden template `node`: its first inactive sibling (with `sameName`, only one
  /// named as it is) or else a new copy; active, at local position zero and scale one.
  static engine::Node* CreateItem(engine::Node* node, bool sameName = false);
  static engine::Node* FindFreeItem(engine::Node* node, bool sameName);
  /// Hides the template's siblings for reuse. Null does nothing, here and in the next.
  static void HideItem(engine::Node* node, bool hideSelf = true);
  static void ShowItem(engine::Node* node);
  /// Hides what lies at the path `str` below `node`, if anything.
  static void HideNode(std::string_view str, engine::Node* node);
  static void HideChildrenButOne(engine::Node* parent, std::string_view name);
  static void SetVisible(engine::Node* obj, bool show);

  /// The scene's active node of that name, or a new one at the top level.
  static engine::Node* GetOrCreateObj(const std::string& name);
  /// The child of that name, or a new one at the parent's origin.
  static engine::Node* GetOrCreateChild(engine::Node* parent, const std::string& name);
  /// Null when no component has that class name.
  static engine::Component* GetOrAddComponent(engine::Node* node, std::string_view scriptName);
  template <class T>
  static T* GetOrAddComponent(engine::Node* node) {
    return node->GetOrAdd<T>();
  }
  /// Hands every child to the pool of nodes.
  static void HideItemByPool(engine::Node* node);
  static void ThrowIntoPool(const std::vector<engine::Node*>& list);

  static engine::SpritePtr Texture2DToSprite(engine::TexturePtr texture);
  /// Inserts a new material; an index of 0 or less appends it. Null for a null renderer.
  static engine::MaterialPtr AddMaterial(engine::Renderer* renderer, engine::Shader shader,
                                         int materialIndex);
  /// Null, and no change, for a null renderer or an index out of range.
  static engine::MaterialPtr ReplaceMaterial(engine::Renderer* renderer, engine::Shader shader,
                                             int materialIndex);

  /// Seconds until the particles of the subtree have died. When any loops, only those of `obj`
  /// itself count.
  static float AllParticleSystemLength(engine::Node* obj);
  /// The same, but -1 when any loops.
  static float ParticleSystemLength(engine::Node* obj);
  static void PlayAllParticleSystem(engine::Node* obj) { PlayParticleSystem(obj); }
  static void PlayParticleSystem(engine::Node* obj);
};
