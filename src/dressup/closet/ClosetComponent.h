#pragma once

#include <string>

#include "dressup/closet/ClosetType.h"
#include "engine/scene/Component.h"

/// A wardrobe. Its child "Lock" shows while it is locked, and "Parent" holds what hangs in it.
class ClosetComponent : public engine::Component {
 public:
  /// Shows the lock as it is now, and makes the slots once the wardrobe is open or with `force`.
  void Init(bool force);
  bool IsLock() const;
  /// See ClosetManager::TryUnlockCloset.
  void TryUnlock(engine::Callback<bool> action);
  virtual void ActiveAllItem(bool v);

  void Describe(engine::Fields& fields) override;

  ::ClosetType ClosetType = ::ClosetType::None;
  std::string PriceID;

 protected:
  virtual void CreatPlayerEntityByDataList() {}

 private:
  bool hasSlots = false;
};
