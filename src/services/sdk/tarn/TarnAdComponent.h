#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Sends TarnSetting to the native mediation when it starts, and receives the mediation's messages.
class TarnAdComponent : public engine::Component {
 public:
  /// The native layer calls it by name.
  void ReceiveMessageFunction(const std::string& str);

  void Describe(engine::Fields& fields) override;

 private:
  void OnStart() override;
};
