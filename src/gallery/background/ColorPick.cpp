/*
 * Lets the player mix a colour and apply it to the photo background. A touch on the hue strip sets
 * currentHue and redraws the square, a touch on the square sets clickPoint, and both recompute the
 * preview from these two and the slider. The preview's colour is what SaveColor stores and Apply
 * sends to MapManager, so a swatch works by writing its colour there first.
 */
#include "gallery/background/ColorPick.h"

#include <algorithm>
#include <array>

#include "core/helpers/CHelper.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "gallery/background/ColorPickClick.h"
#include "gallery/background/MapManager.h"

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Vec2;

namespace {

constexpr size_t kMostSwatches = 7;
// The hue changes only with the height, so a narrow picture is enough.
constexpr engine::IVec2 kStripTexels{10, 200};

/// `colorAt` takes shares of the width from the left and of the height from the top.
void Fill(Image& image, engine::IVec2 size, auto colorAt) {
  engine::Bitmap picture(size.x, size.y);
  for (int row = 0; row < size.y; ++row) {
    for (int x = 0; x < size.x; ++x) {
      // Row 0 is the bottom one: of 200 rows it gets a share of 1 from the top, and row 199 gets
      // 0.005.
      picture.At(x, row) = colorAt(float(x) / size.x, float(size.y - row) / size.y).To32();
    }
  }
  image.sprite = engine::Sprite::Create(engine::Texture::Create(std::move(picture)));
}

Vec2 SizeOf(const Image& area) { return area.GetNode()->GetRect()->Size(); }

/// The finger's place from the area's centre, held inside it.
Vec2 PickedPoint(const Image& area) {
  const Vec2 half = SizeOf(area) / 2.f;
  // A drag may leave the area: in one 200 wide, a place 130 right of the centre counts as 100.
  return glm::clamp(Vec2(area.GetNode()->At<ColorPickClick>(".")->ClickPoint), -half, half);
}

}  // namespace

void ColorPick::Describe(engine::Fields& fields) {
  fields.Add("Saturation", Saturation).Add("Hue", Hue).Add("Paint", Paint);
  fields.Add("Point_Stauration", Point_Stauration).Add("Point_Hue", Point_Hue);
  fields.Add("sWidth", sWidth).Add("sHeight", sHeight);
  fields.Method("OnHueClick", this, &ColorPick::OnHueClick);
  fields.Method("OnStaurationClick", this, &ColorPick::OnStaurationClick);
}

void ColorPick::OnCreate() {
  const Node* panel = GetNode();
  Item = panel->At("Save/Parent/Item");
  // The item is a hidden template from which SaveColor makes the swatches.
  Item->SetActive(false);
  panel->At<engine::Button>("Save/Btn")->onClick.Add({this, &ColorPick::SaveColor});
  panel->At<engine::Button>("Save/ApplyBtn")->onClick.Add({this, &ColorPick::Apply});
  slider = panel->At<engine::Slider>("Slider");
  // The value is set before AChange is added, so this does not call it.
  slider->SetValue(1);
  slider->onValueChanged.Add({this, &ColorPick::AChange});
}

void ColorPick::OnStart() {
  UpdateStauration();
  UpdateHue();
  UpdateColor();
}

Color ColorPick::GetHue(float y) {
  static constexpr std::array<Color, 7> kStops{
      {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}};
  constexpr int kSegments = kStops.size() - 1;
  const float place = std::clamp(y, 0.f, 1.f) * kSegments;
  // At y = 0.25 the place is 1.5, halfway from magenta to blue. At y = 1 it is 6, and without the
  // limit the next stop would lie past the end of the array.
  const int segment = std::min(int(place), kSegments - 1);
  return Mix(kStops[segment], kStops[segment + 1], place - segment);
}

Color ColorPick::GetSaturation(Color color, float x, float y) const {
  // Pure red at x = 1 and y = 0.5 becomes a half-dark red; the slider's opacity replaces whatever
  // the mixing gave.
  return Mix(Mix(Color::White(), color, x), Color::Black(), y).WithAlpha(slider->Value());
}

void ColorPick::UpdateHue() {
  Fill(*Hue, kStripTexels, [](float, float y) { return GetHue(y); });
}

void ColorPick::UpdateStauration() {
  const Color hue = Color::From(currentHue);
  Fill(*Saturation, {sWidth, sHeight}, [&](float x, float y) { return GetSaturation(hue, x, y); });
}

void ColorPick::UpdateColor() {
  const Vec2 share = clickPoint / SizeOf(*Saturation) + 0.5f;
  // In a square of 200 the point (50, -50) has the shares 0.75 and 0.25. Points count upwards but
  // darkness counts downwards, so y turns into 0.75.
  Paint->color = GetSaturation(Color::From(currentHue), share.x, 1 - share.y);
}

void ColorPick::OnStaurationClick() {
  clickPoint = PickedPoint(*Saturation);
  Point_Stauration->SetAnchoredPosition(clickPoint);
  UpdateColor();
}

void ColorPick::OnHueClick() {
  const float y = PickedPoint(*Hue).y;
  Point_Hue->SetAnchoredPosition({0, y});
  // On a strip 200 high, a touch 50 above the centre gives 0.5 - 0.25 = 0.25; the top gives 0 and
  // the bottom 1.
  currentHue = GetHue(0.5f - y / SizeOf(*Hue).y).To32();
  UpdateStauration();
  UpdateColor();
}

void ColorPick::AChange(float v) {
  slider->GetNode()->At<engine::Text>("Text")->text = fmt::format("{:.2f}", v);
  // Only the opacity changes here; UpdateColor would replace a colour taken from a swatch with the
  // last one picked.
  Paint->color.a = v;
}

void ColorPick::SaveColor() {
  Node* swatch = nullptr;
  if (ItemList.size() < kMostSwatches) {
    swatch = CHelper::CreateItem(Item);
    swatch->At<engine::Button>(".")->onClick.Add({this, [this, swatch] {
                                                    // The colour is read at the click, so a reused
                                                    // swatch needs no new listener.
                                                    Paint->color = swatch->Get<Image>()->color;
                                                    Apply();
                                                  }});
  } else {
    swatch = ItemList.front();
    ItemList.pop_front();
    // The oldest swatch moves to the end both here and in ItemList, so the order shown stays the
    // order of age.
    swatch->SetAsLastSibling();
  }
  swatch->At<Image>(".")->color = Paint->color;
  ItemList.push_back(swatch);
}

void ColorPick::Apply() { SC::GetC<MapManager>()->ChangeBGColor(Paint->color); }
