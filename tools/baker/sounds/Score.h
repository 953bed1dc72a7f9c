#pragma once

#include <map>

#include "baker/common/Yaml.h"

namespace baker {

/// One strand of an instrument's tone: a sine, or a band of noise when `width` is above zero.
struct Partial {
  /// Frequency, as a multiple of the note's.
  float ratio = 1;
  float level = 1;
  /// Seconds in which it falls to 37%.
  float decay = 1;
  /// The band's width as a share of its frequency.
  float width = 0;
};

/// Times are seconds.
struct Instrument {
  std::vector<Partial> partials;
  float attack = 0;
  float release = 0;
  /// A note starts this many semitones off its pitch and has 37% of the way left after `glideTime`.
  float glide = 0;
  float glideTime = 1;
};
using Instruments = std::map<std::string, Instrument>;

/// Times are seconds; the instrument's release follows `length`.
struct Note {
  float start = 0;
  float length = 0;
  float hertz = 0;
};

struct Track {
  Instrument instrument;
  std::vector<Note> notes;
  float level = 1;
  /// From -1, left, to 1, right.
  float pan = 0;
};

struct Score {
  std::vector<Track> tracks;
  float seconds = 0;
  /// What rings on past the end is folded into the start, where otherwise it would be faded out.
  bool loop = false;
  float reverb = 0;
  /// The loudest sample, in decibels below full scale.
  float peakDb = 0;
};

Instruments ReadInstruments(const Yaml& file);

/// A track's `notes` hold one word for each `step` beats: a pitch ("C4", "F#3", "Bb5"), several
/// joined by "+", "-" to hold the step before or "." to rest; "|" only marks a bar for the reader.
/// The notes are played `repeat` times, and must end within the score's `beats`.
Score ReadScore(const Yaml& file, const Instruments& instruments);

}  // namespace baker
