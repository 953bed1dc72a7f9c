/*
 * Compares changing one saved value in the live game with merely encrypting the same content and
 * replacing a file with it. The budget limits the ratio of the two, which depends less on the
 * machine than milliseconds would.
 */
#include "Benchmarks.h"
#include "Budgets.h"
#include "Timing.h"
#include "app/Game.h"
#include "core/storage/Cipher.h"
#include "core/storage/RoleData.h"
#include "engine/Application.h"
#include "engine/base/Files.h"
#include "support/Designs.h"
#include "support/Paths.h"

namespace {

constexpr int kDesignsIn50Kilobytes = 1170;

}  // namespace

void MeasureSavedValue(Report& report) {
  const TempFolder data;
  const engine::Json values = SaveWithDesigns(std::vector(kDesignsIn50Kilobytes, 100));
  // Written before the application and the game exist, so that they start with the large save
  // already in their data folder.
  const auto save = data.Write("kk.aka", cipher::Encrypt(values.dump()));
  const engine::LaunchOptions options{
      .dataFolder = data.Path(), .assetFolder = BakedAssets(), .unattended = true};
  engine::Application application(Game::kName, options);
  const Game game(options);
  // The start scene boots over several frames, so the game is stepped until the role data holds
  // this value.
  RoleData* player = SC::GetC<RoleData>();
  while (player->GetRoleData("RankClothIndex").is_null()) application.Step(1.f / 60);

  const double bare = SecondsPerCall([&] {
    const auto error = engine::ReplaceFile(data / "bare", cipher::Encrypt(values.dump()));
    if (error) throw std::system_error(error);
  });
  const double saved = SecondsPerCall([&] { player->AddGold(1); });
  // The division drops the remainder, so 50,900 bytes print as 50 KB.
  report.Add(fmt::format("one saved value, {} KB save", file_size(save) / 1000), saved / bare,
             budget::kSavedValue,
             fmt::format("{:.2f} ms, bare write {:.2f} ms", saved * 1000, bare * 1000));
}
