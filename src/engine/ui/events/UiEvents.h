#pragma once

#include "engine/ui/events/Handlers.h"

namespace engine {

enum class UiEvent { PointerDown, PointerUp, Click, Submit, BeginDrag, Drag, EndDrag };

/// Calls the running handlers on `node` itself; nothing for null.
void SendUiEvent(Node* node, UiEvent kind, const PointerEvent& event);

/// The node that takes the presses that hit `hit`: that one or the nearest above it; or null.
Node* PressTargetOf(Node* hit);
/// Likewise for a drag that starts off in `direction`.
Node* DragTargetOf(Node* hit, Vec2 direction);

/// Tells the drag handlers from the hit node upwards that a finger came down.
void AnnounceTouch(const PointerEvent& event);

}  // namespace engine
