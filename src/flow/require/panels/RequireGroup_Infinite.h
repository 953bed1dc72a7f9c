#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "ui/lists/UIList.h"

/// The looks on offer for the garment on the character. Picking one makes it the requirement and
/// ends the step.
class RequireGroup_Infinite : public UIList {
 public:
  /// Draws the offer anew.
  virtual void RefreshItems();
  virtual const std::vector<std::string>& GetIDList() const { return IDList; }
  virtual std::optional<std::string> GetChooseID() const;
  /// For rows without an animator.
  virtual engine::Vec3 GetChooseItemScale() const { return engine::Vec3(1.5f); }
  std::optional<std::string> GetItemIDByIndex(int index) const;
  /// Nothing for the look that is chosen already.
  void ClickUnlockItem(const std::string& id);
  void RefeshAllItemChoose();
  /// The rows that have shown a look.
  const std::vector<engine::Handle<UIListItem>>& GetItemList() const { return mListItem; }
  void MoveTo(int index, int count);

  void OnReposition(engine::Node* object, int dataIndex, int childIndex) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void StepTypeChange();

  std::vector<std::string> IDList;
};
