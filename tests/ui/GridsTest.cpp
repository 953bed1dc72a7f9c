/*
 * Drives the two item grids, one with a cell for each item and one that recycles its rows, inside
 * a booted game. Test pickers supply the IDs and the chosen item, and the fixtures build the nodes
 * that the grids look up by path. A test sets the picker's fields, calls Build to show the grid,
 * presses cells and then reads order, marks and gold. Both fixtures start from the same save with
 * 100 gold.
 */
#include <gmock/gmock.h>

#include "core/storage/RoleData.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/text/Text.h"
#include "flow/items/ItemComponent.h"
#include "flow/items/ItemManager.h"
#include "support/GameFixture.h"
#include "ui/grids/ChooseItemTip.h"
#include "ui/grids/GroupItem.h"
#include "ui/grids/GroupItem_Infinite.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Colours up to 12 and the stamp 101 are free; 13 to 18 cost 60 gold, and the later ones 120.
constexpr auto kColor = ItemGroupType::Color;

struct PlainPicker : GroupItem {
  bool RefeshCreateGroupItem() override { return serves; }
  std::vector<std::string> GetIDList(::ItemGroupType) override { return ids; }
  std::optional<std::string> GetChooseID(::ItemGroupType) override { return chosen; }
  Vec3 GetChooseItemScale() override { return Vec3(1.5f); }
  void ClickChooseItem(::ItemGroupType type, const std::string& id) override {
    // The base handles the click first. The new choice must be stored before the refresh, which
    // asks GetChooseID for it.
    GroupItem::ClickChooseItem(type, id);
    chosen = id;
    RefeshAllItemChoose(type, StepSubType::None);
  }

  bool serves = true;
  std::vector<std::string> ids;
  std::optional<std::string> chosen;
};

// Serves several families at once, so its IDs come as lists by type. byAdvert switches all its
// items from gold to adverts.
struct RecyclingPicker : GroupItem_Infinite {
  bool RefeshCreateGroupItem() override { return true; }
  IDLists GetIDList() override { return lists; }
  std::vector<std::string> GetAGroupList(::ItemGroupType type) override { return lists[type]; }
  std::optional<std::string> GetChooseID(::ItemGroupType) override { return chosen; }
  bool IsAD(::ItemGroupType, PaymentType) override { return byAdvert; }
  void ClickChooseItem(::ItemGroupType type, const std::string& id) override {
    chosen = id;
    RefeshAllItemChoose(type);
  }

  IDLists lists;
  bool byAdvert = false;
  std::optional<std::string> chosen;
};

/// The rectangle at `path`, made with whatever is missing on the way.
Node* Make(Node* node, const std::string& path, Vec2 size = {100, 100}) {
  for (const std::string& name : Split(path, '/')) {
    // Nodes that exist are reused, so Lock/GoldPrice/Text and Lock/ExpPrice/Text end up under the
    // same Lock.
    node = node->Find(name) ? node->Find(name) : Node::Create(name, node);
    node->AddRect();
  }
  // Just the last node gets the size; those made on the way keep their own.
  node->GetRect()->SetSize(size);
  return node;
}

// Builds the template cell that the grids copy. The names are the paths they search, so a renamed
// part has to change here too.
void MakeCell(Node* content) {
  Node* cell = Make(content, "Item");
  cell->Add<ItemComponent>();
  for (const std::string side : {"Unlock", "Lock"}) {
    Make(cell, side)->Add<Button>();
    Make(cell, side + "/Image")->Add<Image>();
  }
  for (const char* text : {"Lock/GoldPrice/Text", "Lock/ExpPrice/Text"})
    Make(cell, text)->Add<Text>();
  for (const char* mark : {"Unlock/New", "Lock/ADPrice", "Choose", "UnChoose"}) Make(cell, mark);
}

void Press(Node* cell) {
  // A cell shows either its Lock or its Unlock side, and the press goes to the button of the side
  // that is active, as a player's would.
  cell->At<Button>(cell->At("Lock")->IsActive() ? "Lock" : "Unlock")->OnSubmit();
}

class GridTest : public GameFixture {
 protected:
  GridTest() {
    // The save must be written before Boot, which loads it. 100 gold pays for one item at 60, and
    // the 40 left pay for none.
    PrepareSave({{"Gold", 100}});
    Boot();
    root = Make(Find("Canvas"), "Picker");
    // Hidden until Build, so that a test can fill the picker before it is first shown.
    root->SetActive(false);
  }

