#pragma once

#include <string>
#include <utility>

/// A review note on a piece of code. Only its message can change afterwards.
class QvButtonAttribute {
 public:
  QvButtonAttribute() = default;
  QvButtonAttribute(int bugNo, std::string developer, std::string lastReview)
      : bugNo_(bugNo), developer_(std::move(developer)), lastReview_(std::move(lastReview)) {}

  int BugNo() const { return bugNo_; }
  const std::string& Developer() const { return developer_; }
  const std::string& LastReview() const { return lastReview_; }

  std::string Message;

 private:
  int bugNo_ = 0;
  std::string developer_;
  std::string lastReview_;
};
