/*
 * Turns the slider's position into a colour read from the gradient picture and hands both to
 * BuffManager. In the other direction it listens to BuffColorX while enabled, so that the slider
 * follows a position announced elsewhere.
 */
#include "dressup/lace/BuffColor.h"

#include "core/config/GameSetting.h"
#include "core/storage/RoleData.h"
#include "dressup/lace/BuffManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"

void BuffColor::OnCreate() {
  if (!GameSetting::Ins()->BuffColor) return GetNode()->SetActive(false);
  ReadTexture = GetNode()->At<engine::Image>("Slider/Image")->sprite->texture;
  Slider = GetNode()->At<engine::Slider>("Slider");
  Slider->onValueChanged.Add({this, &BuffColor::WChange});
}

void BuffColor::OnEnable() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::BuffColorX, {this, &BuffColor::BuffColorXChange});
}

void BuffColor::OnDisable() {
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::BuffColorX, {this, &BuffColor::BuffColorXChange});
}

void BuffColor::WChange(float v) {
  const engine::Bitmap& gradient = ReadTexture->Pixels();
  // Width less one keeps the last column in range: in a gradient of 256 columns, 1 reads column
  // 255 and 0.5 reads column 127.
  const int x = static_cast<int>((gradient.Width() - 1) * std::clamp(v, 0.f, 1.f));
  SetBuffData(engine::Color::From(gradient.At(x, gradient.Height() / 2)), v);
}

void BuffColor::SetBuffData(engine::Color color, float value) {
  SC::GetC<BuffManager>()->SetBuffColor(color);
  // Stored without an announcement, which would come straight back to BuffColorXChange and set the
  // slider being dragged.
  SC::GetC<BuffManager>()->SetBuffColorX(value, false);
}

void BuffColor::BuffColorXChange(Entity*, const PropValue& value) {
  // Slider is still empty when OnCreate returned early because the setting is off.
  if (Slider && !value.IsNull()) Slider->SetValue(value.As<float>());
}
