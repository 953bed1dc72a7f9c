/*
 * Composes a label from a message, a bound value or both, and composes it again when the language
 * or the value changes. OnStart picks the entity, fills the text and registers for the language;
 * ChangeEntity moves the value's binding, and OnDestroy ends both.
 */
#include "ui/widgets/MyText.h"

#include "core/entity/BindPropManager.h"
#include "core/entity/EntityManager.h"
#include "core/language/LanguageManager.h"
#include "core/language/MessageManager.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "engine/scene/Fields.h"

void MyText::Describe(engine::Fields& fields) {
  Text::Describe(fields);
  fields.Add("textID", textID).Add("property", property).Add("defaultValue", defaultValue);
  fields.Add("propType", propType);
}

void MyText::OnStart() {
  if (!SC::GetC<MessageManager>()) return;
  // An entity chosen before the start is kept; otherwise the player's is used.
  if (!entity) ChangeEntity(SC::GetC<RoleData>()->entity);
  Refresh();
  SC::GetC<LanguageManager>()->AddLabel({this, &MyText::Refresh});
}

void MyText::OnDestroy() {
  if (auto* languages = SC::GetC<LanguageManager>()) {
    languages->RemoveLabel({this, &MyText::Refresh});
  }
  Unbind();
}

void MyText::ChangeEntity(Entity* other) {
  if (!other || other == entity) return;
  // Has to come before the assignment, since Unbind takes the entity to release from the same
  // field.
  Unbind();
  entity = other;
  if (property.empty()) return;
  SC::GetC<BindPropManager>()->BindCustomProp(entity, property, {this, &MyText::ValueChange}, true);
}

void MyText::Unbind() {
  if (!entity || property.empty()) return;
  SC::GetC<BindPropManager>()->UnBindCustomProp(entity, property, {this, &MyText::ValueChange});
}

std::string MyText::BoundValue() const {
  const engine::Json absent = defaultValue;
  if (propType == PropType::Forever) {
    return SC::GetC<RoleData>()->GetRoleData(property, absent).dump();
  }
  const engine::Json value = SC::GetC<EntityManager>()->GetCustomProp(entity, property, absent);
  if (IsNoText(value)) return {};
  // A string is taken as it is, because dump would put quotes around it; a number such as 5
  // becomes "5".
  return value.is_string() ? value.get<std::string>() : value.dump();
}

void MyText::Refresh() {
  const MessageManager& messages = *SC::GetC<MessageManager>();
  if (property.empty() || !entity) {
    text = messages.GetMessage(textID);
    engine::LogDebug("{}", text);
  } else {
    // Without a message ID the value stands alone.
    text = textID.empty() ? BoundValue() : messages.GetMessage(textID, {BoundValue()});
  }
}
