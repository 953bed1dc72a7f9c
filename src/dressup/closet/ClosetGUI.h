#pragma once

#include <string>

#include "ui/screens/BaseGUI.h"

class ClosetComponent;
struct Entity;

/// The closet's screen: the bar "NoSort", the delete mode's bar "Sort", and one dialog at a time
/// below "Pop". Showing it opens the room.
class ClosetGUI : public BaseGUI {
 public:
  static inline engine::Handle<ClosetGUI> Ins;

  void ShowUnlockClosetPop(ClosetComponent* c);
  /// Brings the piece's hanger forward and asks whether to delete it.
  void ShowSortPop(Entity* piece);
  // What gold or an advert has paid for.
  void PhotoSuccess();
  void DeleteClothSuccess();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void Update() override;
  void OnDisable() override;

  void SetUpPhotoButton();
  /// Shows that dialog alone.
  void ActivePop(std::string_view name);
  void HideAllPop() { ActivePop({}); }
  void CheckClothFull();
  void SortStateChange();

  void BackBtnClick();
  void RemoveAll();
  void StartSortCloth();
  void CancleSortCloth();
  void PhotoBtnClick();
  void PhotoBtnClickInsertAD();
  void UnlockCloset();
  void CancleUnlockCloset();
  void DeleteCloth();
  void CancleDeleteCloth();

  engine::Handle<engine::Node> TipNode, PopNode, NoSortNode, SortNode;
  /// What the open dialog is about.
  Entity* ClothEntity = nullptr;
  engine::Handle<ClosetComponent> ClosetC;
};
