/*
 * Bakes the scores into MP3s in parallel, on instruments that are read once beforehand and shared
 * by the tasks. A score is read, synthesised, encoded and written inside its ledger task.
 */
#include "baker/sounds/Sounds.h"

#include "baker/common/Ledger.h"
#include "baker/sounds/Mp3.h"

namespace baker {

void BakeSounds(const Folders& folders) {
  const Path folder = folders.content / "sounds";
  const Path instrumentFile = folder / "instruments/Instruments.yaml";
  const Instruments instruments = ReadInstruments(Yaml::Load(instrumentFile));
  std::vector<Path> scores = ListFiles(folder, ".yaml");
  // Drops the files in subfolders, such as the instruments, which are not scores.
  std::erase_if(scores, [&](const Path& file) { return file.parent_path() != folder; });

  Ledger ledger(folders, "sounds");
  ParallelFor(scores.size(), [&](size_t i) {
    // The instrument file counts as an input too, since a changed instrument alters the sound.
    ledger.Run(scores[i], {scores[i], instrumentFile}, [&] {
      const Path output = folders.Assets() / "Sources/Sound" / (scores[i].stem() += ".mp3");
      WriteBytes(output, EncodeMp3(Synthesise(ReadScore(Yaml::Load(scores[i]), instruments))));
      return std::vector{output};
    });
  });
  ledger.Close();
}

}  // namespace baker
