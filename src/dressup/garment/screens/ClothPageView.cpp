/*
 * Keeps the pages, the preview strip, the current piece and the camera in step around
 * `currentPageIndex`. Arrows, previews and changes of the stored sub type all go through
 * SetPageIndex to PageChanged, which updates the rest. PageChanged may itself store a new sub type
 * and so call the listener again; that ends at once, because the current page already shows that
 * piece. Init must run before pages are added, and entry i of PreviewItemList belongs to page i.
 */
#include "dressup/garment/screens/ClothPageView.h"

#include <cmath>

#include "core/camera/CcameraManager.h"
#include "core/config/GameSetting.h"
#include "core/helpers/CHelper.h"
#include "core/registry/SC.h"
#include "core/storage/RoleData.h"
#include "core/types/StoreKeyLocal.h"
#include "dressup/garment/ClothManager.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"

using engine::Node;

void ClothPageView::Describe(engine::Fields& fields) {
  fields.Add("pageWidth", pageWidth).Add("MoveTime", MoveTime);
}

void ClothPageView::OnCreate() {
  GetNode()->At<engine::Button>("LBtn")->onClick.Add({this, &ClothPageView::PageToL});
  GetNode()->At<engine::Button>("RBtn")->onClick.Add({this, &ClothPageView::PageToR});
}

Node* ClothPageView::Parent() const { return GetNode()->At("Viewport/Content"); }

// The previews hang under "ViewPoint" and the pages under "Viewport": two separate branches,
// despite the similar names.
Node* ClothPageView::PreviewItem() const { return GetNode()->At("ViewPoint/Content/Item"); }

void ClothPageView::Init() {
  CHelper::HideItem(PreviewItem());
  PreviewItemList.clear();
  currentPageIndex = 0;
  Parent()->SetLocalPosition(engine::Vec3(0));
  // There are no pages yet, so a type check would replace the stored piece with None.
  PageChanged(false);
  SC::GetC<RoleData>()->Bind(StoreKeyLocal::ClothSubType,
                             {this, &ClothPageView::ClothSubTypeChange});
}

void ClothPageView::AddChild(ClothSubType type, Node* page, engine::TexturePtr tex) {
  // Counted before the page is attached: with the default width the third page lies at 2 * 512 =
  // 1024.
  const float x = pageWidth * float(Parent()->ChildCount());
  page->SetParent(Parent(), false);
  page->SetLocalPosition({x, 0, 0});
  page->SetLocalScale(engine::Vec3(1));

  const int index = int(PreviewItemList.size());
  Node* button = CHelper::CreateItem(PreviewItem());
  PreviewItemList.push_back({type, button});
  if (tex) {
    button->At<engine::RawImage>("Choose/RawImage")->texture = tex;
    button->At<engine::RawImage>("UnChoose/RawImage")->texture = tex;
  }
  // Needs the entry pushed above, or the index would not exist yet. A piece's first page is
  // labelled "Front" and its later ones "Back".
  CHelper::HideChildrenButOne(button->At("Side"), GetIndexInClothSubType(index) ? "Back" : "Front");
  auto& click = button->At<engine::Button>(".")->onClick;
  click.Clear();
  click.Add({this, [this, index] { PreviewItemClick(index); }});
  // Another page can make the right arrow necessary, and the first page makes its piece the
  // current one.
  PageChanged(true);
}

int ClothPageView::MaxPage() const { return std::max(Parent()->ChildCount(), 1); }

ClothSubType ClothPageView::GetClothSubTypeByIndex(int index) const {
  const bool exists = index >= 0 && index < std::ssize(PreviewItemList);
  return exists ? PreviewItemList[size_t(index)].type : ClothSubType::None;
}

// Counts the earlier pages of the same piece: for pages A, A, B, index 1 gives 1 and index 2 gives
// 0.
int ClothPageView::GetIndexInClothSubType(int index) const {
  const ClothSubType type = GetClothSubTypeByIndex(index);
  if (type == ClothSubType::None) return 0;
  const auto first = PreviewItemList.begin();
  return int(std::ranges::count(first, first + index, type, &Preview::type));
}

int ClothPageView::GetIndexByClothSubType(ClothSubType type) const {
  // Checked first so that a piece's second page can stay open; the search below would lead back to
  // its first.
  if (GetClothSubTypeByIndex(currentPageIndex) == type) return currentPageIndex;
  const auto found = std::ranges::find(PreviewItemList, type, &Preview::type);
  return found == PreviewItemList.end() ? 0 : int(found - PreviewItemList.begin());
}

void ClothPageView::ClothSubTypeChange() {
  SetPageIndex(GetIndexByClothSubType(SC::GetC<ClothManager>()->GetClothSubType()));
}

void ClothPageView::SetPageIndex(int index) {
  if (index < 0 || index >= MaxPage() || index == currentPageIndex) return;
  currentPageIndex = index;
  PageChanged(true);
}

void ClothPageView::PageChanged(bool checkType) {
  auto* cloth = SC::GetC<ClothManager>();
  const int index = currentPageIndex;
  const ClothSubType type = GetClothSubTypeByIndex(index);
  if (checkType && type != cloth->GetClothSubType()) cloth->SetClothSubType(type);

  GetNode()->At("LBtn")->SetActive(index > 0);
  // Without pages MaxPage is 1, so at index 0 both arrows are hidden.
  GetNode()->At("RBtn")->SetActive(index < MaxPage() - 1);
  for (int page = 0; const Preview& preview : PreviewItemList) {
    const bool chosen = page++ == index;
    preview.button->At("Choose")->SetActive(chosen);
    preview.button->At("UnChoose")->SetActive(!chosen);
  }
  MoveTo(index);

  if (GameSetting::Ins()->GameGUI_Video) return;
  // Asks the manager for the sub type, since the page's own is None while there are no pages. The
  // number counts from 1, so a piece's second page uses its name followed by "2".
  const std::string placement = engine::EnumName(cloth->GetClothSubType()) +
                                std::to_string(GetIndexInClothSubType(index) + 1);
  SC::GetC<CcameraManager>()->SetCamera(CcameraManager::GetCameraState(placement),
                                        CcameraManager::kPlacementTime,
                                        StoreKeyLocal::PlayerEntity);
}

// Stops a slide still under way, then heads for the new page from wherever the strip is. With the
// defaults, 512 units take 0.5 s, 1024 take 0.25 s, and a remaining 256 take 0.5 s.
void ClothPageView::MoveTo(int index) {
  engine::KillTweens(Parent());
  const float target = -pageWidth * float(index);
  const float distance = std::abs(target - Parent()->LocalPosition().x);
  if (distance == 0) return;
  // Less than a page is left after a quick change of mind, which must not take longer than one.
  engine::TweenLocalX(Parent(), target, MoveTime * pageWidth / std::max(distance, pageWidth));
}
