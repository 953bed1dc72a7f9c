#pragma once

#include <string>
#include <vector>

#include "core/registry/Singleton.h"
#include "engine/render/Resources.h"
#include "engine/scene/Node.h"

/// Spawns short-lived effects from the element pool. Every one waits on the Battle timer channel,
/// so none appears inside the call, and one that is still waiting is dropped with the level.
///
/// A lifetime is in seconds; -1 lasts until ClearAll, and 0 as long as the effect's particles.
class EffectManager : public Singleton<EffectManager> {
 public:
  using Spawned = engine::Callback<engine::Node*>;

  void Init() override;

  void CreatEff(const std::string& name, float lifetime, float delay = 0, Spawned callback = {});
  /// As CreatEff, with SetUI before `callback`.
  void CreatUIEff(const std::string& name, float lifetime, Spawned callback = {});
  /// Moves an effect to the middle of the canvas, in front of the screens.
  void SetUI(engine::Node* effect) const;
  /// Returns every effect to the pool.
  void ClearAll();

  // On the stage.
  void LaceShowEff(Spawned callBack);
  void ClothShowEff1(float time) { CreatEff("ClothShowEff1", time); }
  void ClothShowEff2(float time) { CreatEff("ClothShowEff2", time); }
  void WinEff(float time) { CreatEff("WinEff", time); }
  void HappyEff(float time) { CreatEff("HappyEff", time); }

  // In the canvas.
  /// Bursts on `parent` a second from now.
  void CreatModeUnlockEff(engine::Node* parent);
  void UnlockShowItem(engine::SpritePtr sprite);
  /// Shows no number for a count of zero or less.
  void RewardGoldEff(int count);
  void HeartEff(engine::Vec3 worldPosition);
  void LevelRewardEff();
  void UnenoughGold();
  /// On the result screen: coins fly to the gold counter, and then the panel "Info" flies away.
  void GoldFly();
  /// As GoldFly, but the panel leaves at once.
  void GoldFly2();

  /// Shows the transition overlay and plays its transition of that number.
  void ShowTransit(int index);

  engine::Handle<engine::Node> EffectParent;
  engine::Handle<engine::Node> UIEffParent;

 private:
  std::vector<engine::Handle<engine::Node>> EffNodeList;
  /// Of the latest timer's name.
  int index = 0;
};
