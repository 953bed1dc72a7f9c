/*
 * Matches the bubble on the start screen to the client who is waiting. A change of the requirement
 * leads to RequireChange, which shows one child by the name of the client's type. The two free
 * functions hold the lookup and the talk line, so that other screens can show the same client.
 */
#include "flow/screens/home/ClientBubble.h"

#include "core/helpers/NodeHelper.h"
#include "core/storage/RoleData.h"
#include "dressup/character/PlayerManager.h"
#include "flow/require/RequireManager.h"
#include "ui/widgets/MyText.h"

RequireType WaitingClientType() {
  const RequireData* active = SC::GetC<RequireManager>()->GetRequireData();
  return active ? active->ClientType : RequireType::Random;
}

void ShowClientTalk(MyText& label, ClientTalkType type) {
  // One call fills both fields: the line comes back as the result, and its ID is written into the
  // label through the pointer.
  label.text = SC::GetC<PlayerManager>()->GetClientTalk(type, &label.textID);
}

void ClientBubble::OnEnable() {
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::RequireChange, {this, &ClientBubble::RequireChange},
                             true);
}

void ClientBubble::OnDisable() {
  // Key and callback repeat those of OnEnable; the two calls must stay a pair.
  SC::GetC<RoleData>()->UnBind(StoreKeyLocal::RequireChange, {this, &ClientBubble::RequireChange});
}

void ClientBubble::RequireChange() {
  const RequireType type = WaitingClientType();
  engine::Node* kinds = GetNode()->At("Kind");
  // The enum's name is the child's name, so renaming a RequireType member means renaming the node
  // too.
  NodeHelper::HideChildrenButOne(kinds, engine::EnumName(type));
  if (type == RequireType::Nothing) {
    ShowClientTalk(*kinds->At<MyText>("Nothing/Text"), ClientTalkType::Require);
  }
}
