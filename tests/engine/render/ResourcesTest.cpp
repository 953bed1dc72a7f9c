/*
 * Writes pictures and models into a temporary folder, or takes the baked ones, and loads them by
 * name through the engine's finders. The tests cover sharing and release, reading ahead, and what
 * a damaged file leads to: a blank picture, a null result, or a ModelError from the reader.
 * SetAssetFolder has to come before the first lookup by name, and a LogRecorder before the calls
 * whose messages it should collect.
 */
#include <random>

#include "engine/assets/AssetFolder.h"
#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/render/Images.h"
#include "engine/render/Sprite.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/gltf/GltfReader.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Resources = Stage;

TEST_F(Resources, AnImageIsSharedWhileHeldAndCarriesItsNotes) {
  SetAssetFolder(data.Path());
  data.Write("Resources/Images/Pill.png",
             EncodePng(Bitmap(40, 20, kRed),
                       {{"density", "2"}, {"slice", "1 2 3 4"}, {"wrap", "repeat"}}));
  SpritePtr sprite = FindSprite("Pill");
  ASSERT_TRUE(sprite);
  // Two pixels to the unit: 40 by 20 pixels make a sprite of 20 by 10.
  EXPECT_EQ(sprite->Size(), Vec2(20, 10));
  EXPECT_EQ(sprite->border, Vec4(1, 2, 3, 4));
  EXPECT_TRUE(sprite->texture->repeat);
  EXPECT_EQ(FindTexture("Pill"), sprite->texture);
  EXPECT_EQ(sprite->texture->Pixels().At(39, 19), kRed);

  const std::weak_ptr<Texture> texture = sprite->texture;
  sprite = nullptr;
  // The finder may keep no owning reference of its own, or dropping the last sprite would not free
  // the texture.
  EXPECT_TRUE(texture.expired());
  EXPECT_FALSE(FindSprite("Missing"));
  // This path leads to a file that exists, yet a name that climbs out of the image folder finds
  // nothing.
  EXPECT_FALSE(FindSprite("../Images/Pill"));
}

TEST_F(Resources, BrokenFilesAreLoggedWithTheirPaths) {
  SetAssetFolder(data.Path());
  const std::string png = EncodePng(Bitmap(64, 64, kRed));
  data.Write("Resources/Images/Short.png", png.substr(0, png.size() - 30));
  data.Write("Resources/Images/Words.png", "not a picture");
  data.Write("Models/Words.glb", "not a model");

  LogRecorder log;
  // The header survives the cut, so the texture keeps its size of 64 by 64 and its pixels come out
  // blank.
  EXPECT_EQ(FindTexture("Short")->Pixels(), Bitmap(64, 64));
  EXPECT_FALSE(FindSprite("Words"));
  EXPECT_FALSE(Model::Load("Words"));
  // The matcher wants one message per file in the order of the lookups, so a failure reported
  // twice would fail here too.
  EXPECT_THAT(log.Take(),
              ElementsAre(HasSubstr("Short.png"), HasSubstr("Words.png"), HasSubstr("Words.glb")));
}

TEST_F(Resources, ABackdropDecodedAheadReadsAsItsFile) {
  SetAssetFolder(data.Path());
  Bitmap backdrop(1024, 1024, kRed);
  backdrop.At(1023, 0) = kBlue;
  const std::string png = EncodePng(backdrop);
  data.Write("Resources/Images/Whole.png", png);
  data.Write("Resources/Images/Short.png", png.substr(0, png.size() - 30));
  data.Write("Resources/Images/Replaced.png", png);

  const TexturePtr whole = FindTexture("Whole");
  whole->DecodeAhead();
  // Asking twice must do no harm, whether or not the first decoding has finished.
  whole->DecodeAhead();
  EXPECT_EQ(whole->Pixels(), backdrop);

  const TexturePtr released = FindTexture("Whole");
  // Releasing is tried both before and after a request; either way the file can still be read
  // afterwards.
  released->ReleaseDecoded();
  released->DecodeAhead();
  released->ReleaseDecoded();
  EXPECT_EQ(released->Pixels(), backdrop);

  const TexturePtr replaced = FindTexture("Replaced");
  replaced->DecodeAhead();
  // Pixels set by hand win over a decoding of the file that was asked for earlier.
  replaced->SetPixels(Bitmap(2, 2, kBlue));
  EXPECT_EQ(replaced->Pixels(), Bitmap(2, 2, kBlue));

  LogRecorder log;
  const TexturePtr broken = FindTexture("Short");
  broken->DecodeAhead();
  EXPECT_EQ(broken->Pixels(), Bitmap(1024, 1024));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Short.png")));
}

