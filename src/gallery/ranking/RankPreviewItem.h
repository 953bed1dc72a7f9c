#pragma once

#include "gallery/ranking/RankEntryView.h"

/// A page of the ranking's preview, where a rival can be liked and a design deleted.
class RankPreviewItem : public RankEntryView {
 public:
  void Refresh(int index) override;

 protected:
  void OnCreate() override;

 private:
  void ClickHeart();
  void Delete();
};
