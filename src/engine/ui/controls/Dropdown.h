#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Control.h"

namespace engine {

class Text;

/// Shows one of several options, and all of them in front of everything else after a tap.
class Dropdown : public Control {
 public:
  std::vector<std::string> options;
  Handle<Text> label;
  /// An inactive node, placed where the open list appears. Its child "Item" holds a button and a
  /// text, and perhaps a child "Mark" for the chosen option; each copy is named after its option.
  Handle<Node> list;
  Event<int> onValueChanged;

  /// The index of the chosen option.
  int Value() const { return value_; }
  /// Clamps, and announces a change like a tap unless `notify` is false.
  void SetValue(int index, bool notify = true);

  void Describe(Fields& fields) override;

 protected:
  void Activate() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void AddItem(Node& pattern, int index);
  void Close();

  int value_ = 0;
  /// Holds the open list and catches the taps beside it.
  Handle<Node> overlay_;
};

}  // namespace engine