  void Build() {
    root->SetActive(true);
    // The announcement makes a grid that is already visible refresh, so a test can change the
    // picker's lists and call Build again.
    Get<RoleData>()->Announce("StepType");
    Wait(1);
  }

  Node* root;
};

class PlainGridTest : public GridTest {
 protected:
  PlainGridTest() {
    Make(root, "Item/Scroll View")->Add<ScrollView>()->horizontal = true;
    content = Make(Make(root, "Item/Scroll View/Viewport", {300, 100}), "Content");
    content->GetRect()->SetPivot({0, 0.5f});
    content->Add<RowLayout>();
    content->Add<SizeFitter>()->fitWidth = true;
    MakeCell(content);
    grid->ItemGroupType = kColor;
  }

  /// The IDs from left to right.
  std::vector<std::string> Order() {
    // A copy, sorted by position on screen, so that the grid's own list keeps its order and the
    // test checks where the cells really are.
    auto cells = grid->GetItemList(kColor);
    std::ranges::sort(cells, {}, [](const auto& cell) { return cell.Item->LocalPosition().x; });
    std::vector<std::string> ids;
    for (const auto& cell : cells) ids.push_back(cell.ID);
    return ids;
  }
  Node* Cell(int index) { return grid->GetItemList(kColor).at(index).Item; }

  // Initialised after the base constructor has made root and before this fixture's constructor
  // body, which sets the grid's ItemGroupType.
  PlainPicker* grid = root->Add<PlainPicker>();
  Node* content;
};

TEST_F(PlainGridTest, PutsUnlockedItemsFirstAndReusesItsCells) {
  // 2 and 4 are free and come first, then 13 and 14 in the order given. The unknown ID is logged
  // and skipped, and the second 2 is dropped.
  grid->ids = {"13", "2", "14", "nothing", "4", "2"};
  Build();
  EXPECT_THAT(TakeLog(), ElementsAre("BrushID Erro:nothing"));
  EXPECT_THAT(Order(), ElementsAre("2", "4", "13", "14"));
  EXPECT_EQ(Cell(2)->At<Text>("Lock/GoldPrice/Text")->text, "$60");

  // Without the sorting the order stays as given and the repeated 2 is kept.
  grid->SortByLock = false;
  grid->ids = {"13", "2", "2"};
  Build();
  EXPECT_THAT(Order(), ElementsAre("13", "2", "2"));
  // The template cell plus the four made by the first Build: three items need no new cell, and the
  // spare one is not destroyed.
  EXPECT_EQ(content->ChildCount(), 1 + 4);
  grid->serves = false;
  Build();
  EXPECT_FALSE(grid->Item->IsActive());
}

TEST_F(PlainGridTest, APurchaseMovesAndChoosesTheItemAndAFailedOneOffersGold) {
  grid->ids = {"1", "19", "20", "21", "22", "13"};
  Build();
  // Six cells of 100 in a viewport of 300: shifting the content by 300 from its start at -150
  // brings the last cell, 13, into view.
  content->SetLocalPosition({-450, 0, 0});
  Press(Cell(5));
  Wait(1);
  EXPECT_THAT(Order(), ElementsAre("1", "13", "19", "20", "21", "22"));
  EXPECT_EQ(Get<RoleData>()->GetGold(), 40);
  EXPECT_TRUE(Cell(1)->At("Choose")->IsActive());
  EXPECT_FALSE(Cell(1)->At("Unlock/New")->IsActive());
  EXPECT_EQ(Cell(1)->LocalScale(), Vec3(1.5f));
  // 13 is now second, so the grid has scrolled back to the start, where the content's left edge
  // meets that of the viewport at -150.
  EXPECT_NEAR(content->LocalPosition().x, -150, 0.01);

  // This is 19, which costs 120 with 40 gold left. The offer opens and the choice stays on 13.
  Press(Cell(2));
  EXPECT_TRUE(RunUntil([] { return Find("ADRewardGUI"); }));
  EXPECT_EQ(grid->chosen, "13");
  // Unlocked without a press, 22 moves behind 1 and 13 to index 2. It bears the New mark, which 13
  // lost by being chosen.
  Get<ItemManager>()->UnlockItem(kColor, "22", false);
  EXPECT_TRUE(Cell(2)->At("Unlock/New")->IsActiveInHierarchy());
}

