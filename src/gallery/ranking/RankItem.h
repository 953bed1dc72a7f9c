#pragma once

#include "gallery/ranking/RankEntryView.h"

/// A cell of one of the ranking's tabs. Pressing it opens the preview.
class RankItem : public RankEntryView {
 public:
  void Refresh(int index) override;
  void Describe(engine::Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  ::RankType RankType = ::RankType::None;
};
