/*
 * Registers the engine's component types, group by group, and installs the function that builds
 * models for templates. RegisterEngineComponents runs all the groups and has to be called before a
 * template that uses these types or a model is built.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ik/FullBodyIk.h"
#include "engine/painting/DecalPainter.h"
#include "engine/painting/NearbyEmitter.h"
#include "engine/painting/Paintable.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/painting/ScreenEmitter.h"
#include "engine/painting/SwatchRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/publisher/PublisherOverlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiComponents.h"

namespace engine {
namespace {

void RegisterDrawing() {
  RegisterComponents<Camera, MeshRenderer, SkinnedMeshRenderer, BoxCollider, MeshCollider>();
  // The result tells the template whether a model of that name could be loaded. When it could not,
  // nothing is added to the parent.
  Template::SetModelBuilder([](const std::string& name, Node& parent) {
    const auto model = Model::Load(name);
    if (model) model->Instantiate(parent);
    return model != nullptr;
  });
}

void RegisterMotion() { RegisterComponents<Animator, AudioSource, FullBodyIk, ParticleSystem>(); }

void RegisterPainting() {
  RegisterComponents<Paintable, MaterialCloner, PaintableTexture, SwatchRenderer, DecalPainter,
                     ScreenEmitter, NearbyEmitter>();
}

}  // namespace

// A new engine component has to join one of these groups, or templates will not know it. Those of
// the user interface are registered by their own toolkit.
void RegisterEngineComponents() {
  RegisterDrawing();
  RegisterMotion();
  RegisterPainting();
  RegisterUiToolkit();
  RegisterComponents<PublisherOverlay>();
}

}  // namespace engine