TEST_F(Resources, AModelReadAheadLoadsWithItsPicturesOrIsLoggedThen) {
  SetAssetFolder(BakedAssets());
  // Read straight from the bytes, as a yardstick for the model that goes through ReadAhead and
  // Load.
  const auto direct = ReadGltf(*ReadFile(BakedAssets() / "Models/characters/Player_1.glb"));
  Model::ReadAhead("characters/Player_1");
  Model::ReadAhead("characters/Player_1");
  const auto model = Model::Load("characters/Player_1");
  ASSERT_TRUE(model);
  EXPECT_EQ(Model::Load("characters/Player_1"), model);
  EXPECT_EQ(model->nodes.size(), direct.nodes.size());
  ASSERT_EQ(model->materials.size(), direct.materials.size());
  for (const auto& [name, material] : direct.materials) {
    EXPECT_EQ(model->FindMaterial(name)->GetTexture(kMainTexture),
              material->GetTexture(kMainTexture))
        << name;
  }

  LogRecorder log;
  Model::ReadAhead("characters/Nobody");
  EXPECT_FALSE(Model::Load("characters/Nobody"));
  // ReadAhead and Load together leave a single message for the missing file.
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Nobody.glb")));
}

TEST_F(Resources, ADamagedModelIsRefusedOrSafeToUse) {
  const std::string whole = *ReadFile(BakedAssets() / "Models/laces/Lace_7.glb");
  // A GLB file opens with a 12-byte header and an 8-byte chunk header, so 19 bytes end just short
  // of the first chunk's content.
  for (size_t size : {size_t(0), size_t(19), size_t(500), whole.size() - 1}) {
    EXPECT_THROW(ReadGltf(whole.substr(0, size)), ModelError) << size;
  }

  // Other digits make other indices, counts, offsets and types of a file that still parses.
  std::vector<size_t> digits;
  // The JSON text starts at byte 20 and ends before the next chunk's 4-byte length, which precedes
  // its BIN mark.
  for (size_t i = 20; i < whole.find(std::string("BIN\0", 4)) - 4; ++i) {
    // Compares the character before the run of digits with the last dot. In 0.25 the 2 and the 5
    // follow the dot and are skipped, while the 0 is kept.
    const bool inWholeNumber = whole.find_last_not_of("0123456789", i) != whole.rfind('.', i);
    if (std::isdigit(whole[i]) && inWholeNumber) digits.push_back(i);
  }
  // A fixed seed makes the same damage on every run.
  std::mt19937 random(1);
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    std::string damaged = whole;
    // Digits from 1 to 9 put no leading zero into a number, which would break the JSON itself.
    for (int i = 0; i < 2; ++i) damaged[digits[random() % digits.size()]] = '1' + random() % 9;
    try {
      Node* holder = Node::Create("Holder");
      ReadGltf(damaged).Instantiate(*holder);
      // Drawing puts the damaged indices and counts to use. Any exception other than ModelError
      // fails the test.
      camera->Capture({8, 8});
      holder->DestroyNow();
    } catch (const ModelError&) {
      ++refused;
    }
  }
  // Enough refusals show that the damage does reach the reader's checks.
  EXPECT_GT(refused, 30);
}

}  // namespace
}  // namespace engine
