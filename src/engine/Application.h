#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/LaunchOptions.h"
#include "engine/device/FolderLock.h"
#include "engine/device/LaunchError.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"

namespace engine {

class AudioOutput;

/// The device with an empty scene on it, and the frames that drive them. An unattended one needs
/// no graphics until something is drawn; render/SceneDrawing.h takes screenshots.
class Application : public Tracked {
 public:
  /// `name` is the window's title and names the data folder. Throws `LaunchError`.
  Application(const std::string& name, const LaunchOptions& options);
  ~Application();

  /// One frame that lasts `seconds`; it is drawn only when `smoothing` is given.
  void Step(float seconds, std::optional<Smoothing> smoothing = std::nullopt);
  /// Plays in the window, in real time, until the player closes it.
  void Run();

 private:
  void Draw() const;

  std::optional<FolderLock> lock_;
  std::unique_ptr<AudioOutput> audio_;
  std::optional<Scene> scene_;
  std::optional<Smoothing> smoothing_;
};

}  // namespace engine
