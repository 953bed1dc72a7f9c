/*
 * Reuses hidden nodes as list rows, finds or creates nodes and components, changes materials and
 * times particles. To refill a list, call HideItem on its template and then CreateItem once for
 * each row. Hiding a row is what frees it, and activating it keeps the next call from taking it
 * again. No separate record of free rows is kept; the inactive siblings are the store.
 */
#include "core/helpers/NodeHelper.h"

#include "core/pools/GameElementManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

using engine::Node;
using engine::ParticleSystem;

namespace {

/// The node itself is one of them.
std::vector<Node*> Siblings(const Node* node) {
  return node->Parent() ? node->Parent()->Children() : engine::Scene::Current().TopLevel();
}

float Span(const engine::EmitterSettings& settings) {
  // The longer bound counts, since a particle may live that long.
  const float lifetime = std::max(settings.Lifetime.x, settings.Lifetime.y);
  return settings.StartDelay +
         (settings.Rate > 0 ? std::max(settings.Duration, lifetime) : lifetime);
}

}  // namespace

Node* NodeHelper::CreateItem(Node* node, bool sameName) {
  Node* item = FindFreeItem(node, sameName);
  if (!item) item = node->Clone(node->Parent());
  // A reused row still has the scale and position of its last use, so both are reset, and this
  // happens before the row is activated.
  item->SetLocalScale(engine::Vec3(1));
  item->SetLocalPosition(engine::Vec3(0));
  item->SetActive(true);
  return item;
}

Node* NodeHelper::FindFreeItem(Node* node, bool sameName) {
  for (Node* sibling : Siblings(node)) {
    // The template is passed over even while it is hidden; otherwise it would be handed out as a
    // row and filled with that row's data.
    if (sibling == node || sibling->IsActive()) continue;
    if (!sameName || sibling->Name() == node->Name()) return sibling;
  }
  return nullptr;
}

void NodeHelper::HideItem(Node* node, bool hideSelf) {
  if (!node) return;
  for (Node* sibling : Siblings(node)) {
    // With `hideSelf` false the template keeps its present state.
    if (hideSelf || sibling != node) sibling->SetActive(false);
  }
}

void NodeHelper::ShowItem(Node* node) {
  if (!node) return;
  for (Node* sibling : Siblings(node)) sibling->SetActive(true);
}

// SetVisible accepts null, which covers a path that leads nowhere; `node` itself must not be null.
void NodeHelper::HideNode(std::string_view str, Node* node) { SetVisible(node->Find(str), false); }

void NodeHelper::HideChildrenButOne(Node* parent, std::string_view name) {
  // Several children of that name are all shown, and without a match every child is hidden.
  for (Node* child : parent->Children()) child->SetActive(child->Name() == name);
}

void NodeHelper::SetVisible(Node* obj, bool show) {
  if (obj) obj->SetActive(show);
}

Node* NodeHelper::GetOrCreateObj(const std::string& name) {
  // Only active nodes are found, so a hidden node of this name does not stop a second one from
  // being created.
  Node* found = engine::Scene::Current().Find(name);
  return found ? found : Node::Create(name);
}

Node* NodeHelper::GetOrCreateChild(Node* parent, const std::string& name) {
  Node* found = parent->Find(name);
  return found ? found : Node::Create(name, parent);
}

engine::Component* NodeHelper::GetOrAddComponent(Node* node, std::string_view scriptName) {
  if (engine::Component* present = node->Get(scriptName)) return present;
  const auto factory = engine::FindComponentFactory(scriptName);
  return factory ? node->Add(factory) : nullptr;
}

void NodeHelper::HideItemByPool(Node* node) {
  if (!node) return;
  for (Node* child : node->Children()) SC::GetC<GameElementManager>()->ThrowObjectIntoPool(child);
}

void NodeHelper::ThrowIntoPool(const std::vector<Node*>& list) {
  for (Node* object : list) SC::GetC<GameElementManager>()->ThrowIntoPool(object);
}

engine::SpritePtr NodeHelper::Texture2DToSprite(engine::TexturePtr texture) {
  return engine::Sprite::Create(std::move(texture));
}

engine::MaterialPtr NodeHelper::AddMaterial(engine::Renderer* renderer, engine::Shader shader,
                                            int materialIndex) {
  if (!renderer) return nullptr;
  auto& materials = renderer->materials;
  // This comes before the iterator is formed, because an iterator beyond the end is undefined.
  // With 2 materials, index 1 inserts between them, while 2, 0 and -1 all append.
  engine::Require(materialIndex <= std::ssize(materials), "a material's index is past the end");
  const auto place = materialIndex > 0 ? materials.begin() + materialIndex : materials.end();
  return *materials.insert(place, engine::Material::Create(shader));
}

engine::MaterialPtr NodeHelper::ReplaceMaterial(engine::Renderer* renderer, engine::Shader shader,
                                                int materialIndex) {
  if (!renderer || materialIndex < 0 || materialIndex >= std::ssize(renderer->materials)) {
    return nullptr;
  }
  return renderer->materials[materialIndex] = engine::Material::Create(shader);
}

float NodeHelper::AllParticleSystemLength(Node* obj) {
  const auto* own = obj->Get<ParticleSystem>();
  // A looping system makes ParticleSystemLength return -1, so the maximum falls back on the node's
  // own span: 2 seconds with a looping child gives 2. A node without an emitting system of its own
  // contributes 0.
  return std::max(own && own->Emission ? Span(own->Settings) : 0, ParticleSystemLength(obj));
}

float NodeHelper::ParticleSystemLength(Node* obj) {
  float longest = 0;
  for (const ParticleSystem* system : obj->GetAllInChildren<ParticleSystem>()) {
    // This test comes before the one for looping, so a looping system with its emission off does
    // not cause -1.
    if (!system->Emission) continue;
    if (system->Settings.Loop) return -1;
    longest = std::max(longest, Span(system->Settings));
  }
  return longest;
}

void NodeHelper::PlayParticleSystem(Node* obj) {
  for (ParticleSystem* system : obj->GetAllInChildren<ParticleSystem>()) system->Play();
}
