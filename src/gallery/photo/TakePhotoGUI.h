#pragma once

#include <vector>

#include "engine/render/Resources.h"
#include "ui/screens/BaseGUI.h"

namespace engine {
class Animator;
}

/// The photo shoot that closes a level or a visit to the closet: the character poses, the player
/// takes a shot for every slot and keeps one. Choosing is the only way out.
class TakePhotoGUI : public BaseGUI {
 public:
  /// The shutter.
  void Photo();
  /// Makes the shot on the choice button `item` the design's photo, and hands over.
  void ChoosePhoto(engine::Node* item);
  void SavePhotoToGallery();
  void BGBtnClick();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Shot {
    engine::TexturePtr photo;
    /// The figure alone; taken in the scene modes only.
    engine::TexturePtr scenePicture;
  };

  void RandomDoAni();
  void ShowCount();
  /// Answers with the thumbnail that flies to the slot of that shot.
  engine::Node* FlyToSlot(int index);
  void SetShooting(bool shooting);
  void PhotoOver();
  void Over();

  engine::Handle<engine::Node> FlyPhotoNode;
  engine::Handle<engine::Node> ChoosePhotoNode;
  engine::Handle<engine::Node> PhotoNode;
  engine::Handle<engine::Node> PhotoBtn;
  /// One choice button and one slot for each shot.
  std::vector<engine::Handle<engine::Node>> ChoosePhotoList;
  std::vector<engine::Handle<engine::Node>> PhotoList;
  engine::Handle<engine::Animator> PlayerNodeAni;

  std::vector<Shot> shots;
  /// Of the last accepted press, and its time on the game clock.
  int PhotoIndex = -1;
  float PhotoTime = 0;
  bool SecondPhoto = false;
};
