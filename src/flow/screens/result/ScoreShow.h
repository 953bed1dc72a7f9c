#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Holds up a score board for each craft during the win show, one after another and centred on its
/// node. A score grows with the number of items used.
class ScoreShow : public engine::Component {
 public:
  /// The share of FullScore: `s` up to 1, or a random one for none.
  float RefreshScore(float s) const;
  void Describe(engine::Fields& fields) override;

  /// Of boards; there are at most three.
  int Count = 3;
  int FullScore = 100;
  /// Between two boards, in the node's units and in seconds.
  float Distance = 2;
  float Time = 0.5f;
  /// The range of a random share.
  float Min = 0.2f;
  float Max = 0.9f;

 private:
  void OnEnable() override;
  void GetScore();
  void CreateScore();
  void PlaceBoard(engine::Node* board);

  /// One for each board.
  std::vector<int> _scoreList;
  size_t index = 0;
};
