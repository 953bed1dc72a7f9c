#pragma once

#include <string>

#include "support/Journey.h"

/// Plays a level by touch, in either painting set-up and on either main screen:
///
///     Journey game;
///     LevelPlay(game).PlayWhole("Color");
///
/// Each stage waits for its screen and leaves the game on the next, so a test may stop after any.
class LevelPlay {
 public:
  /// Meeting the client's wish needs the screen "GameGUI", and gold for any item that is locked.
  enum class Wish { Ignore, Meet };

  static constexpr const char* kModes[] = {"Color", "ReplaceImage", "Particle", "Image", "Normal",
                                           "Pub",   "Beach",        "Business", "Home"};

  /// Every mode is open, the closet's lesson is learnt, and the gold buys whatever a client may ask
  /// for.
  static Journey::Json VeteranSave();

  explicit LevelPlay(Journey& game, Wish wish = Wish::Ignore) : game_(game), wish_(wish) {}

  /// From the start screen to the next. `mode` is an unlocked mode's name, such as "Color" or
  /// "Pub".
  void PlayWhole(const std::string& mode = "Color");
  /// The same, as far as the result screen; the design is saved by then.
  void PlayToResult(const std::string& mode = "Color");

  // The stages, in order.
  void Begin(const std::string& mode = "Color");
  /// In a scene mode it also settles on the client's wish.
  void ChooseGarment();
  void Paint();
  void AddLaces();
  void TakePhotos();
  void Collect();
  /// Takes a garment, and declines a gift.
  void LeaveReward();

  /// Taps that one of the unlocked cells in view below the node whose path contains `picker`.
  void TapCell(const std::string& picker, size_t index);
  /// One stroke across the cloth, `height` canvas units above its middle.
  void Stroke(float height = 0);
  /// Taps the next-step button of the step on screen.
  void Next();
  /// Takes the photos, and leaves the choice among them open.
  void Shoot();
  /// Ends the requirement step of a scene mode.
  void SettleWish();

 private:
  /// Follows each icon of a requirement panel to its item, and chooses that.
  void MeetWish(const std::string& panel);
  void TapFirst(const std::string& part);

  Journey& game_;
  Wish wish_;
};
