/*
 * Offers one scene in two ways, under the playtest driver or in a window, and both go through
 * `OpenShowroom`. That builds the scene first and then wires its buttons, since the handlers hold
 * pointers to the scene's nodes.
 */
#include <iostream>

#include "app/Components.h"
#include "engine/Application.h"
#include "engine/assets/AssetFolder.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "playtest/Playtest.h"

// Shows content/scenes/Showroom.yaml. It takes the driver's options and commands, or, after a first
// argument "window", the game's options and a player's hands.

using namespace engine;

namespace {

void OpenShowroom(const LaunchOptions&) {
  RegisterAllComponents();
  const auto scene = ReadFile(AssetFolder() / "Resources/Scenes/Showroom.json");
  if (!scene || !Template(Json::parse(*scene)).InstantiateAsScene()) {
    throw LaunchError("the showroom's scene cannot be opened");
  }
  Node* figure = Scene::Current().Find("Figure");
  Node* canvas = Scene::Current().Find("Canvas");
  canvas->At<Button>("Twirl")->onClick.Add([=] {
    TweenTurn(figure, {0, 180, 0}, 0.8f);
    // Switching off and on again starts the burst anew even when it is still active from the last
    // click.
    canvas->At("Twirl/Burst")->SetActive(false);
    canvas->At("Twirl/Burst")->SetActive(true);
  });
  Node* dialog = canvas->At("Dialog");
  canvas->At<Button>("Open")->onClick.Add([=] { dialog->SetActive(true); });
  // Every button inside the dialog closes it, whatever else it may do.
  for (Button* button : dialog->GetAllInChildren<Button>(Search::All)) {
    button->onClick.Add([=] { dialog->SetActive(false); });
  }
}

// The try covers the whole body, so a `LaunchError` from the options, the application or the scene
// ends in exit code 1.
int RunInWindow(int argc, char** argv) try {
  LaunchOptions options;
  // False means there is nothing to run, which is not a failure.
  if (!ReadCommandLine(argc, argv, "Shows the engine and the shared look", options)) return 0;
  Application application("Showroom", options);
  OpenShowroom(options);
  application.Run();
  return 0;
} catch (const LaunchError& error) {
  std::cerr << "showroom: " << error.what() << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Moving on by one puts "window" in the place of the program's name, so the options after it are
  // read as usual.
  if (argc > 1 && std::string_view(argv[1]) == "window") return RunInWindow(argc - 1, argv + 1);
  return RunPlaytest(argc, argv, OpenShowroom);
}
