#pragma once

#include <map>
#include <optional>
#include <string>

#include "fuzz/Hands.h"

class Campaign;
class Dice;
class Session;

/// Taps, double-taps, drags and pinches whatever is on screen, often without waiting for it to come
/// to rest. It prefers what it has not tried since it came to a place, and so gets through levels.
class RandomPlayer {
 public:
  RandomPlayer(Campaign& campaign, Session& session);

  /// One gesture and a pause. Throws `Finding` when there is no way on.
  void Act();
  /// The screens that show, with the step of a level: "GameGUI/Paint+NoSDKGUI".
  const std::string& Place() const { return place_; }
  /// How many actions it has made since it came there.
  int Stay() const { return stay_; }

 private:
  struct Aim {
    std::string name;
    engine::Vec2 point;
  };

  void LookAround();
  /// Nothing when no control is within a finger's reach.
  std::optional<Aim> ChooseControl();
  Aim AwaitControl();
  Aim Anywhere();
  Hands::Line LineFrom(engine::Vec2 start);

  void Tap(const Aim& aim);
  void DoubleTap();
  void TapTwo();
  void Drag();
  void Pinch();
  void Note(std::string_view gesture, const Aim& aim);

  Campaign& campaign_;
  Dice& dice_;
  Session& session_;
  Hands hands_;
  std::string place_;
  int stay_ = 0;
  /// During this stay, for each kind of control.
  std::map<std::string, int> tries_;
};
