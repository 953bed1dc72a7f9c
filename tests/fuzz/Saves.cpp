/*
 * Builds a save that starts from seven ranked designs. The designs' pictures go into the data
 * folder and their 2D lists are copied to 3D before the stock is filled, then the player's numbers
 * and the open modes are set on the same save.
 */
#include "fuzz/Saves.h"

#include "core/types/ModeType.h"
#include "support/ClosetStock.h"
#include "support/Designs.h"

engine::Json RichSave(const std::filesystem::path& dataFolder) {
  ClosetStock stock(dataFolder);
  // A reference, so the assignments below change the stock's own save before `Fill` runs.
  engine::Json& save = stock.save;
  const std::vector<int> hearts{0, 3, 40, 40, 900, 25'000, 7};
  save = SaveWithDesigns(hearts);
  for (size_t index = 1; index <= hearts.size(); ++index) {
    WritePicture(dataFolder / fmt::format("ClothIcon_1_{}.png", index),
                 engine::Bitmap(60, 100, {200, 90, 140, 255}));
  }
  for (const std::string list : {"RankClothList", "ClothDataList"}) {
    const engine::Json flat = save[list + "2D"];
    save[list + "3D"] = flat;
  }
  stock.Fill();
  // One wardrobe and some laces are left to buy.
  for (const char* key : {"ClosetUnlock4", "UnlockItemBuff4", "UnlockItemBuff26"}) save.erase(key);

  save.update({{"Gold", 20'000}, {"Star", 60}, {"GameDay", 9}, {"DemoLevel", 24}});
  for (int mode = 0; mode <= int(ModeType::Home); ++mode) {
    const std::string name = engine::EnumName(ModeType(mode));
    if (engine::EnumFromName<ModeType>(name)) save["ModeUnlock" + name] = true;
  }
  return save;
}
