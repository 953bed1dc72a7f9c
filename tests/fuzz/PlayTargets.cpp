/*
 * Holds two targets that let a RandomPlayer loose on the whole game. FuzzPlay plays on a sound
 * save with restarts in between, and treats log lines, overlapping screens and negative gold as
 * findings. FuzzSaveValues keeps restarting on saves with damaged values and looks only for
 * crashes, hangs and a player who is stuck. Both take the screen size and some settings from the
 * seed, which has to happen before the session starts.
 */
#include "core/storage/FileHelper.h"
#include "core/storage/RoleData.h"
#include "engine/device/Gallery.h"
#include "fuzz/Campaign.h"
#include "fuzz/Mutation.h"
#include "fuzz/RandomPlayer.h"
#include "fuzz/Saves.h"
#include "fuzz/Session.h"
#include "fuzz/Targets.h"

namespace {

// Bits of the seed, so that neighbouring seeds cover different setups. Seed 5 is 4 + 1: a rich
// save and painting on the model, on screen 5 % 3 = 2, which is 768 by 1024.
enum SeedBit { kOnModel = 1, kReducedScreen = 2, kRich = 4 };

// In actions, on average.
constexpr int kBetweenRestarts = 500;
constexpr int kBetweenDrawings = 150;
constexpr int kBetweenGalleryPictures = 30;
/// A restart must not rescue a player who is stuck, so it comes only this soon after a change.
constexpr int kLongestStayBeforeRestart = 30;
// An exact count, unlike the averages above.
constexpr int kActionsOnOneDamagedSave = 60;

/// What the command line sets comes later, and so holds.
void SetUpFromSeed(uint32_t seed, engine::LaunchOptions& options) {
  static constexpr engine::IVec2 kScreens[] = {{720, 1280}, {540, 1170}, {768, 1024}};
  options.screenSize = kScreens[seed % std::size(kScreens)];
  const auto has = [&](SeedBit bit) { return seed & bit ? "true" : "false"; };
  options.settings.insert(options.settings.begin(), {{"PaintOnModel", has(kOnModel)},
                                                     {"GameGUI_Video", has(kReducedScreen)}});
}

int Saved(std::string_view key) { return SC::GetC<RoleData>()->GetRoleData(key, 0); }

void CheckLog(Session& session) {
  // Take empties the log, so a line is reported for the action after which it appeared.
  if (const auto lines = session.log.Take(); !lines.empty()) throw Finding("logged: " + lines[0]);
}

/// Each of these screens takes the place of the others.
void CheckScreens(const std::string& place) {
  constexpr std::string_view kRivals[] = {"StartGUI",     "ChooseModeGUI", "GameGUI",
                                          "TakePhotoGUI", "GameOverGUI",   "LevelRewardGUI",
                                          "ClosetGUI"};
  const auto shows = [&](std::string_view screen) { return place.find(screen) != place.npos; };
  if (std::ranges::count_if(kRivals, shows) > 1) throw Finding("screens overlap: " + place);
}

/// Runs `play`, and takes the screenshot that the campaign asks for even when that finds something.
void WithLastShot(const Campaign& campaign, Session& session, const std::function<void()>& play) {
  const auto shoot = [&] {
    if (!campaign.options.shot.empty()) session.Shoot(campaign.options.shot);
  };
  // Only a finding is caught; it is thrown on after the shot, so that the campaign still fails.
  try {
    play();
  } catch (const Finding&) {
    shoot();
    throw;
  }
  shoot();
}

/// How far a player got.
class Coverage {
 public:
  void Count(const std::string& place) {
    ++actions_[place];
    const bool atResult = place.find("GameOverGUI") != place.npos;
    // The result screen may last for many actions but counts as one level. The flag is set here
    // and cleared only on the start screen.
    if (atResult && !std::exchange(wasAtResult_, true)) ++levels_;
    if (place.find("StartGUI") != place.npos) wasAtResult_ = false;
  }

  void Print() const {
    fmt::print("levels finished: {}, restarts: {}\n", levels_, restarts);
    for (const auto& [place, count] : actions_) {
      fmt::print("{:>8} actions on {}\n", count, place.empty() ? "no screen" : place);
    }
  }

  int restarts = 0;

 private:
  std::map<std::string, int> actions_;
  int levels_ = 0;
  bool wasAtResult_ = false;
};

}  // namespace

void FuzzPlay(Campaign& campaign) {
  Dice& dice = campaign.dice;
  Session session(campaign);
  SetUpFromSeed(campaign.options.seed, session.options);
  if (campaign.options.seed & kRich) {
    // The save has to be in place before Start.
    session.PrepareSave(RichSave(session.options.dataFolder).dump());
  }
  session.Start();

  RandomPlayer player(campaign, session);
  Coverage coverage;
  WithLastShot(campaign, session, [&] {
    while (campaign.Next()) {
      // The dice are rolled first, whatever the stay, so a long stay does not change how many
      // numbers are drawn here.
      if (dice.OneIn(kBetweenRestarts) && player.Stay() < kLongestStayBeforeRestart) {
        const int days = dice.Between(0, 3);
        campaign.Note(fmt::format("restart {} days later", days));
        session.Start(days);
        ++coverage.restarts;
      }
      if (dice.OneIn(kBetweenGalleryPictures)) {
        engine::gallery::SetNextPick(session.options.assetFolder / "Resources/Images/Emblem.png");
      }
      player.Act();
      if (dice.OneIn(kBetweenDrawings)) session.Draw();
      // Place is what the player last saw while choosing its gesture, so the action counts for the
      // screen it was made on, not the one it led to.
      coverage.Count(player.Place());
      CheckLog(session);
      CheckScreens(player.Place());
      if (Saved(StoreKeyLocal::Gold) < 0) throw Finding("the gold is negative");
    }
  });
  session.Quit();
  // Quitting may log something too.
  CheckLog(session);
  coverage.Print();
}

void FuzzSaveValues(Campaign& campaign) {
  Session session(campaign);
  SetUpFromSeed(campaign.options.seed, session.options);
  const engine::Json rich = RichSave(session.options.dataFolder);
  engine::Json save = rich;
  RandomPlayer player(campaign, session);
  WithLastShot(campaign, session, [&] {
    for (long action = 0; campaign.Next(); ++action) {
      // True for action 0 as well, so the session is started before the player first acts.
      if (action % kActionsOnOneDamagedSave == 0) {
        // What the game wrote last time brings keys that the prepared save lacks.
        if (action > 0) save = FileHelper::ReadJson();
        // Half of the time the rich values are laid over the save again. Otherwise the damage of
        // earlier rounds piles up.
        if (campaign.dice.OneIn(2)) save.update(rich);
        for (int n = campaign.dice.Between(1, 20); n > 0; --n) {
          campaign.Note("save with " + MutateValue(save, campaign.dice));
        }
        // Mutated strings may hold invalid UTF-8, on which dump would otherwise throw.
        session.PrepareSave(save.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
        session.Start(campaign.dice.Between(0, 2));
      }
      player.Act();
      // Thrown away, since complaints about a damaged save are no finding here.
      session.log.Take();
    }
  });
}
