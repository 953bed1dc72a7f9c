#pragma once

#include <chrono>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "playtest/FrameTimes.h"

namespace engine {
class Application;
}
class Words;

/// Plays an application by commands, at a fixed 60 steps a second; docs/testing.md lists them.
/// While a load waits for work on another core, the steps take no less than their real time, as
/// on a device. Make it before the scene is filled, so that it hears the log from the start.
class Driver {
 public:
  explicit Driver(engine::Application& application) : application_(application) {}

  /// Answers each line that is neither blank nor a "#" comment with one flushed line of JSON. False
  /// when a command failed.
  bool Serve(std::istream& commands, std::ostream& answers);

 private:
  using Json = engine::Json;

  Json Execute(const std::string& line);
  void Step();

  // Each reads all its arguments before it acts, and adds to `answer`.
  void Wait(Words& words, Json& answer);
  void Until(Words& words, Json& answer);
  void Targets(Words& words, Json& answer);
  void Tap(Words& words, Json& answer);
  void Drag(Words& words, Json& answer);
  void Touch(Words& words, Json& answer);
  void Key(Words& words, Json& answer);
  void Type(Words& words, Json& answer);
  void DescribeNode(Words& words, Json& answer);
  void Value(Words& words, Json& answer);
  void Pick(Words& words, Json& answer);
  void Native(Words& words, Json& answer);
  void Texts(Words& words, Json& answer);
  void Shot(Words& words, Json& answer);
  void Draw(Words& words, Json& answer);
  void Frames(Words& words, Json& answer);
  void Record(Words& words, Json& answer);
  void Report(Words& words, Json& answer);
  void Memory(Words& words, Json& answer);
  void Clock(Words& words, Json& answer);
  void Log(Words& words, Json& answer);

  engine::Application& application_;
  engine::LogRecorder log_;
  /// Those that `touch` holds down.
  std::set<int> fingers_;
  /// Set while every frame is drawn and timed.
  std::optional<FrameTimer> timer_;
  std::chrono::steady_clock::time_point lastStep_;
};
