/*
 * Works out the scores when the node is enabled, and then has a timer request one board for each.
 * Boards arrive through a callback, and `index` counts those placed, so it picks the score, the
 * craft and the position together.
 */
#include "flow/screens/result/ScoreShow.h"

#include "core/helpers/CHelper.h"
#include "core/registry/SC.h"
#include "core/timers/TimerManager.h"
#include "engine/base/Random.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Node.h"
#include "engine/ui/text/Text3D.h"
#include "flow/items/ItemManager.h"
#include "flow/require/RequireManager.h"
#include "flow/screens/result/Crafts.h"

namespace {

constexpr float kSharePerItem = 0.25f;
constexpr char kBoard[] = "paizi";

}  // namespace

void ScoreShow::Describe(engine::Fields& fields) {
  fields.Add("Count", Count).Add("FullScore", FullScore).Add("Distance", Distance);
  fields.Add("Time", Time).Add("Min", Min).Add("Max", Max);
}

void ScoreShow::OnEnable() {
  GetScore();
  CreateScore();
}

float ScoreShow::RefreshScore(float s) const {
  // One item gives 0.25 and five give 1.25, which is cut to 1; no items give a random share
  // between Min and Max.
  return std::min(s > 0 ? s : engine::Random::Float(Min, Max), 1.f);
}

void ScoreShow::GetScore() {
  _scoreList.clear();
  for (const Craft& craft : kCrafts) {
    if (std::ssize(_scoreList) >= Count) break;
    const int used = SC::GetC<RequireManager>()->GetUseItemCount(craft.families);
    // Three items make 0.75 and so 75 of 100; the fraction is dropped.
    _scoreList.push_back(int(RefreshScore(float(used) * kSharePerItem) * float(FullScore)));
  }
}

void ScoreShow::CreateScore() {
  index = 0;
  const auto spawn = [this] {
    // The timer may tick after the component has stopped running, and then no board is requested.
    if (IsRunning()) {
      SC::GetC<ItemManager>()->CreateItem(kBoard, kBoard, {this, &ScoreShow::PlaceBoard});
    }
  };
  SC::GetC<TimerManager>()->CreateRepeateTimeOneNormal("ScoreShow", int(_scoreList.size()), Time,
                                                       {this, spawn});
}

void ScoreShow::PlaceBoard(engine::Node* board) {
  // This also keeps an empty list from reaching the unsigned size() - 1 below.
  if (index >= _scoreList.size()) return;
  const float middle = float(_scoreList.size() - 1) / 2;
  board->SetParent(GetNode(), false);
  // Three boards at a distance of 2 stand at -2, 0 and 2; two stand at -1 and 1.
  board->SetLocalPosition({(float(index) - middle) * Distance, 0, 0});
  board->At<engine::Text3D>("donghua/Text")->text = std::to_string(_scoreList[index]);
  CHelper::HideChildrenButOne(board->At("donghua/Craft"), kCrafts[index].name);
  ++index;
}
