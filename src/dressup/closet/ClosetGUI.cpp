/*
 * Runs the closet screen: its buttons, its unlock and delete dialogs, and the switch between
 * normal and sorting mode. Clicks go to the ClosetManager, which owns the clothes and the sorting
 * state; SortStateChange then shows the matching set of buttons. ClosetControl opens the dialogs
 * through Ins, which OnCreate sets. ClosetC and ClothEntity hold the dialog's subject from opening
 * to closing. Paid actions have a click handler that takes gold and a success method that does the
 * work.
 */
#include "dressup/closet/ClosetGUI.h"

#include "core/entity/BindPropManager.h"
#include "core/facade/SmallManager.h"
#include "core/storage/RoleData.h"
#include "dressup/closet/ClosetComponent.h"
#include "dressup/closet/ClosetManager.h"
#include "dressup/closet/ClosetSetting.h"
#include "engine/input/Input.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "flow/items/PriceManager.h"
#include "services/ads/ADComponent.h"
#include "ui/effects/TipManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

using engine::Button;
using engine::Node;
namespace Key = StoreKeyLocal;

namespace {

ClosetManager* Closet() { return SC::GetC<ClosetManager>(); }

/// Shows the button's price. A gold price calls `paid`; for an advert the template names the
/// reward.
void SetUpPrice(Node* button, const std::string& priceID, const engine::Callback<>& paid) {
  const PriceData* price = SC::GetC<PriceManager>()->GetData(priceID);
  // An unknown price id counts as None: both price marks are hidden and no click handler is added.
  const PaymentType payment = price ? price->PaymentType : PaymentType::None;
  button->At("Price/Gold")->SetActive(payment == PaymentType::Gold);
  button->At("Price/AD")->SetActive(payment == PaymentType::AD);
  if (payment == PaymentType::Gold) {
    button->At<Button>(".")->onClick.Add(paid);
    button->At<engine::Text>("Price/Gold/Text")->text = std::to_string(price->Price);
  } else if (payment == PaymentType::AD) {
    button->At("Price/AD")->GetInChildren<ADComponent>()->ADID = priceID;
  }
}

/// False, with an offer of gold, when the player cannot.
bool Pay(const std::string& priceID) {
  auto* prices = SC::GetC<PriceManager>();
  // Asked before paying, so a player who is short loses nothing and the caller does not go on.
  if (!prices->EnoughPay(priceID)) {
    SC::GetC<TipManager>()->NoMoney();
    return false;
  }
  prices->PayByID(priceID);
  return true;
}

/// Around the active meshes below `root`, as they are posed now.
engine::Bounds WorldBounds(Node& root) {
  engine::Bounds bounds;
  for (const auto* skinned : root.GetAllInChildren<engine::SkinnedMeshRenderer>()) {
    const engine::MeshPtr baked = skinned->BakeMesh();
    if (!baked) continue;
    const Node* node = skinned->GetNode();
    // Only position and rotation go into the matrix, with the scale left at 1, so the baked
    // vertices must already carry the node's scale.
    const engine::Mat4 toWorld =
        engine::Compose(node->Position(), node->Rotation(), engine::Vec3(1));
    for (const engine::MeshVertex& vertex : baked->vertices) {
      bounds.Add(engine::MultiplyPoint(toWorld, vertex.position));
    }
  }
  for (const auto* plain : root.GetAllInChildren<engine::MeshRenderer>()) {
    // A plain mesh does not deform, so its stored box is enough, here with the full world matrix,
    // scale included.
    if (plain->mesh) bounds.Add(plain->mesh->bounds.Transformed(plain->GetNode()->WorldMatrix()));
  }
  return bounds;
}

/// In world units at the dialog's spot: how far the middle of its arch stands below that spot, the
/// room in it for a piece, and the most that a small piece is enlarged.
constexpr float kArchMiddleBelow = 3.5f;
constexpr engine::Vec2 kArchRoom{3.f, 3.4f};
constexpr float kMostEnlarged = 2.2f;

/// A top hangs high on its hanger and shorts are small: the piece is enlarged to fill the arch and
/// its middle goes to the arch's.
void FitIntoArch(Node& hanger, float spotHeight) {
  const engine::Bounds piece = WorldBounds(hanger);
  // Without a mesh there is no size to divide by, and the hanger stays at the spot as it is.
  if (piece.Empty()) return;
  // The tightest limit wins: a piece 1.5 wide and 1 high gets min(2, 3.4, 2.2) = 2, one of 1 by 1
  // gets 2.2, and one 4 wide shrinks to 0.75 or less.
  const float scale =
      std::min({kArchRoom.x / piece.Size().x, kArchRoom.y / piece.Size().y, kMostEnlarged});
  const engine::Vec3 pivot = hanger.Position();
  // Replaces the scale instead of multiplying it, which fits the measured size only if the hanger
  // came in at scale 1. CancleDeleteCloth restores that for the next time.
  hanger.SetLocalScale(engine::Vec3(scale));
  // Scaling goes about the pivot, so the piece's middle moves. With pivot 5, centre 4 and scale 2
  // it lands at 3; for a spot at 5 the arch's middle is 1.5, so the hanger goes down by 1.5.
  const float middle = pivot.y + (piece.Centre().y - pivot.y) * scale;
  hanger.SetPosition(pivot + engine::Vec3(0, spotHeight - kArchMiddleBelow - middle, 0));
}

/// The hanger's first child is the hanger itself, without what it carries.
void ShowHook(const Node* hanger, bool show) {
  if (Node* hook = hanger->Child(0)) hook->SetActive(show);
}

}  // namespace

