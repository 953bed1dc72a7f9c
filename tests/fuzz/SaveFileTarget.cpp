/*
 * Puts a damaged save file in place in each run, opens it as a start of the game would and checks
 * that no data is lost. The game has two acceptable answers: it keeps the file aside byte for
 * byte, or it writes back everything that the text held.
 */
#include "core/entity/BindPropManager.h"
#include "core/entity/EntityManager.h"
#include "core/storage/Cipher.h"
#include "core/storage/FileHelper.h"
#include "core/storage/RoleData.h"
#include "engine/base/Files.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "fuzz/Campaign.h"
#include "fuzz/Mutation.h"
#include "fuzz/Targets.h"

namespace {

constexpr const char* kSaves[] = {
    R"({"Gold":150})", R"({"a":[[[[[[1]]]]]],"b":{"":{"":{"":{"":{"":0}}}}}})",
    R"({"Gold":20,"MapBGID":"Pub","NewPhoto":true,"RankClothList2D":{"1":"3"},"x":-1.5e3,"y":"é"})"};

/// Editing bytes would never build this, which overflows the stack of whatever recurses into it.
std::string Nested(size_t depth) {
  return R"({"Gold":1,"deep":)" + std::string(depth, '[') + std::string(depth, ']') +
         R"(,"Star":2})";
}

/// As a start of the game does: reads the save and writes it back.
void OpenSave() {
  // Declared first, so the scene is there before the managers are set up, and it is gone after
  // each opening.
  const engine::Scene scene;
  SC::InitClass<BindPropManager>();
  SC::InitClass<EntityManager>();
  SC::InitClass<RoleData>();
  SC::GetC<RoleData>()->GetGold();
}

}  // namespace

void FuzzSaveFile(Campaign& campaign) {
  Dice& dice = campaign.dice;
  engine::SetDevice({.dataFolder = campaign.options.launch.dataFolder});
  const std::filesystem::path save = FileHelper::GetPlayerDataPath();
  const std::filesystem::path aside = save.string() + ".damaged1";
  while (campaign.Next()) {
    const bool enciphered = dice.OneIn(4);
    const std::string whole = dice.Among(kSaves);
    // About one save in a hundred is nested, up to 100,000 levels deep.
    const std::string damaged = dice.OneIn(100)
                                    ? Nested(dice.Between(1, 100'000))
                                    : Mutated(enciphered ? cipher::Encrypt(whole) : whole, dice);
    campaign.Note((enciphered ? "bytes " : "text ") + Quoted(damaged));
    // Text is enciphered only after the damage, so that it gets past the cipher and reaches the
    // JSON parser. Damage to enciphered bytes tests the deciphering itself.
    const std::string bytes = enciphered ? damaged : cipher::Encrypt(damaged);
    FileHelper::WriteFile(save, bytes);

    OpenSave();
    // Text that is no JSON gives a discarded value in the comparison below, as the parser is told
    // not to throw.
    if (const auto kept = engine::ReadFile(aside)) {
      if (kept != bytes) throw Finding("the damaged save was changed");
      // Otherwise the next run would find this file and take it for its own.
      std::filesystem::remove(aside);
    } else if (const std::string text(cipher::TextOf(cipher::Decrypt(bytes).value_or("")));
               FileHelper::ReadJson() != engine::Json::parse(text, nullptr, false)) {
      throw Finding("the save was neither kept aside nor written back whole");
    }
  }
}
