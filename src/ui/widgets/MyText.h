#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "engine/ui/text/Text.h"

struct Entity;

/// Where a bound value is kept: on the entity, or among the player's saved values.
enum class PropType { Temporary, Forever };
BOOST_DESCRIBE_ENUM(PropType, Temporary, Forever)

/// Shows a message, a bound value, or the message with the value in its first placeholder, and
/// follows the language and the value. From its start on it overwrites `text`, so a text that code
/// sets belongs in a plain `engine::Text`.
class MyText : public engine::Text {
 public:
  std::string textID;
  /// The name of the bound value; empty for a plain message.
  std::string property;
  /// Shown while the bound value is absent.
  std::string defaultValue;
  PropType propType = PropType::Temporary;

  void Refresh();
  /// Binds to that entity's value instead of the player's; nothing for null.
  void ChangeEntity(Entity* other);

  void Describe(engine::Fields& fields) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ValueChange() { Refresh(); }
  std::string BoundValue() const;
  void Unbind();

  Entity* entity = nullptr;
};
