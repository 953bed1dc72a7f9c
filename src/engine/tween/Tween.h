#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

// Changes over time. The scene owns and runs every tween; the reference that a starting function
// returns is for setting it up on the spot and must not be kept. A tween reads its start value when
// it first runs, in the tween phase of the frame, and is dropped when its target is gone.
//
//     TweenScale(card, Vec3(1), 0.3f).SetEase(Ease::OutBack).SetId("Card");
//     TweenSequence(this).Wait(0.5f).Then(TweenPosition(coin, goal, 0.3f))
//         .With(TweenScale(coin, Vec3(0), 0.3f)).Call({this, &Purse::Ring});
namespace engine {

class Node;

enum class LoopStyle { Restart, BackAndForth };
inline constexpr int kEndless = -1;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  /// OutQuad by default; Linear for a sequence.
  Tween& SetEase(Ease ease);
  Tween& SetId(std::string id);
  Tween& SetDelay(float seconds);
  /// How often it plays in all, or kEndless.
  Tween& SetLoops(int count, LoopStyle style = LoopStyle::Restart);
  /// Not called when the tween is killed.
  Tween& OnComplete(Callback<> callback);

 protected:
  Tween(const Tracked* target, float seconds, Ease ease);

  /// Shows the state at that share of one loop.
  virtual void Show(float share) = 0;
  /// Between the end of one loop and the start of the next.
  virtual void Rewind() {}
  bool IsAlive() const { return !stopped_ && !targetLifeline_.expired(); }

  /// Of one loop.
  float duration_;

 private:
  friend class Sequence;
  friend class TweenRunner;

  /// With the delay and every loop.
  float Span() const;
  /// Goes to `time` after the start, and completes when that is the end or later.
  void Seek(double time);
  void ShowInLoop(float share);

  const Tracked* target_;
  std::weak_ptr<const void> targetLifeline_;
  std::string id_;
  Ease ease_;
  float delay_ = 0;
  int loops_ = 1;
  LoopStyle loopStyle_ = LoopStyle::Restart;
  Callback<> onComplete_;
  int loop_ = 0;
  bool stopped_ = false;
  bool nested_ = false;
};

/// Tweens, pauses and calls on one timeline. A tween that joins it can no longer be killed by
/// itself and must not be endless. Looping back and forth is not for sequences.
class Sequence : public Tween {
 public:
  explicit Sequence(const Tracked* target) : Tween(target, 0, Ease::Linear) {}

  /// After everything so far.
  Sequence& Then(Tween& tween);
  /// Starting together with the tween added last.
  Sequence& With(Tween& tween);
  Sequence& Wait(float seconds);
  Sequence& Call(Callback<> callback);

 private:
  struct Step {
    float start;
    std::shared_ptr<Tween> tween;
  };

  void Show(float share) override;
  void Rewind() override;

  std::vector<Step> steps_;
  float lastStart_ = 0;
};

/// The target, which may be null, is what it can be killed by and what it does not outlive.
Sequence& TweenSequence(const Tracked* target = nullptr);

/// The general tween: `begin` is called when it first runs, and answers with the function that
/// shows each eased share of the change.
using TweenShow = std::function<void(float share)>;
Tween& StartTween(const Tracked* target, float seconds, std::function<TweenShow()> begin);

/// For a number, a colour's channel, a fill amount and the like.
Tween& TweenValue(const Tracked* target, float from, float to, float seconds,
                  std::function<void(float)> set);

// The target of these is the node.
Tween& TweenPosition(Node* node, Vec3 world, float seconds);
Tween& TweenLocalPosition(Node* node, Vec3 local, float seconds);
Tween& TweenLocalX(Node* node, float x, float seconds);
Tween& TweenLocalY(Node* node, float y, float seconds);
/// The node must have a rectangle.
Tween& TweenAnchoredPosition(Node* node, Vec2 position, float seconds);
/// The shortest way to the world rotation of these Euler angles.
Tween& TweenRotation(Node* node, Vec3 degrees, float seconds);
Tween& TweenLocalRotation(Node* node, Vec3 degrees, float seconds);
/// Turns by these angles about the node's own axes; they may be a full turn or more.
Tween& TweenTurn(Node* node, Vec3 degrees, float seconds);
Tween& TweenScale(Node* node, Vec3 scale, float seconds);

/// Stop where they are, without completing. These may be called from any callback.
void KillTweens(const Tracked* target);
void KillTweens(std::string_view id);
bool IsTweening(const Tracked* target);
bool IsTweening(std::string_view id);

}  // namespace engine
