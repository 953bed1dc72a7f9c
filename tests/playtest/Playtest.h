#pragma once

#include <functional>

namespace engine {
struct LaunchOptions;
}

/// The whole of a driver program: reads the command line, opens an off-screen application, lets
/// `open` fill its scene, and serves the commands. Answers with the exit code.
int RunPlaytest(int argc, const char* const* argv,
                const std::function<void(const engine::LaunchOptions&)>& open);
