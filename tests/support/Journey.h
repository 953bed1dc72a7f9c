#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Bitmap.h"
#include "support/Paths.h"

class ChildProcess;

/// One player with a data folder of their own, who plays the real game through `build/playtest`:
///
///     Journey game({.set = {"AllFree=true"}});
///     game.PrepareSave({{"Gold", 500}});
///     game.Tap("StartGUI/Btn/StartBtn");
///     game.Restart();
///     EXPECT_EQ(game.Saved("Gold"), 500);
///
/// The game starts with the first command. A command that fails throws, which ends the test with
/// the driver's message, and a warning or error that the test did not take with `TakeLog` fails it
/// when the game quits. Positions are screen pixels from the bottom left.
class Journey {
 public:
  using Json = nlohmann::ordered_json;

  struct Options {
    engine::IVec2 size{720, 1280};
    int seed = 1;
    std::string date = "2025-03-10";
    /// "NAME=VALUE" for each setting.
    std::vector<std::string> set;
    std::string program = "playtest";
  };

  struct Box {
    std::string path;
    /// The centre of a node; for a target, a point that hits it.
    engine::Vec2 at{0};
    engine::Vec2 size{0};
  };

  struct NodeInfo : Box {
    bool active = false;
    std::string text;
    std::vector<std::string> children;
  };

  Journey();
  explicit Journey(Options options);
  ~Journey();

  /// Changes count from the next start.
  Options options;

  const std::filesystem::path& DataFolder() const { return data_.Path(); }
  /// Quits, and makes `values` the whole save.
  void PrepareSave(const Json& values);
  /// The save as it is on disk.
  Json ReadSave() const;
  void Quit();
  void Restart();

  void Wait(float seconds);
  /// Waits for the node to become active.
  void Until(const std::string& path, float seconds = 10);
  /// Waits up to `seconds` for the node to be within a finger's reach, and taps it.
  void Tap(const std::string& path, float seconds = 10);
  void TapAt(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);
  /// `action` is "down", "move" or "up".
  void Touch(int finger, const std::string& action, engine::Vec2 point);
  void Key(const std::string& name);
  void Type(const std::string& text);
  void Pick(const std::filesystem::path& file);

  NodeInfo Node(const std::string& path);
  /// False also when there is no such node.
  bool Active(const std::string& path);
  std::string Text(const std::string& path) { return Node(path).text; }
  /// The controls that a finger would hit now, of those whose path contains `part`.
  std::vector<Box> Targets(const std::string& part = "");
  Json Saved(const std::string& key);
  Json Temp(const std::string& key);
  /// The warnings and errors since the last call.
  std::vector<std::string> TakeLog();
  /// The screen, which is also kept for people to look at as build/shots/TEST/`name`.png. A text
  /// on it that overflows or lacks a glyph fails the test.
  engine::Bitmap Shot(const std::string& name);

  /// Any command; `Try` gives a failure's answer instead of throwing.
  Json Run(const std::string& command);
  Json Try(const std::string& command);

 private:
  void Start();

  TempFolder data_;
  std::unique_ptr<ChildProcess> driver_;
};
