/*
 * Runs the core services inside a game started by the fixture, apart from the pool test, which
 * needs no game. Loading and playback take time, so the tests let frames or seconds pass and
 * compare the state before and after. A second `Boot` starts the game again, after which the
 * services must be fetched anew.
 */
#include <gmock/gmock.h>

#include "core/assets/ImageManager.h"
#include "core/camera/CcameraManager.h"
#include "core/facade/SmallManager.h"
#include "core/language/LanguageManager.h"
#include "core/language/MessageManager.h"
#include "core/pools/GameElementManager.h"
#include "core/pools/PoolManager.h"
#include "core/pools/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "core/storage/RoleData.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "support/GameFixture.h"

namespace {

using engine::Json;
using engine::Node;
using testing::ElementsAre;

using CoreServicesTest = GameFixture;

TEST_F(CoreServicesTest, TextsFollowTheLanguageOnceItsTableIsThereAndFallBackToEnglish) {
  // The ID occurs twice to show that the first row wins.
  ReplaceTable("Language/French/MessageConfig", Json::parse(R"({"all": [
      {"ID": "Hello", "Language": "Salut {0}"}, {"ID": "Hello", "Language": "second"}]})"));
  Boot();
  const auto* messages = Get<MessageManager>();
  const std::string english = messages->GetMessage("TalkTake1");
  std::vector<std::string> shown;
  const engine::Callback<> label = [&] { shown.push_back(messages->GetMessage("Hello", {"Léa"})); };
  Get<LanguageManager>()->AddLabel(label);
  // Added twice, the label is still refreshed only once for each change.
  Get<LanguageManager>()->AddLabel(label);

  Get<LanguageManager>()->ChangeLanguage(Language::French);
  // Nothing is shown yet, as the French table is still loading. Choosing French a second time,
  // when it is already there, causes no further refresh.
  EXPECT_THAT(shown, ElementsAre());
  Frames(2);
  Get<LanguageManager>()->ChangeLanguage(Language::French);
  EXPECT_THAT(shown, ElementsAre("Salut Léa"));
  EXPECT_EQ(messages->GetMessageWithDefault("TalkTake1", "none"), english);
  // The default is returned as it stands: its placeholder is not filled in, even though an
  // argument is given.
  EXPECT_EQ(messages->GetMessageWithDefault("Nowhere", "{0}", {"x"}), "{0}");
}

TEST_F(CoreServicesTest, SoundsKeepTheirDistanceAndObeyTheSavedSwitches) {
  Boot();
  auto* sounds = Get<SoundManager>();
  // Stops the sound first, so a source that plays afterwards can only have been started by this
  // request.
  const auto starts = [&] {
    sounds->StopSound("Star");
    sounds->PlaySoundByName("Star");
    return sounds->GetAudioSourceByName("Star")->IsPlaying();
  };
  EXPECT_TRUE(starts());
  // Five frames after a start the sound is refused, and one frame later it is allowed. The refused
  // attempt does not begin the wait again.
  Frames(5);
  EXPECT_FALSE(starts());
  Frames(1);
  EXPECT_TRUE(starts());

  sounds->StopAllSound(/*stopBGM=*/false);
  Wait(1);
  // Enough time has passed, so it is `StopAllSound` that keeps the sound silent, while the music
  // was spared.
  EXPECT_FALSE(starts());
  EXPECT_TRUE(sounds->GetAudioSourceByName("BGM")->IsPlaying());

  PrepareSave({{"MusicOff", true}});
  Boot();
  EXPECT_FALSE(Get<SoundManager>()->GetAudioSourceByName("BGM")->IsPlaying());
}

TEST_F(CoreServicesTest, ElementsWaitForTheirTemplateAndReturnOnTimeOnce) {
  Launch();
  auto* pool = Get<GameElementManager>();
  std::vector<Node*> crowns;
  const NodeCallback keep = [&](Node* crown) { crowns.push_back(crown); };
  pool->CreateObj("Crown", 0.1f, keep);
  // The template is not loaded yet, so the callback comes later and not from within the call.
  EXPECT_TRUE(crowns.empty());
  Wait(2);
  EXPECT_TRUE(crowns.at(0)->IsActive());

  pool->CreateObj("Crown", 1, keep);
  Wait(1.1f);
  EXPECT_FALSE(crowns.at(1)->IsActive());

  pool->CreateObj("Crown", 1, keep);
  // Thrown back twice, the crown must be in the pool only once, or both requests below would get
  // the same node. Its one-second timer is also still pending and must not take the crown from its
  // new user, who asked for no return.
  pool->ThrowIntoPool(crowns.at(2));
  pool->ThrowIntoPool(crowns.at(2));
  pool->CreateObjNoRecover("Crown", keep);
  pool->CreateObjNoRecover("Crown", keep);
  Wait(1.1f);
  EXPECT_THAT(crowns,
              ElementsAre(crowns[0], crowns[1], crowns[1], crowns[1], testing::Ne(crowns[1])));
  EXPECT_TRUE(crowns[1]->IsActive());
}

