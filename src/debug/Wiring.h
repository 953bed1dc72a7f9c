#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

/// Listens to the button at `path` below `root`, which must exist.
inline void WhenClicked(const engine::Node* root, std::string_view path,
                        engine::Callback<> listener) {
  root->At<engine::Button>(path)->onClick.Add(std::move(listener));
}

/// The same for a toggle, which it answers with.
inline engine::Toggle* WhenSwitched(const engine::Node* root, std::string_view path,
                                    engine::Callback<bool> listener) {
  auto* toggle = root->At<engine::Toggle>(path);
  toggle->onValueChanged.Add(std::move(listener));
  return toggle;
}
