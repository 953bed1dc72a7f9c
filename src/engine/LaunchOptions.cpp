/*
 * Reads the command line into LaunchOptions with CLI11. The folders are written straight into the
 * options, while the size and the settings are first collected as text and checked after parsing,
 * so that a malformed one raises a LaunchError that quotes it.
 */
#include "engine/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "engine/base/Strings.h"
#include "engine/device/LaunchError.h"

namespace engine {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 4096;

// A side that is not a number counts as 0, which the range check refuses. "720x1280" passes; "720"
// fails for having one side, and "32x720" because clamping changes 32 to 64.
IVec2 ReadSize(const std::string& text) {
  const auto sides = Split(text, 'x');
  const IVec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || size != glm::clamp(size, kShortestSide, kLongestSide)) {
    throw LaunchError("--size: expected WxH, each from " + std::to_string(kShortestSide) + " to " +
                      std::to_string(kLongestSide) + ", not " + text);
  }
  return size;
}

// Splits at the first equals sign, so "a=b=c" gives "a" and "b=c", and "a=" gives an empty value.
// A missing name or sign is refused.
std::pair<std::string, std::string> ReadSetting(const std::string& text) {
  const size_t equals = text.find('=');
  if (equals == 0 || equals == text.npos) {
    throw LaunchError("--set: expected NAME=VALUE, not " + text);
  }
  return {text.substr(0, equals), text.substr(equals + 1)};
}

}  // namespace

bool ReadCommandLine(int argc, const char* const* argv, const std::string& description,
                     LaunchOptions& options, const std::function<void(CLI::App&)>& addOptions) {
  CLI::App app(description);
  std::optional<std::string> size;
  std::vector<std::string> settings;
  app.add_option("--data", options.dataFolder, "Where the player's data is kept")->type_name("DIR");
  app.add_option("--assets", options.assetFolder, "The baked assets")->type_name("DIR");
  app.add_option("--size", size, "The screen in pixels")->type_name("WxH");
  // Each --set takes exactly one value; a list option would otherwise swallow the arguments after
  // it.
  app.add_option("--set", settings, "Overrides a setting; repeatable")
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
  // Declared before parsing, which writes to the variables bound here, so they must still exist
  // then.
  if (addOptions) addOptions(app);
  try {
    // A request for help arrives as CLI::Success, which derives from ParseError; its handler has
    // to come first, or help would be reported as an error.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    app.exit(request);
    return false;
  } catch (const CLI::ParseError& error) {
    throw LaunchError(error.what());
  }
  if (size) options.screenSize = ReadSize(*size);
  for (const std::string& setting : settings) options.settings.push_back(ReadSetting(setting));
  return true;
}

}  // namespace engine
