/*
 * Runs a photo session: the player shoots while the character changes poses, then picks one of the
 * pictures. Photo starts a thumbnail's flight and a capture side by side; the capture fills
 * `shots` and the views, and the landing of the last thumbnail switches to the choice. ChoosePhoto
 * hands the picked shot to RoleManager, closes the screen and passes control to the closet or the
 * game mode. Slots, choice buttons and `shots` run in step, so one index serves all three.
 */
#include "gallery/photo/TakePhotoGUI.h"

#include <algorithm>

#include "core/config/GameSetting.h"
#include "core/facade/SmallManager.h"
#include "core/helpers/CHelper.h"
#include "core/sound/SoundManager.h"
#include "core/storage/RoleManager.h"
#include "core/timers/TimerManager.h"
#include "dressup/character/ControlManager.h"
#include "dressup/character/PlayerManager.h"
#include "dressup/closet/ClosetManager.h"
#include "engine/animation/Animator.h"
#include "engine/device/Gallery.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "flow/modes/GameModeManager.h"
#include "gallery/photo/PhotoView.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/GUIStringLocal.h"

using engine::Button;
using engine::Node;
using engine::TexturePtr;
using engine::Vec3;

namespace {

constexpr int kShots = 3;
constexpr int kPoses = 3;
constexpr float kPoseSeconds = 3;
constexpr char kPoseTimer[] = "ChangeAni";
constexpr float kShutterRestSeconds = 0.3f;
constexpr float kLandedThumbnailScale = 0.3f;

void StopTurning(bool stop) {
  if (ControlManager::Ins) ControlManager::Ins->Stop(stop);
}

}  // namespace

void TakePhotoGUI::OnCreate() {
  const Node* screen = GetNode();
  FlyPhotoNode = screen->At("FlyPhoto/Photo");
  ChoosePhotoNode = screen->At("Info/ChoosePhoto");
  PhotoNode = screen->At("Info/Photo");
  PhotoBtn = screen->At("Btn/PhotoBtn");
  PhotoBtn->At<Button>(".")->onClick.Add({this, &TakePhotoGUI::Photo});

  for (Node* slot : PhotoNode->At("ImageParent")->Children()) PhotoList.push_back(slot);
  for (Node* choice : ChoosePhotoNode->At("ImageParent")->Children()) {
    ChoosePhotoList.push_back(choice);
    choice->At<Button>(".")->onClick.Add({this, [this, choice] { ChoosePhoto(choice); }});
  }
  // Photo writes to both lists with the same index, so a missing button would be an access past
  // the end.
  engine::Require(PhotoList.size() == ChoosePhotoList.size(), "every slot needs a choice button");

  auto* gallery = ChoosePhotoNode->At<Button>("Button");
  gallery->onClick.Add({this, &TakePhotoGUI::SavePhotoToGallery});
  gallery->GetNode()->SetActive(GameSetting::Ins()->SavePhotoToGallery);
  auto* background = screen->At<Button>("Btn/BGBtn");
  background->onClick.Add({this, &TakePhotoGUI::BGBtnClick});
  background->GetNode()->SetActive(GameSetting::Ins()->ChangePhotoBG);
}

void TakePhotoGUI::OnEnable() {
  // Cleared first, so that without a player RandomDoAni returns at once instead of driving an
  // animator from an earlier session.
  PlayerNodeAni = nullptr;
  if (Node* player = SC::GetC<PlayerManager>()->GetPlayerNode()) {
    PlayerNodeAni = player->GetInChildren<engine::Animator>();
    RandomDoAni();
    StopTurning(false);
  }

  // The slots stay invisible until their thumbnail lands and scales them up.
  for (Node* slot : PhotoList) slot->SetLocalScale(Vec3(0));
  shots.assign(PhotoList.size(), {});
  CHelper::HideItem(FlyPhotoNode);
  SetShooting(true);
  PhotoIndex = -1;
  ShowCount();
  // Set ahead of the clock, which doubles the first rest: enabled at 10.0, PhotoTime is 10.3, and
  // Photo accepts a press from 10.6 on.
  PhotoTime = SC::GetC<TimerManager>()->GetTimeNow() + kShutterRestSeconds;
  SecondPhoto = SC::GetC<GameModeManager>()->IsSceneMode();
}

void TakePhotoGUI::OnDisable() {
  StopTurning(true);
  KillTweens(this);
  // The views below hold the textures too, so clearing `shots` alone would not let go of them.
  shots.clear();
  for (Node* slot : PhotoList) ShowPhoto(*slot, nullptr);
  for (Node* choice : ChoosePhotoList) ShowPhoto(*choice, nullptr);
  for (Node* thumbnail : FlyPhotoNode->Parent()->Children()) ShowPhoto(*thumbnail, nullptr);
}

void TakePhotoGUI::RandomDoAni() {
  if (!PlayerNodeAni) return;
  PlayerNodeAni->SetTrigger(fmt::format("Photo_{}", CHelper::RandomIntBoth(1, kPoses)));
  // Asks for itself again after each pose, which makes an endless chain. PhotoOver breaks it by
  // removing the timer of this type and name.
  SC::GetC<TimerManager>()->CreateDelayTimeOne(TimerType::Battle, kPoseTimer, kPoseSeconds,
                                               {this, &TakePhotoGUI::RandomDoAni});
}

