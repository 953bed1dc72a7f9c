#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/SC.h"
#include "engine/LaunchOptions.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "support/Paths.h"

namespace engine {
class Application;
class Node;
}  // namespace engine

/// Runs the real game inside the test's process, on a data folder of its own:
///
///     TEST_F(ShopTest, PaysWithGold) {
///       PrepareSave({{"Gold", 500}});
///       Boot();
///       Get<ItemManager>()->Pay("Gold1");
///
/// A warning or error that the test does not take with `TakeLog` fails it.
class GameFixture : public testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;

  template <class Manager>
  static Manager* Get() {
    return SC::GetC<Manager>();
  }

  /// For the next start, as --set does.
  void Set(std::string name, std::string value);
  /// Quits, and makes `values` the whole save.
  void PrepareSave(const engine::Json& values);
  /// The save as it is on disk.
  engine::Json ReadSave() const;
  /// For the next start, gives the game a copy of the assets that the test may change.
  std::filesystem::path OwnAssets();
  /// Replaces a table such as "LaceConfig" in that copy.
  void ReplaceTable(const std::string& name, const engine::Json& table);

  /// Starts the game, or starts it again, and runs it until everything is loaded: the start screen
  /// is up and the first client is walking in.
  void Boot();
  /// Only opens the start scene: the managers exist, and no frame has run.
  void Launch();
  void Quit();

  void Frames(int count = 1);
  void Wait(float seconds);
  /// False when ten seconds of frames did not bring the condition about.
  bool RunUntil(const std::function<bool()>& condition);
  /// Presses and releases a finger at the origin of a UI node, through the real input path.
  void Tap(const engine::Node* node);
  /// The active node whose scene path ends so; or null.
  static engine::Node* Find(std::string_view path);

  std::vector<std::string> TakeLog() { return log_.Take(); }
  const std::filesystem::path& DataFolder() const { return options.dataFolder; }

  /// Changes count from the next start.
  engine::LaunchOptions options;

 private:
  TempFolder folder_;
  engine::LogRecorder log_;
  std::unique_ptr<engine::Application> application_;
};
