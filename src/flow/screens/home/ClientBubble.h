#pragma once

#include "core/types/ClientTalkType.h"
#include "core/types/RequireType.h"
#include "engine/scene/Component.h"

class MyText;

/// The kind of the active requirement's client; Random when there is none.
RequireType WaitingClientType();
/// Puts a random line on the label, which keeps that line through a change of language.
void ShowClientTalk(MyText& label, ClientTalkType type);

/// What the client says on the start screen. It shows the child of "Kind" that is named after the
/// RequireType, and no items: those are drawn only when the mode is known.
class ClientBubble : public engine::Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void RequireChange();
};
