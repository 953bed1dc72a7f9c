#pragma once

#include <vector>

#include "core/types/ClothSubType.h"
#include "engine/render/Resources.h"
#include "engine/scene/Component.h"

/// Shows the garment's flat painting surfaces one page at a time, with arrows and a strip of
/// previews. The current piece and the camera follow the page, and the page follows the piece.
class ClothPageView : public engine::Component {
 public:
  /// Starts without pages; it works while the pager is still hidden.
  void Init();
  /// The pages of one piece are added one after another. `tex`, its preview, may be null.
  void AddChild(ClothSubType type, engine::Node* page, engine::TexturePtr tex);
  void PageToL() { SetPageIndex(currentPageIndex - 1); }
  void PageToR() { SetPageIndex(currentPageIndex + 1); }
  void PreviewItemClick(int index) { SetPageIndex(index); }

  /// The number of pages, and at least 1.
  int MaxPage() const;
  /// None, and 0, for a page that does not exist.
  ClothSubType GetClothSubTypeByIndex(int index) const;
  int GetIndexInClothSubType(int index) const;
  /// The current page when it shows that piece, else the piece's first, else 0.
  int GetIndexByClothSubType(ClothSubType type) const;
  void Describe(engine::Fields& fields) override;

  float pageWidth = 512;
  /// Seconds for one page; longer jumps are quicker.
  float MoveTime = 0.5f;
  int currentPageIndex = 0;

 private:
  struct Preview {
    ClothSubType type;
    engine::Handle<engine::Node> button;
  };

  void OnCreate() override;
  engine::Node* Parent() const;
  engine::Node* PreviewItem() const;
  void SetPageIndex(int index);
  /// With `checkType` the page's piece becomes the current one.
  void PageChanged(bool checkType);
  void MoveTo(int index);
  void ClothSubTypeChange();

  /// One for each page.
  std::vector<Preview> PreviewItemList;
};
