/*
 * Drives the spotlight's circle through two material parameters, centre and radius. SetTarget
 * stores the control, ToTarget opens the circle wide and shows the mask, and Update shrinks it
 * frame by frame until it settles. Touches come back from the EventPermeate on the same node,
 * whose target Aim keeps equal to the lit control.
 */
#include "ui/guide/GuideMask.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "ui/guide/EventPermeate.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr char kCentre[] = "_Center";
constexpr char kRadius[] = "_Silder";
constexpr float kSmoothingTime = 0.3f;
constexpr float kSettledGap = 0.05f;
constexpr float kHideDelay = 0.2f;

/// One step of a critically damped spring that pulls `gap` to zero.
void Damp(float& gap, float& velocity, float seconds) {
  const float stiffness = 2 / kSmoothingTime;
  const float drift = (velocity + stiffness * gap) * seconds;
  const float decay = std::exp(-stiffness * seconds);
  // The exact solution for the time step, so long frames stay stable. From rest, a gap of 1 after
  // 0.3 seconds has a drift of 2 and a decay of about 0.135, which leaves about 0.41.
  gap = (gap + drift) * decay;
  velocity = (velocity - stiffness * drift) * decay;
}

}  // namespace

void GuideMask::Describe(engine::Fields& fields) { fields.Add("target", target); }

void GuideMask::OnCreate() {
  auto* shade = GetNode()->GetInChildren<engine::Image>(engine::Search::All);
  engine::Require(shade && shade->material, GetNode()->Path() + " has no spotlight image");
  // A copy of its own, so that moving this circle does not change other users of the material.
  material = shade->material = shade->material->Clone();
  GetNode()->At<EventPermeate>(".")->ClickAction = {this, &GuideMask::OnTargetTouched};
  ActiveNode = GetNode()->Child(0);
  ActiveNode->SetActive(false);
}

void GuideMask::SetTarget(engine::Image* image) {
  if (!image) return;
  target = image;
  // Before OnCreate there is no material to set; the target is kept and ToTarget aims later.
  if (ActiveNode) Aim();
}

void GuideMask::Aim() {
  const engine::Node* canvas = engine::Canvas::Of(*GetNode())->GetNode();
  const engine::Rect area = target->GetNode()->GetRect()->WorldRect();
  const Vec2 low = canvas->ToLocal(Vec3(area.min, 0));
  const Vec2 high = canvas->ToLocal(Vec3(area.Max(), 0));
  // Half the diagonal, so the circle passes through the corners: a control of 60 by 80 gets a
  // radius of 50.
  radius = glm::distance(low, high) / 2;
  material->SetVector(kCentre, engine::Vec4((low + high) / 2.f, 0, 0));
  GetNode()->At<EventPermeate>(".")->target = target->GetNode();
}

void GuideMask::ToTarget() {
  if (!target || change || !ActiveNode) return;
  Aim();
  tempSliderV = glm::length(engine::Canvas::Of(*GetNode())->Size()) / 2;
  yVelocity = 0;
  change = true;
  // Set before the mask is shown, so it does not appear with the last circle.
  material->SetFloat(kRadius, tempSliderV);
  ActiveNode->SetActive(true);
}

void GuideMask::Update() {
  if (!change) return;
  // The target may still be easing into its place.
  if (target) Aim();
  // Measured against the radius of this frame, so the circle follows a control that changes size.
  float gap = tempSliderV - radius;
  Damp(gap, yVelocity, engine::Scene::Current().DeltaTime());
  change = std::abs(gap) > kSettledGap;
  tempSliderV = radius + gap;
  material->SetFloat(kRadius, tempSliderV);
}

void GuideMask::OnTargetTouched() {
  clickAction();
  // The delay leaves the mask up while the remaining events of the same tap arrive.
  CallAfter(kHideDelay, [this] { ActiveNode->SetActive(false); });
}