void ClosetGUI::Describe(engine::Fields& fields) {
  // Exposed by name so that an advert's reward can reach the success methods directly, without the
  // gold payment in the click handlers.
  fields.Method("PhotoSuccess", this, &ClosetGUI::PhotoSuccess)
      .Method("DeleteClothSuccess", this, &ClosetGUI::DeleteClothSuccess);
}

void ClosetGUI::OnCreate() {
  Ins = this;
  const Node* root = GetNode();
  TipNode = root->At("Tip");
  PopNode = root->At("Pop");
  NoSortNode = root->At("NoSort");
  SortNode = root->At("Sort");

  const auto wire = [&](std::string_view path, void (ClosetGUI::*handler)()) {
    root->At<Button>(path)->onClick.Add({this, handler});
  };
  wire("NoSort/BackBtn", &ClosetGUI::BackBtnClick);
  wire("NoSort/RemoveAll", &ClosetGUI::RemoveAll);
  wire("NoSort/SortBtn", &ClosetGUI::StartSortCloth);
  wire("Sort/CancleSortBtn", &ClosetGUI::CancleSortCloth);
  wire("Pop/SortCloth/CancleBtn", &ClosetGUI::CancleDeleteCloth);
  wire("Pop/UnlockCloset/UnlockBtn", &ClosetGUI::UnlockCloset);
  wire("Pop/UnlockCloset/CancleBtn", &ClosetGUI::CancleUnlockCloset);
  SetUpPrice(root->At("Pop/SortCloth/DeleteBtn"), Key::DeleteClostClothPriceID,
             {this, &ClosetGUI::DeleteCloth});
  SetUpPhotoButton();
}

void ClosetGUI::SetUpPhotoButton() {
  Node* button = NoSortNode->At("PhotoBtn");
  // The photo has two forms: free with an interstitial after it, or at the price set for
  // PhotoPriceID. Only one of the two marks shows, and only one handler is added.
  const bool withInterstitial = SC::GetC<SmallManager>()->HasClosetPhotoInsert();
  button->At("InsertADPrice")->SetActive(withInterstitial);
  button->At("Price")->SetActive(!withInterstitial);
  if (withInterstitial) {
    button->At<Button>(".")->onClick.Add({this, &ClosetGUI::PhotoBtnClickInsertAD});
  } else {
    SetUpPrice(button, Key::PhotoPriceID, {this, &ClosetGUI::PhotoBtnClick});
  }
}

void ClosetGUI::OnEnable() {
  TipNode->SetActive(true);
  Closet()->InitRoomNode();
  // Opening the closet counts as having seen the news, so both flags are cleared.
  SC::GetC<RoleData>()->SetRoleData(Key::NewCloth, false);
  SC::GetC<RoleData>()->SetRoleData(Key::FullClothCloset, false);
  CheckClothFull();
  // Paired with the stop in OnDisable, so these adverts run only while the screen is enabled.
  SC::GetC<SmallManager>()->StartClosetInsertAD();
}

void ClosetGUI::OnStart() {
  HideAllPop();
  SC::GetC<BindPropManager>()->BindCustomProp(Closet()->RoomPlayerEntity(), Key::SortClothing,
                                              {this, &ClosetGUI::SortStateChange}, true);
}

void ClosetGUI::Update() {
  if (engine::Input::Get().PointerDown()) TipNode->SetActive(false);
}

void ClosetGUI::OnDisable() { SC::GetC<SmallManager>()->StopClosetInsertAD(); }

void ClosetGUI::ActivePop(std::string_view name) {
  // Shows the dialog of that name and hides its siblings. An empty name fits no dialog and also
  // hides their common parent.
  for (Node* dialog : PopNode->Children()) dialog->SetActive(dialog->Name() == name);
  PopNode->SetActive(!name.empty());
}

void ClosetGUI::CheckClothFull() {
  // The mark shows while some garment has found no room, so this is called again after an unlock
  // or a deletion.
  NoSortNode->At("SortBtn/Full")->SetActive(!Closet()->AllClothPutIn());
}

