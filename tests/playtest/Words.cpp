/*
 * Splits a command into words once, at construction, and then hands them out from the front
 * through `next_`. The typed readers build on `Text`, which moves past a word before it is
 * checked, so a rejected word is already used up. A caller finishes with `End` to refuse surplus
 * words.
 */
#include "playtest/Words.h"

#include <iomanip>
#include <sstream>

#include "engine/base/Strings.h"
#include "playtest/CommandError.h"

namespace {

/// A day of play; more is surely a slip.
constexpr float kMostSeconds = 86400;

}  // namespace

Words::Words(const std::string& line) {
  std::istringstream in(line);
  // Blanks are skipped before the test for the end, or trailing spaces would count as one more
  // word.
  while (!(in >> std::ws).eof()) {
    if (!(in >> std::quoted(words_.emplace_back()))) throw CommandError("a quote is not closed");
  }
}

std::string Words::Text(const char* what) {
  if (Left() == 0) throw CommandError(fmt::format("{} is missing", what));
  return words_[next_++];
}

std::string Words::Rest() {
  std::string rest;
  // The gap is empty before the first word. Quotes and the original spacing are not restored.
  for (const char* gap = ""; Left() > 0; gap = " ") rest += gap + words_[next_++];
  return rest;
}

int Words::Integer(const char* what, int least) {
  const std::string word = Text(what);
  const auto number = engine::ParseInt(word);
  if (!number || *number < least) throw CommandError(fmt::format("{} cannot be {}", what, word));
  return *number;
}

float Words::Number(const char* what) {
  const std::string word = Text(what);
  const auto number = engine::ParseFloat(word);
  if (!number) throw CommandError(fmt::format("{} cannot be {}", what, word));
  return *number;
}

float Words::Seconds() {
  const float seconds = Number("SECONDS");
  if (seconds < 0 || seconds > kMostSeconds) {
    throw CommandError(fmt::format("SECONDS cannot be {}", seconds));
  }
  return seconds;
}

engine::Vec2 Words::Point() {
  // X is taken in its own statement first, so a lone number is reported as a missing Y.
  const float x = Number("X");
  return {x, Number("Y")};
}

void Words::End() const {
  if (Left() > 0) throw CommandError("unexpected " + words_[next_]);
}
