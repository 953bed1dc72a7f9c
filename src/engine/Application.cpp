#include "engine/Application.h"

#include <chrono>
#include <thread>

#include "engine/EngineComponents.h"
#include "engine/assets/AssetFolder.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/Folders.h"
#include "engine/device/Gallery.h"
#include "engine/device/Window.h"
#include "engine/device/WindowEvents.h"
#include "engine/input/Input.h"
#include "engine/render/SceneDrawing.h"

/// Read by jemalloc. Pictures of several megabytes come and go in the middle of play, and taking
/// fresh pages from the system for one can cost more than decoding it. So freed memory is kept, in
/// one arena where any block may be split for reuse. Huge pages are left to the system's default:
/// the kernel fills the holes that giving memory back leaves in them, a little more each time.
const char* malloc_conf =
    "dirty_decay_ms:-1,narenas:1,oversize_threshold:0,lg_extent_max_active_fit:20";

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Just under a sixtieth of a second, so that a display of 60 Hz sets the pace itself.
constexpr std::chrono::microseconds kShortestFrame(16'000);
/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestStep = 0.1f;

fs::path Chosen(const fs::path& given, const fs::path& otherwise) {
  return fs::absolute(given.empty() ? otherwise : given);
}

}  // namespace

Application::Application(const std::string& name, const LaunchOptions& options) {
  const fs::path assets = Chosen(options.assetFolder, ProgramFolder() / "assets");
  if (std::error_code ignored; !fs::is_directory(assets / "Resources", ignored)) {
    throw LaunchError("there are no assets in " + assets.string());
  }
  SetAssetFolder(assets);
  SetDevice({.screenSize = options.screenSize,
             .dataFolder = Chosen(options.dataFolder, UserDataFolder() / ToLower(name)),
             .unattended = options.unattended});
  lock_.emplace(DataFolder());
  if (!options.unattended) {
    Graphics::Open(Window::Open(name));
    audio_ = std::make_unique<AudioOutput>();
  }
  RegisterEngineComponents();
  Input::Get() = {};
  scene_.emplace();
  scene_->On(Phase::Loads).Add(gallery::Poll);
  scene_->On(Phase::Drawing).Add({this, &Application::Draw});
}

Application::~Application() {
  gallery::CancelPick();
  scene_.reset();
  audio_.reset();
  if (!Device().unattended) Graphics::Close();
}

void Application::Step(float seconds, std::optional<Smoothing> smoothing) {
  smoothing_ = smoothing;
  Input::Get().BeginFrame();
  scene_->Step(seconds);
}

void Application::Run() {
  using Clock = std::chrono::steady_clock;
  Graphics& graphics = Graphics::Get();
  WindowEvents events(graphics.GetWindow());
  float seconds = 0;
  for (auto start = Clock::now(); events.Pump(seconds);) {
    Step(seconds, graphics.AffordableSmoothing());
    std::this_thread::sleep_until(start + kShortestFrame);
    const auto previous = std::exchange(start, Clock::now());
    seconds = std::min(std::chrono::duration<float>(start - previous).count(), kLongestStep);
  }
}

void Application::Draw() const {
  if (smoothing_) DrawScreen(*smoothing_);
}

}  // namespace engine