void ClosetGUI::SortStateChange() {
  // Follows the stored state rather than the buttons, so the two sets swap however sorting was
  // switched.
  SortNode->SetActive(Closet()->GetSortCloth());
  NoSortNode->SetActive(!Closet()->GetSortCloth());
}

void ClosetGUI::BackBtnClick() {
  Closet()->HideRoomNode();
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::ClosetGUI);
  SC::GetC<GUIManager>()->ShowGUI("StartGUI");
  SC::GetC<SmallManager>()->ShowInsertAd();
}

void ClosetGUI::RemoveAll() {
  Closet()->RemoveAllLace();
  Closet()->RemoveAllCloth();
  SC::GetC<SmallManager>()->ShowInsertAd();
}

void ClosetGUI::StartSortCloth() { Closet()->SetSortCloth(true); }

void ClosetGUI::CancleSortCloth() {
  ClothEntity = nullptr;
  HideAllPop();
  Closet()->SetSortCloth(false);
}

void ClosetGUI::PhotoBtnClick() {
  if (Pay(Key::PhotoPriceID)) PhotoSuccess();
}

void ClosetGUI::PhotoBtnClickInsertAD() {
  PhotoSuccess();
  SC::GetC<SmallManager>()->ShowInsertAd();
}

void ClosetGUI::PhotoSuccess() {
  // An advert's reward comes a moment after it closes, by when the player may have left.
  if (IsRunning()) Closet()->StartPhoto();
}

void ClosetGUI::ShowUnlockClosetPop(ClosetComponent* c) {
  ActivePop("UnlockCloset");
  // The normal buttons give way to the dialog; CancleUnlockCloset brings them back, after a
  // purchase as well as a refusal.
  NoSortNode->SetActive(false);
  ClosetC = c;
  PopNode->At<engine::Text>("UnlockCloset/Price/Text")->text =
      std::to_string(SC::GetC<PriceManager>()->GetPrice(c->PriceID));
}

void ClosetGUI::UnlockCloset() {
  if (!ClosetC) return;
  const auto answered = [this](bool success) {
    // A failed unlock leaves the dialog open and ClosetC set, so the player can try again.
    if (!success) return SC::GetC<TipManager>()->NoMoney();
    CancleUnlockCloset();
    CheckClothFull();
  };
  ClosetC->TryUnlock({this, answered});
}

void ClosetGUI::CancleUnlockCloset() {
  NoSortNode->SetActive(true);
  ClosetC = nullptr;
  HideAllPop();
}

void ClosetGUI::ShowSortPop(Entity* piece) {
  ActivePop("SortCloth");
  SortNode->SetActive(false);
  ClothEntity = piece;
  Closet()->SetSortNode(true);
  if (Node* hanger = ClosetManager::GetPlayeNodeByClothEntity(piece)) {
    const Trans& forward = ClosetSetting::Ins()->DeleteClothOffTrans;
    // Placed and turned before FitIntoArch, which measures the piece in world space where it then
    // hangs.
    hanger->SetPosition(forward.position);
    hanger->SetEuler(forward.rotation);
    // The hook must be hidden before the fitting: only active meshes are measured, and a visible
    // hook would enlarge the box and shift its middle.
    ShowHook(hanger, false);
    FitIntoArch(*hanger, forward.position.y);
  }
}

void ClosetGUI::DeleteCloth() {
  // The piece is tested first, so no gold is taken when there is nothing to delete.
  if (ClothEntity && Pay(Key::DeleteClostClothPriceID)) DeleteClothSuccess();
}

// Closing the dialog comes first: it makes the hanger whole before that goes to the pool.
void ClosetGUI::DeleteClothSuccess() {
  // Kept in a local, because CancleDeleteCloth clears ClothEntity before the deletion needs it.
  Entity* piece = ClothEntity;
  if (!piece) return;
  CancleDeleteCloth();
  Closet()->DeleteClothByClothEntity(piece);
  CheckClothFull();
}

// Undoes ShowSortPop, for a refusal and for a deletion alike: the hanger returns to its slot's
// origin, unturned, at scale 1 and with its hook. ClothEntity is cleared last, as the hanger is
// looked up through it.
void ClosetGUI::CancleDeleteCloth() {
  SortNode->SetActive(true);
  HideAllPop();
  Closet()->SetSortNode(false);
  if (Node* hanger = ClosetManager::GetPlayeNodeByClothEntity(ClothEntity)) {
    hanger->SetLocalPosition(engine::Vec3(0));
    hanger->SetLocalRotation(engine::kNoRotation);
    hanger->SetLocalScale(engine::Vec3(1));
    ShowHook(hanger, true);
  }
  ClothEntity = nullptr;
}
