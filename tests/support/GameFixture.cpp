/*
 * Steps the engine frame by frame inside the test's own process; the waiting and tapping methods
 * all go through `Frames`. `options` and the files in the temporary folder are prepared first,
 * `Launch` or `Boot` then builds the application from them, and the stepping methods need that
 * application to exist. The folder outlives each application, so a save carries over from one
 * start to the next.
 */
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include "app/Game.h"
#include "core/storage/Cipher.h"
#include "engine/Application.h"
#include "engine/assets/Loader.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace fs = std::filesystem;
using engine::Json;

namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

GameFixture::GameFixture() {
  options.dataFolder = folder_ / "data";
  options.assetFolder = BakedAssets();
  options.unattended = true;
  // Fixed, so that a test does not depend on chance or on the day it runs.
  engine::Random::Seed(1);
  engine::Calendar::SetDate(engine::Calendar::ParseDate("2025-03-10"));
}

GameFixture::~GameFixture() {
  // Quits first, so that messages logged while closing are checked too.
  Quit();
  EXPECT_THAT(TakeLog(), testing::IsEmpty());
}

void GameFixture::Set(std::string name, std::string value) {
  options.settings.emplace_back(std::move(name), std::move(value));
}

void GameFixture::PrepareSave(const Json& values) {
  Quit();
  folder_.Write("data/kk.aka", cipher::Encrypt(values.dump()));
}

Json GameFixture::ReadSave() const {
  const std::string bytes = engine::ReadFile(DataFolder() / "kk.aka").value();
  return Json::parse(cipher::TextOf(cipher::Decrypt(bytes).value()));
}

fs::path GameFixture::OwnAssets() {
  // The copy is made once: afterwards the option no longer names the baked folder, and further
  // calls keep earlier changes.
  if (options.assetFolder == BakedAssets()) {
    options.assetFolder = folder_ / "assets";
    fs::copy(BakedAssets(), options.assetFolder, fs::copy_options::recursive);
  }
  return options.assetFolder;
}

void GameFixture::ReplaceTable(const std::string& name, const Json& table) {
  folder_.Write(OwnAssets() / "Config" / (name + ".aka"), cipher::Encrypt(table.dump()));
}

void GameFixture::Boot() {
  Launch();
  ASSERT_TRUE(RunUntil([] { return engine::Loader::Get().IsIdle(); }));
  Frames();
}

void GameFixture::Launch() {
  // Without this the assignment below would build the new application while the old one still
  // lives.
  Quit();
  application_ = std::make_unique<engine::Application>(Game::kName, options);
  Game{options};
}

void GameFixture::Quit() { application_.reset(); }

void GameFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) application_->Step(1.f / kFramesPerSecond);
}

// Rounds up: 0.01 seconds is 0.6 of a frame and runs one.
void GameFixture::Wait(float seconds) { Frames(std::ceil(seconds * kFramesPerSecond)); }

bool GameFixture::RunUntil(const std::function<bool()>& condition) {
  // A condition that already holds runs no frame. It is asked again after the loop, so it must
  // bear being called twice.
  for (int i = 0; i < 10 * kFramesPerSecond && !condition(); ++i) Frames();
  return condition();
}

void GameFixture::Tap(const engine::Node* node) {
  ASSERT_TRUE(node);
  const engine::Vec2 point = engine::Canvas::Of(*node)->WorldToScreen(node->Position());
  engine::Input::Get().PressFinger(0, point);
  Frames(2);
  engine::Input::Get().LiftFinger(0, point);
  Frames(2);
}

engine::Node* GameFixture::Find(std::string_view path) {
  return engine::Scene::Current().Find(path);
}
