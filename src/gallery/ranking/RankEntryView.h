#pragma once

#include <memory>

#include "gallery/ranking/RankType.h"
#include "ui/lists/UIListItem.h"

class RankData;

/// What a list cell and a preview page both show of a ranking entry: its picture and hearts, in the
/// world tab its name, place and medal, and for a design's photo the share button. A template may
/// leave out "Name" and "ShareBtn".
class RankEntryView : public UIListItem {
 protected:
  /// False, with the view left as it was, when that tab of the ranking screen has no such entry.
  bool ShowEntry(int index, RankType rankType);

  void OnCreate() override;
  /// Lets go of the picture.
  void OnDisable() override;

  std::shared_ptr<RankData> entry;

 private:
  void ShowPlace(const std::string& place);
  void Share();
};