class RecyclingGridTest : public GridTest {
 protected:
  RecyclingGridTest() {
    Node* view = Make(root, "Scroll View", {300, 100});
    view->Add<ScrollView>()->horizontal = true;
    content = Make(view, "Content");
    content->GetRect()->SetAnchors({0, 0}, {0, 1});
    content->Add<UIInfiniteTable>();
    MakeCell(content);
  }

  /// Null unless a row in use shows the item.
  Node* Row(const std::string& id) {
    // The table keeps rows that it is not using; a z of 0 tells those that are shown.
    for (const UIListItem* row : grid->mListItem) {
      if (row->ID == id && row->Item()->LocalPosition().z == 0) return row->Item();
    }
    return nullptr;
  }

  void CloseAdvert(const std::string& requester) {
    // The requester and the reward must be stored before the announcement, because the listener
    // reads them when it hears it.
    Get<RoleData>()->SetRoleTempData("AdRequestSendGUI", requester);
    Get<RoleData>()->SetRoleTempData("onRewarded", true);
    Get<RoleData>()->Announce("onAdClosed");
  }

  RecyclingPicker* grid = root->Add<RecyclingPicker>();
  Node* content;
};

TEST_F(RecyclingGridTest, JoinsFamiliesAndJumpsToAnItemWithTheTip) {
  // Sorting puts 13 behind the free colours, at index 5. The images follow at 6 and 7, so 8 is
  // past the end. Both families hold a 101, and the lookup by ID alone answers Image.
  grid->lists = {{kColor, {"13", "1", "2", "3", "4", "101"}},
                 {ItemGroupType::Image, {"101", "102"}}};
  Node* pointer = Make(root, "Tip/Item");
  pointer->Parent()->Add<ChooseItemTip>();
  Build();
  EXPECT_EQ(grid->GetItemIDByIndex(5), "13");
  EXPECT_EQ(grid->GetItemIDByIndex(8), std::nullopt);
  EXPECT_EQ(grid->GetDataIndex(ItemGroupType::Image, "101"), 6);
  EXPECT_EQ(grid->GetTypeByID("101"), ItemGroupType::Image);
  EXPECT_FALSE(Row("102"));

  grid->MoveToTarget(ItemGroupType::Image, "102", true);
  Wait(1);
  ASSERT_TRUE(Row("102"));
  EXPECT_TRUE(pointer->IsActiveInHierarchy());
  EXPECT_EQ(pointer->Position(), Row("102")->Position());
  // Four rows serve all eight items, since the view is three cells wide and rows are reused while
  // it scrolls.
  EXPECT_EQ(grid->mListItem.size(), 4u);
}

TEST_F(RecyclingGridTest, APurchaseSortsTheFamilyAgainAndChoosesTheItem) {
  grid->lists = {{kColor, {"19", "13", "1"}}};
  Build();
  EXPECT_EQ(Row("13")->At<Text>("Lock/GoldPrice/Text")->text, "60");
  Press(Row("13"));
  // The family is sorted again from the list as given, so 13 comes before 1 although it was behind
  // it until now.
  EXPECT_THAT(grid->IDList[kColor], ElementsAre("13", "1", "19"));
  EXPECT_TRUE(Row("13")->At("Choose")->IsActive() && Row("13")->At("Unlock")->IsActive());
  EXPECT_EQ(Get<RoleData>()->GetGold(), 40);
}

TEST_F(RecyclingGridTest, AnAdvertUnlocksOnlyForItsOwnRequest) {
  grid->lists = {{kColor, {"19"}}};
  grid->byAdvert = true;
  Build();
  EXPECT_TRUE(Row("19")->At("Lock/ADPrice")->IsActive());
  Press(Row("19"));
  // An advert closed for another requester uses up the pending request, so the matching one after
  // it unlocks nothing until the item is pressed again.
  CloseAdvert("Shop");
  CloseAdvert("UnlockItemColor19");
  EXPECT_FALSE(Get<ItemManager>()->IsUnlock(kColor, "19"));

  Press(Row("19"));
  CloseAdvert("UnlockItemColor19");
  EXPECT_EQ(grid->chosen, "19");
  // The advert paid for the item, so the gold is untouched.
  EXPECT_EQ(Get<RoleData>()->GetGold(), 100);
}

}  // namespace
