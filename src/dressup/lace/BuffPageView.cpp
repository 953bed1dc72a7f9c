/*
 * Packs rectangles into a strip of cells that grows by whole pages. A request scans for the first
 * place whose cells are all free, marks them and returns the centre. When nothing fits,
 * AddPageCount lengthens the strip and the scroll content, and the item goes to the new page's
 * first corner. mapList holds Col() * Y cells, so it must change together with PageCount.
 */
#include "dressup/lace/BuffPageView.h"

#include "engine/scene/Fields.h"

using engine::Vec2;
using engine::Vec3;

void BuffPageView::Describe(engine::Fields& fields) {
  fields.Add("X", X).Add("Y", Y).Add("CellWidth", CellWidth).Add("CellHeight", CellHeight);
  fields.Add("WSpacing", WSpacing).Add("HSpacing", HSpacing);
  fields.Add("LeftSpacing", LeftSpacing).Add("ButtonSpacing", ButtonSpacing);
}

void BuffPageView::Init() {
  mapList.clear();
  PageCount = 0;
}

Vec3 BuffPageView::GetPos(Vec2 size, Vec2& outSize) {
  outSize = Vec2(CellWidth, CellHeight) * size;
  return GetPos(0, 0, size);
}

Vec3 BuffPageView::GetPos(int startX, int startY, Vec2 size) {
  // This bound also ensures that the item fits on an empty page, so the last placement needs no
  // check.
  if (size.x > X || size.y > Y) {
    engine::LogError("图片尺寸设置过大！！！");
    return Vec3(0);
  }
  const auto take = [&](int col, int row) {
    SetPut(col, row, size);
    return GetLocalPos(col, row, size);
  };
  for (int col = startX; col < Col(); ++col) {
    for (int row = startY; row < Y; ++row) {
      if (CanPut(col, row, size)) return take(col, row);
    }
  }
  // Read before the page is added: with one page of 6 columns, the new page starts at column 6.
  const int newPageStart = Col();
  AddPageCount(1);
  return take(newPageStart, 0);
}

Vec3 BuffPageView::GetLocalPos(int col, int row, Vec2 size) const {
  // With the default measures, a 2 by 1 item at column 0, row 0 has its centre at x = 10 + 1 * 110
  // = 120 and y = 10 + 0.5 * 110 = 65.
  return {LeftSpacing + (col + size.x / 2) * (CellWidth + WSpacing),
          ButtonSpacing + (row + size.y / 2) * (CellHeight + HSpacing), 0};
}

bool BuffPageView::CanPut(int startX, int startY, Vec2 size) const {
  for (int x = startX; x < startX + size.x; ++x) {
    for (int y = startY; y < startY + size.y; ++y) {
      if (IsFull(x, y)) return false;
    }
  }
  return true;
}

void BuffPageView::SetPut(int startX, int startY, Vec2 size) {
  for (int x = startX; x < startX + size.x; ++x) {
    for (int y = startY; y < startY + size.y; ++y) SetPut(x, y);
  }
}

void BuffPageView::SetPut(int x, int y) {
  if (!OutArea(x, y)) mapList[GetIndex(x, y)].z = 1;
}

// OutArea is tested first, so GetMapData does not log for cells beyond the edge.
bool BuffPageView::IsFull(int x, int y) const { return OutArea(x, y) || GetMapData(x, y).z == 1; }

bool BuffPageView::OutArea(int x, int y) const { return x < 0 || y < 0 || x >= Col() || y >= Y; }

BuffPageView::CellData BuffPageView::GetMapData(int x, int y) const {
  if (!OutArea(x, y)) return mapList[GetIndex(x, y)];
  engine::LogError("MapDataErro: {},{}", x, y);
  return {x, y, 0};
}

void BuffPageView::AddPageCount(int count) {
  PageCount += count;
  // Cells are numbered column by column, so new columns are appended and the occupied ones keep
  // their indices.
  mapList.resize(Col() * Y);
  auto* content = GetNode()->At<engine::RectTransform>("Viewport/Content");
  content->SetSize({LeftSpacing + (CellWidth + WSpacing) * Col(), content->Size().y});
}
