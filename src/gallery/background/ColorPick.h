#pragma once

#include <deque>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
}  // namespace engine

/// The panel that tints the photo background: a hue strip, a square of saturation and brightness,
/// an opacity slider and up to seven swatches. The strip and the square each carry a ColorPickClick
/// whose event the template binds to OnHueClick or OnStaurationClick.
class ColorPick : public engine::Component {
 public:
  /// From red at 0 through magenta, blue, cyan, green and yellow to red at 1.
  static engine::Color GetHue(float y);
  /// White at x = 0 and the hue at 1, darkening to black at y = 1; with the slider's opacity.
  engine::Color GetSaturation(engine::Color color, float x, float y) const;

  void OnHueClick();
  void OnStaurationClick();
  void UpdateColor();
  /// Keeps the current colour as a swatch, in place of the oldest when there is no room.
  void SaveColor();
  void Apply();

  void Describe(engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void UpdateHue();
  void UpdateStauration();
  void AChange(float v);

  engine::Handle<engine::Image> Saturation;
  engine::Handle<engine::Image> Hue;
  /// The preview, whose colour is the current one.
  engine::Handle<engine::Image> Paint;
  engine::Handle<engine::RectTransform> Point_Stauration;
  engine::Handle<engine::RectTransform> Point_Hue;
  /// The square's picture, in texels.
  int sWidth = 200;
  int sHeight = 200;

  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Node> Item;
  /// Oldest first.
  std::deque<engine::Handle<engine::Node>> ItemList;
  engine::Color32 currentHue{255, 0, 0, 255};
  /// From the square's centre.
  engine::Vec2 clickPoint{0};
};