TEST_F(CoreServicesTest, SceneObjectsAndPlainNodesComeFromTheirPools) {
  Boot();
  Get<SceneManager>()->CreateSceneObjectOnlyOne("WinEff");
  Get<SceneManager>()->CreateSceneObjectOnlyOne("WinEff");
  Get<SceneManager>()->CreateSceneObjectWithParent("WinEff", "Corner");
  // The second request for a single WinEff adds nothing. The two children are that one and Corner,
  // which holds the third.
  EXPECT_EQ(Find("Scene")->ChildCount(), 2);
  Node* parked = Find("Scene/Corner/WinEff");
  ASSERT_TRUE(parked);

  GameElementManager& elements = *Get<GameElementManager>();
  elements.ThrowObjectIntoPool(parked);
  EXPECT_FALSE(parked->IsActive());
  EXPECT_EQ(elements.GetObjectFromPoolByName("WinEff"), parked);
  // The pool for this name is empty now, so the node passed in serves as the model for a new one.
  EXPECT_EQ(elements.GetObjectFromPoolByNode(parked, "Other", {})->Name(), "Other");
}

TEST(PoolManagerTest, HandsObjectsOutOnceAndOldestFirst) {
  PoolManager pool;
  const auto first = std::make_shared<int>(1), second = std::make_shared<int>(2);
  // The first object is listed twice but handed out once. After both have gone, `GetClass` gives
  // null, whereas `CreateClass` makes a new object, an int of 0.
  pool.AddList<int>("Number", {first, second, first});
  EXPECT_EQ(pool.GetClass<int>("Number"), first);
  EXPECT_EQ(pool.CreateClass<int>("Number"), second);
  EXPECT_EQ(pool.GetClass<int>("Number"), nullptr);
  EXPECT_EQ(*pool.CreateClass<int>("Number"), 0);
}

TEST_F(CoreServicesTest, TheCameraStartsItsPathAgainIfItHasOne) {
  Boot();
  // The camera has no path at this point, and the call has to cope with that.
  Get<CcameraManager>()->DoPath();
  Node* camera = Find("MainCamera");
  // Switched off while the animator is filled, so that it is not running before it has its clip.
  camera->SetActive(false);
  engine::Fields(*camera->Add<engine::Animator>())
      .Read(
          Json::parse(
              R"({"Clips": {"Pan": {"Tracks": {".": {"Position": [[0, [0, 0, 0]], [1, [3, 0, 0]]]}}}}})"),
          {.node = camera, .root = camera});
  camera->SetActive(true);
  Wait(1.2f);
  // The clip moves x from 0 to 3 within a second, so after 1.2 seconds it rests at the end. A
  // small x after the next call proves that it began again.
  EXPECT_FLOAT_EQ(camera->LocalPosition().x, 3);
  Get<CcameraManager>()->DoPath();
  Frames();
  EXPECT_LT(camera->LocalPosition().x, 0.5f);
}

TEST_F(CoreServicesTest, AStreamedImageIsLoadedOnceAndTriedAgainAfterAFailure) {
  const auto file = OwnAssets() / "Image/Late.png";
  Boot();
  std::vector<engine::SpritePtr> sprites;
  const SpriteCallback keep = [&](engine::SpritePtr sprite) { sprites.push_back(sprite); };
  Get<ImageManager>()->LoadSprite("Late.png", keep);
  Frames(2);
  // The failed load leaves a message but does not call back, as the list of sprites at the end
  // shows.
  EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("Late.png")));

  ASSERT_FALSE(engine::ReplaceFile(file, engine::EncodePng({2, 2})));
  // The earlier failure must not be remembered, now that the file exists. These three requests
  // bring two answers, both with the same sprite.
  Get<ImageManager>()->LoadSprite("Late.png", keep);
  Get<ImageManager>()->LoadSprite("Late.png", keep);
  Frames(2);
  Get<ImageManager>()->LoadSprite("Late.png", keep);
  EXPECT_THAT(sprites, ElementsAre(testing::NotNull(), sprites.at(0)));
}

TEST_F(CoreServicesTest, ViewUnitsAre720ToTheScreensWidth) {
  options.screenSize = {1080, 2340};
  Boot();
  // The scale is 720 / 1080, so the screen is 720 by 1560 units and its middle is at (360, 780).
  // The depth of 9 is dropped.
  EXPECT_EQ(SmallManager::GetConverPos({0.5f, 0.5f, 9}), engine::Vec3(360, 780, 0));
  // Measured from another origin, 360 and 640 units further on: 780 - 640 = 140.
  EXPECT_EQ(SmallManager::GetConverPos({0.5f, 0.5f, 9}, false), engine::Vec3(0, 140, 0));
  EXPECT_NEAR(Get<SmallManager>()->GetUIViewPos({1, 1, 0}).y, 880, 0.01f);
}

}  // namespace
