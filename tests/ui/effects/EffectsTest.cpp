/*
 * Plays pooled effects, tips and particles in a running game and checks when they appear, what
 * they show and when they go. Requests go to a manager, game time is advanced with Wait() or
 * Frames(), and the results are read from the effects' canvas parent, a callback or the scene
 * tree. Much rests on timing, so the waits bracket the moment at which something should change.
 */
#include <gmock/gmock.h>

#include "core/timers/TimerManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/Text.h"
#include "support/GameFixture.h"
#include "ui/effects/CParticleManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/TipManager.h"

using engine::Node;

class EffectsTest : public GameFixture {
 protected:
  void SetUp() override {
    Boot();
    effects = Get<EffectManager>();
  }
  std::vector<Node*> OnCanvas() const { return effects->UIEffParent->Children(); }

  EffectManager* effects = nullptr;
};

TEST_F(EffectsTest, EveryEffectSparklesAgainWhenItIsReused) {
  for (const char* name :
       {"LaceShowEff", "ClothShowEff1", "ClothShowEff2", "WinEff", "HappyEff", "UnlockModeEff",
        "UnlockShowItem", "RewardGoldEff", "HeartEff", "LevelRewardEff", "GoldFly"}) {
    SCOPED_TRACE(name);
    // The second round follows ClearAll(), so it fails if a reused effect comes back without
    // emitting particles.
    for (int use = 0; use < 2; ++use) {
      // Reset in each round, so that the assertion below cannot pass on the node of the round
      // before.
      Node* effect = nullptr;
      effects->CreatEff(name, -1, 0, [&](Node* spawned) { effect = spawned; });
      Wait(0.3f);
      ASSERT_TRUE(effect);
      EXPECT_THAT(effect->GetAllInChildren<engine::ParticleSystem>(),
                  testing::Contains(
                      testing::Property(&engine::ParticleSystem::ParticleCount, testing::Gt(0u))));
      effects->ClearAll();
      EXPECT_FALSE(effect->IsActive());
    }
  }
}

TEST_F(EffectsTest, GoldShowsItsAmountForItsLifetime) {
  for (const auto& [count, text] : {std::pair{120, "120"}, {0, ""}}) {
    effects->RewardGoldEff(count);
    // The effect is still there after 1.4 seconds and gone after 1.7. The empty canvas is also
    // what lets the next amount expect exactly one child. An amount of 0 leaves the text empty.
    Wait(1.4f);
    ASSERT_EQ(OnCanvas().size(), 1u);
    EXPECT_EQ(OnCanvas()[0]->At<engine::Text>("Text")->text, text);
    Wait(0.3f);
    EXPECT_TRUE(OnCanvas().empty());
  }
}

TEST_F(EffectsTest, TheUnlockBurstWaitsAndGoesWithTheLevelOrItsButton) {
  Node* button = Node::Create("Button", Find("Canvas"));
  effects->CreatModeUnlockEff(button);
  // The burst must arrive between 0.9 and 1.1 seconds after the request.
  Wait(0.9f);
  EXPECT_EQ(button->ChildCount(), 0);
  Wait(0.2f);
  EXPECT_EQ(button->ChildCount(), 1);
  Wait(2);

  effects->CreatModeUnlockEff(button);
  Frames(2);
  // Removing the battle timers cancels the pending burst. The wait of 1.2 seconds runs past its
  // latest moment, and a count of 0 also shows that the first burst has left the button.
  Get<TimerManager>()->RemoveTimer(TimerType::Battle);
  Wait(1.2f);
  EXPECT_EQ(button->ChildCount(), 0);

  effects->CreatModeUnlockEff(button);
  // The button goes while its burst is pending. Nothing is asserted afterwards: the test passes if
  // the delayed work copes with the destroyed parent.
  button->DestroyNow();
  Wait(1.2f);
}

TEST_F(EffectsTest, ATipShowsOnlyAKnownMessage) {
  Get<TipManager>()->Tip("NoSuchMessage");
  Get<TipManager>()->Tip("NoAD_Tip");
  Wait(0.1f);
  // Two tips were requested, so a single child means that the unknown one put nothing on the
  // canvas.
  ASSERT_EQ(OnCanvas().size(), 1u);
  EXPECT_THAT(OnCanvas()[0]->At<engine::Text>("Item/Text")->text, testing::HasSubstr("advert"));
}

using ParticlePoolTest = GameFixture;

TEST_F(ParticlePoolTest, NeedsItsCameraServesEarlyRequestsAndReusesInstances) {
  ReplaceTable("ParticlePath", {{{"Path", "Sources/Prefab/Element/WinEff.prefab"}}});
  Launch();
  // No "CameraParticle" exists yet, so this request must never be served; its callback fails the
  // test if it runs.
  Get<CParticleManager>()->CreateObjNoRecover("WinEff", true, [] { ADD_FAILURE(); });

  Node::Create("CameraParticle")->Add<engine::Camera>();
  CParticleManager pool;
  pool.Init();
  EXPECT_TRUE(Find("Canvas/RawImageObj"));
  std::vector<Node*> served;
  const auto note = [&](Node* instance) { served.push_back(instance); };
  // Requested right after Init(), before the prefab is ready, so the instance comes some frames
  // later. Later requests are answered within the call.
  pool.CreateObjNoRecover("WinEff", false, note);
  ASSERT_TRUE(RunUntil([&] { return served.size() == 1; }));

  pool.CreateObj("WinEff", true, 0.5f, note);
  EXPECT_EQ(served.at(1)->Parent(), Find("ParticleParent"));
  Wait(0.6f);
  EXPECT_FALSE(served[1]->IsActive());
  pool.CreateObjNoRecover("WinEff", true, note);
  // The instance lent for 0.5 seconds was deactivated after its time, and is now handed out again
  // instead of a new one.
  EXPECT_EQ(served.at(2), served[1]);
  EXPECT_TRUE(served[2]->IsActive());
}
