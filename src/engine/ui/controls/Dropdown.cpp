/*
 * Opens a list of options over the whole canvas and keeps the chosen index. Activate creates an
 * overlay with a button that closes it, then puts a copy of `list` on it with one item per option.
 * Tapping an item closes the overlay and then sets the value. `overlay_` is non-null exactly while
 * Activate's list is up, which stops a second one from opening.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Text.h"

namespace engine {
namespace {

void KeepInside(Node& node, const Rect& world) {
  const Rect own = node.GetRect()->WorldRect();
  // A right edge at 12 against a limit of 10 shifts the node by -2. A node that fits inside needs
  // at most one of the two terms per axis.
  const Vec2 shift = glm::max(world.min - own.min, 0.f) + glm::min(world.Max() - own.Max(), 0.f);
  node.SetPosition(node.Position() + Vec3(shift, 0));
}

}  // namespace

void Dropdown::SetValue(int index, bool notify) {
  // With no options the upper limit is -1, and the outer max makes the index 0.
  index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (index == value_) return;
  // Stored before the event, so listeners already read the new value.
  value_ = index;
  if (notify) onValueChanged(index);
}

void Dropdown::Activate() {
  const Canvas* canvas = Canvas::Of(*GetNode());
  if (!list || !canvas || overlay_) return;
  overlay_ = Node::Create("DropdownOverlay", canvas->GetNode());
  overlay_->AddRect()->SetAnchors({0, 0}, {1, 1});
  overlay_->Add<TouchArea>();
  Button* outside = overlay_->Add<Button>();
  // The open list hangs below this button, so any squash would shrink the list too.
  outside->squash = 1;
  outside->onClick.Add({this, &Dropdown::Close});

  Node* open = list->Clone(list->Parent());
  Node* pattern = open->At("Item");
  // The pattern stays hidden in the open list; AddItem switches on each copy.
  pattern->SetActive(false);
  for (int i = 0; i < static_cast<int>(options.size()); ++i) AddItem(*pattern, i);

  // Under the overlay, stretched anchors would give the list another size.
  const Vec3 position = open->Position();
  RectTransform* rect = open->AddRect();
  rect->SetLayout({.pivot = rect->Pivot(), .sizeDelta = rect->Size()});
  open->SetParent(overlay_);
  open->SetPosition(position);
  open->SetActive(true);
  // The layout has to settle the list's size before KeepInside can measure it.
  RebuildLayout(open);
  KeepInside(*open, overlay_->GetRect()->WorldRect());
}

void Dropdown::AddItem(Node& pattern, int index) {
  Node* item = pattern.Clone(pattern.Parent());
  item->SetName(options[index]);
  item->SetActive(true);
  if (Text* text = item->GetInChildren<Text>(Search::All)) text->text = options[index];
  if (Node* mark = item->Find("Mark")) mark->SetActive(index == value_);
  // Closing first means that listeners of the change find the list gone.
  item->At<Button>(".")->onClick.Add({this, [this, index] {
                                        Close();
                                        SetValue(index);
                                      }});
}

void Dropdown::Close() {
  // The handle is cleared first, so closing again does nothing.
  if (Node* overlay = std::exchange(overlay_, nullptr)) overlay->Destroy();
}

void Dropdown::LateUpdate() {
  // The cast turns a negative index into a huge one, so a single comparison covers both ends.
  if (label) label->text = static_cast<size_t>(value_) < options.size() ? options[value_] : "";
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  // The overlay hangs under the canvas, not under this node, so it has to be removed explicitly.
  Close();
}

void Dropdown::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Add("Options", options).Add("Value", value_).Add("Label", label).Add("List", list);
  fields.Add("OnValueChanged", onValueChanged);
}

}  // namespace engine
