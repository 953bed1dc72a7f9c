#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/base/Math.h"

/// The words of one command, taken from the front. Whatever does not fit throws `CommandError`.
class Words {
 public:
  /// Double quotes group words, and inside them a backslash makes the next character plain.
  explicit Words(const std::string& line);

  size_t Left() const { return words_.size() - next_; }
  /// `what` names the word in a complaint.
  std::string Text(const char* what);
  /// All that are left, joined with spaces.
  std::string Rest();
  int Integer(const char* what, int least = std::numeric_limits<int>::min());
  float Seconds();
  engine::Vec2 Point();
  /// Complains when any are left.
  void End() const;

 private:
  float Number(const char* what);

  std::vector<std::string> words_;
  size_t next_ = 0;
};
