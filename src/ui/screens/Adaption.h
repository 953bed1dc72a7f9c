#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"

// Components that fit what was laid out for 720 x 1280 to the screen's aspect, once, at their
// start.

/// Stretches its rectangle's height with the screen's.
class AdaptionBG : public engine::Component {
  void OnStart() override;
};

enum class AdaPosHeight { Top, Bottom };
BOOST_DESCRIBE_ENUM(AdaPosHeight, Top, Bottom)

/// Keeps its node as far from the top or bottom edge as it was laid out. For a node that is
/// anchored to the middle of the screen.
class AdaptionHeight : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  AdaPosHeight adaPos = AdaPosHeight::Top;

 private:
  void OnStart() override;
};

/// Widens its camera's field of view on a taller screen.
class AdaptionCamera : public engine::Component {
  void OnCreate() override;
  void OnStart() override;

  float devFieldOfView = 0;
};

/// Makes its rectangle as wide as it is high.
class AdaHeight : public engine::Component {
  void OnStart() override;
};
