#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Packs pictures of different sizes into the pages of a horizontal scroll view, whose content is
/// the child "Viewport/Content". It only hands out positions; the caller places the pictures.
///
/// Sizes are in cells, and a fraction covers a whole cell. The columns of all pages form one strip.
class BuffPageView : public engine::Component {
 public:
  struct CellData {
    int x = 0;
    int y = 0;
    /// 1 when occupied.
    int z = 0;
  };

  /// The one constructed last.
  static inline engine::Handle<BuffPageView> Ins;

  BuffPageView() { Ins = this; }

  /// Forgets every page; the content keeps its width.
  void Init();

  /// Takes the first free place, column by column, on a new page if need be, and answers with its
  /// centre in the content. An item larger than a page is logged and gets the origin.
  engine::Vec3 GetPos(engine::Vec2 size, engine::Vec2& outSize);
  engine::Vec3 GetPos(int startX, int startY, engine::Vec2 size);
  engine::Vec3 GetLocalPos(int col, int row, engine::Vec2 size) const;

  bool CanPut(int startX, int startY, engine::Vec2 size) const;
  void SetPut(int startX, int startY, engine::Vec2 size);
  void SetPut(int x, int y);
  /// A cell outside the strip counts as full.
  bool IsFull(int x, int y) const;
  bool OutArea(int x, int y) const;
  /// Outside the strip it logs and answers with a free cell.
  CellData GetMapData(int x, int y) const;
  void AddPageCount(int count);

  int Col() const { return X * PageCount; }
  int Row() const { return Y; }

  void Describe(engine::Fields& fields) override;

  /// The columns and rows of a page.
  int X = 6;
  int Y = 3;
  float CellWidth = 100;
  float CellHeight = 100;
  float WSpacing = 10;
  float HSpacing = 10;
  float LeftSpacing = 10;
  float ButtonSpacing = 10;
  int PageCount = 0;

 private:
  int GetIndex(int col, int row) const { return row + col * Y; }

  std::vector<CellData> mapList;
};