void TakePhotoGUI::ShowCount() {
  PhotoNode->At<engine::Text>("Count/Text")->text =
      fmt::format("{}/{}", std::min(kShots, PhotoIndex + 1), kShots);
}

void TakePhotoGUI::Photo() {
  const float now = SC::GetC<TimerManager>()->GetTimeNow();
  if (now - PhotoTime < kShutterRestSeconds) return;
  PhotoTime = now;
  // Kept as a copy, because PhotoIndex may have moved on by the time the capture is delivered.
  const int index = ++PhotoIndex;
  ShowCount();
  if (index >= std::ssize(PhotoList)) return;

  SC::GetC<SoundManager>()->PlaySoundByName("Photo", false);
  // The flight begins before there is a photo. The thumbnail rests for half a second first, which
  // normally leaves time for the delivery to fill it.
  Node* thumbnail = FlyToSlot(index);
  const auto keep = [this, index, thumbnail](TexturePtr photo, TexturePtr scenePicture) {
    shots[index] = {photo, std::move(scenePicture)};
    ShowPhoto(*PhotoList[index], photo);
    ShowPhoto(*ChoosePhotoList[index], photo);
    ShowPhoto(*thumbnail, photo);
  };
  SC::GetC<RoleManager>()->StartScreenShot({this, keep}, SecondPhoto);
}

Node* TakePhotoGUI::FlyToSlot(int index) {
  Node* slot = PhotoList[index];
  Node* thumbnail = CHelper::CreateItem(FlyPhotoNode);
  const auto land = [this, slot] {
    TweenScale(slot, Vec3(1), 0.2f).SetEase(engine::Ease::OutBack);
    // Flights all last 2 seconds: 0.5 of rest, 0.5 of travel and 1 of shrinking. Shots land in the
    // order they were taken, so the last slot closes the session after the others have been
    // filled.
    if (slot == PhotoList.back()) PhotoOver();
  };
  TweenSequence(this)
      .Wait(0.5f)
      .Then(TweenPosition(thumbnail, slot->Position(), 0.5f))
      .With(TweenScale(thumbnail, Vec3(kLandedThumbnailScale), 0.5f))
      .Then(TweenScale(thumbnail, Vec3(0), 1).SetEase(engine::Ease::InBack))
      .Call(land)
      .SetId(std::to_string(index));
  return thumbnail;
}

void TakePhotoGUI::SetShooting(bool shooting) {
  PhotoBtn->SetActive(shooting);
  PhotoNode->SetActive(shooting);
  ChoosePhotoNode->SetActive(!shooting);
}

void TakePhotoGUI::PhotoOver() {
  SetShooting(false);
  SC::GetC<TimerManager>()->RemoveTimer(TimerType::Battle, kPoseTimer);
}

void TakePhotoGUI::ChoosePhoto(Node* item) {
  // The position among the siblings is the index of the shot, because OnCreate listed the buttons
  // in the order of the children. Reordering them, or adding a child that is no choice, would pick
  // the wrong photo.
  const size_t chosen = item->SiblingIndex();
  if (chosen >= shots.size()) return;
  auto* role = SC::GetC<RoleManager>();
  // Handed over before the screen is hidden, because OnDisable clears `shots`.
  role->PhotoTex = shots[chosen].photo;
  role->FadePhotoTex = shots[chosen].scenePicture;
  SC::GetC<GUIManager>()->HideGUI(GUIStringLocal::TakePhotoGUI);
  Over();
  // The scene picture is there for what Over runs and no longer; otherwise a later save without
  // one would store it under another garment. PhotoTex stays set.
  role->FadePhotoTex = nullptr;
}

void TakePhotoGUI::Over() {
  // A closet photo ends in the closet, with neither the level's summary nor an ad.
  if (auto* closet = SC::GetC<ClosetManager>(); closet->IsClosetPhoto()) return closet->PhotoOver();
  SC::GetC<GameModeManager>()->GameSummaryEvent();
  SC::GetC<SmallManager>()->ShowInsertAd();
}

void TakePhotoGUI::SavePhotoToGallery() {
  if (!GameSetting::Ins()->SavePhotoToGallery) return;
  for (const Shot& shot : shots) {
    // Saves each shot of the session, not just a chosen one. Slots without a photo are skipped,
    // and a failed save is logged without stopping the rest.
    if (!shot.photo) continue;
    const auto file = engine::gallery::Save(shot.photo->Pixels(), "Fabrimo", "MyCloth");
    engine::LogDebug("Permission result: Granted");
    if (file) {
      engine::LogDebug("Media save result: True {}", file->string());
    } else {
      engine::LogWarning("Media save result: False ");
    }
  }
}

void TakePhotoGUI::BGBtnClick() { SC::GetC<GUIManager>()->ShowGUI(GUIStringLocal::MapGUI); }
