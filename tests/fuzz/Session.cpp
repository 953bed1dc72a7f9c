/*
 * Runs the game's application frame by frame and can replace it with a fresh one on the same
 * options. `Start` has to come before stepping or drawing, because there is no application until
 * then and none after `Quit`.
 */
#include "fuzz/Session.h"

#include "app/Game.h"
#include "core/storage/Cipher.h"
#include "engine/Application.h"
#include "engine/assets/Loader.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/render/SceneDrawing.h"
#include "fuzz/Campaign.h"
#include "support/Designs.h"

Session::Session(const Campaign& campaign) : options(campaign.options.launch) {
  engine::Random::Seed(campaign.options.seed);
}

Session::~Session() = default;

void Session::Start(int daysLater) {
  // Without this the new application would be built while the old one still lives.
  Quit();
  today_ += std::chrono::days(daysLater);
  engine::Calendar::SetDate(today_);
  application_ = std::make_unique<engine::Application>(Game::kName, options);
  Game{options};
  do {
    Step();
  } while (!engine::Loader::Get().IsIdle());
  Step();
}

void Session::Quit() { application_.reset(); }

void Session::PrepareSave(std::string_view text) {
  Quit();
  engine::Require(!engine::ReplaceFile(options.dataFolder / "kk.aka", cipher::Encrypt(text)),
                  "the save cannot be written");
}

void Session::Step(float seconds) { application_->Step(seconds); }

void Session::Wait(float seconds) {
  // The last frame takes the rest: 0.25 seconds become frames of 0.1, 0.1 and about 0.05.
  for (; seconds > 0; seconds -= kSlowFrame) Step(std::min(seconds, kSlowFrame));
}

void Session::Draw() { application_->Step(kFastFrame, engine::Smoothing::Off); }

void Session::Shoot(const std::filesystem::path& file) {
  WritePicture(std::filesystem::absolute(file), engine::CaptureScreen());
}
