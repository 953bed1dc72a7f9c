/*
 * Runs the tweens of a scene. The runner owns each started tween with its elapsed time and, in the
 * tween phase, passes the growing time to Seek, which works out the loop and the share of it and
 * hands the eased share to Show. A sequence is itself a tween whose Show seeks its steps, so one
 * clock drives a whole tree. Killing and completing only set `stopped_`; entries leave the list at
 * the end of Advance.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Stands in for the lifeline of a tween without a target.
const auto kForever = std::make_shared<char>();

/// Durations add up in floating point; a step that ends this close to now has ended.
constexpr double kTimeSlack = 1e-5;

// `begin_` runs at the first Show, so a delayed tween starts from the state found then. `show_` is
// kept, so later loops replay the same change.
class Change : public Tween {
 public:
  Change(const Tracked* target, float seconds, std::function<TweenShow()> begin)
      : Tween(target, seconds, Ease::OutQuad), begin_(std::move(begin)) {}

 private:
  void Show(float share) override {
    if (!show_) show_ = begin_();
    show_(share);
  }

  std::function<TweenShow()> begin_;
  TweenShow show_;
};

}  // namespace

/// The scene's tweens.
class TweenRunner : public Tracked {
 public:
  static TweenRunner& Get() { return Scene::Current().Service<TweenRunner>(); }
  TweenRunner() { Scene::Current().On(Phase::Tweens).Add({this, &TweenRunner::Advance}); }

  template <class T>
  T& Add(std::shared_ptr<T> tween) {
    running_.push_back({tween});
    return *tween;
  }

  /// `key` is a target or an identifier.
  template <class Key>
  void Kill(Key key) {
    // Only marks the tweens. The list keeps its shape, so a callback may kill while Advance is
    // walking it.
    for (const Running& entry : running_) {
      if (Matches(*entry.tween, key)) entry.tween->stopped_ = true;
    }
  }

  template <class Key>
  bool Has(Key key) const {
    return std::ranges::any_of(running_, [&](auto& entry) { return Matches(*entry.tween, key); });
  }

 private:
  struct Running {
    std::shared_ptr<Tween> tween;
    double time = 0;
  };

  // A nested tween counts as not running here: its sequence drives it and shares its ownership.
  static bool IsRunning(const Tween& tween) { return tween.IsAlive() && !tween.nested_; }
  static bool Matches(const Tween& tween, const Tracked* target) {
    return target && IsRunning(tween) && tween.target_ == target;
  }
  static bool Matches(const Tween& tween, std::string_view id) {
    return !id.empty() && IsRunning(tween) && tween.id_ == id;
  }

  void Advance() {
    const float seconds = Scene::Current().DeltaTime();
    // Callbacks append to the list; what they start waits for the next frame.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
      // Looked up by index, since a callback that starts a tween may reallocate the list. The
      // reference is to the tween itself, which does not move.
      Tween& tween = *running_[i].tween;
      if (IsRunning(tween)) tween.Seek(running_[i].time += seconds);
    }
    // Drops what has completed, was killed, lost its target or joined a sequence.
    std::erase_if(running_, [](const Running& entry) { return !IsRunning(*entry.tween); });
  }

  std::vector<Running> running_;
};

Tween::Tween(const Tracked* target, float seconds, Ease ease)
    : duration_(std::max(0.f, seconds)),
      target_(target),
      targetLifeline_(target ? target->Lifeline() : kForever),
      ease_(ease) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopStyle style) {
  // Any negative count means endless, and 0 plays once.
  loops_ = count < 0 ? kEndless : std::max(count, 1);
  loopStyle_ = style;
  return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

float Tween::Span() const { return delay_ + duration_ * float(loops_); }

void Tween::Seek(double time) {
  time -= delay_;
  if (time < -kTimeSlack) return;
  // A zero duration ends at once, even when endless, which also keeps the division below from
  // dividing by zero.
  const bool ends =
      duration_ == 0 || (loops_ != kEndless && time + kTimeSlack >= double(duration_) * loops_);
  const double played = ends ? 0 : std::max(time, 0.0) / duration_;
  // With a duration of 0.5, three loops and time 1.2, `played` is 2.4: loop 2 at share 0.4. If
  // `loop_` was still 0, loops 0 and 1 are first shown to their end, so a long frame skips no call
  // in a sequence.
  const int loop = ends ? std::max(loops_ - 1, 0) : int(played);
  for (; loop_ < loop; ++loop_) {
    ShowInLoop(1);
    Rewind();
  }
  ShowInLoop(ends ? 1 : float(played - loop));
  // Show can run callbacks that kill this very tween, and then it must not complete.
  if (!ends || !IsAlive()) return;
  // Set before the callback, so that IsTweening no longer finds this tween from inside it.
  stopped_ = true;
  onComplete_();
}

void Tween::ShowInLoop(float share) {
  // Odd loops run from 1 to 0, so an even number of loops ends where it began.
  const bool backwards = loopStyle_ == LoopStyle::BackAndForth && loop_ % 2 == 1;
  if (IsAlive()) Show(Eased(ease_, backwards ? 1 - share : share));
}

Sequence& Sequence::Then(Tween& tween) {
  lastStart_ = duration_;
  return With(tween);
}

Sequence& Sequence::With(Tween& tween) {
  Require(tween.loops_ != kEndless, "an endless tween cannot join a sequence");
  tween.nested_ = true;
  steps_.push_back({lastStart_, tween.shared_from_this()});
  // The span is read now, so a delay or loop count set after joining does not lengthen the
  // sequence. After Wait(0.5), Then with 0.3 s gives 0.8; With adding 0.2 s also starts at 0.5 and
  // leaves it at 0.8.
  duration_ = std::max(duration_, lastStart_ + tween.Span());
  return *this;
}

Sequence& Sequence::Wait(float seconds) {
  duration_ += seconds;
  // A With directly after a pause starts when the pause ends.
  lastStart_ = duration_;
  return *this;
}

Sequence& Sequence::Call(Callback<> callback) {
  // An empty sequence has no duration, so it completes, and calls back, as soon as its start is
  // reached.
  return Then(TweenSequence().OnComplete(std::move(callback)));
}

void Sequence::Show(float share) {
  for (const auto& [start, tween] : steps_) {
    // Steps still to come get a negative time and return at once; finished ones are stopped and
    // skipped. The sequence is checked each time because a step's callback may kill it.
    if (IsAlive() && tween->IsAlive()) tween->Seek(double(share) * duration_ - start);
  }
}

// Completed steps are stopped, so they must be revived before the next loop; nested sequences do
// the same for their own steps.
void Sequence::Rewind() {
  for (const Step& step : steps_) {
    step.tween->stopped_ = false;
    step.tween->loop_ = 0;
    step.tween->Rewind();
  }
}

Sequence& TweenSequence(const Tracked* target) {
  return TweenRunner::Get().Add(std::make_shared<Sequence>(target));
}

Tween& StartTween(const Tracked* target, float seconds, std::function<TweenShow()> begin) {
  return TweenRunner::Get().Add(std::make_shared<Change>(target, seconds, std::move(begin)));
}

void KillTweens(const Tracked* target) { TweenRunner::Get().Kill(target); }
void KillTweens(std::string_view id) { TweenRunner::Get().Kill(id); }
bool IsTweening(const Tracked* target) { return TweenRunner::Get().Has(target); }
bool IsTweening(std::string_view id) { return TweenRunner::Get().Has(id); }

}  // namespace engine
