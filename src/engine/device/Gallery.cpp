/*
 * Saves pictures as PNG files in album folders and lets the player pick one in a zenity dialog,
 * which runs as a process of its own. `Pick` only starts this; `Poll` has to be called repeatedly,
 * and it delivers the answer once the dialog has ended. When unattended no dialog opens, and the
 * next `Poll` answers with the file given to `SetNextPick`, or with nothing. One pick can be
 * pending at a time.
 */
#include "engine/device/Gallery.h"

#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Png.h"
#include "engine/device/Device.h"
#include "engine/device/Folders.h"
#include "engine/device/Process.h"

namespace engine::gallery {
namespace {

namespace fs = std::filesystem;

/// Every kind that `Load` reads, in both cases.
constexpr const char* kPictureFilter =
    "--file-filter=*.png *.jpg *.jpeg *.jpe *.webp *.gif *.bmp *.heic *.heif *.avif "
    "*.PNG *.JPG *.JPEG *.JPE *.WEBP *.GIF *.BMP *.HEIC *.HEIF *.AVIF";

// A null `dialog` makes `Poll` answer at once from `nextPick`.
struct Picking {
  PickAnswer answer;
  std::unique_ptr<Process> dialog;
};

std::optional<Picking> picking;
std::optional<fs::path> nextPick;

fs::path Root() { return Device().unattended ? DataFolder() / "gallery" : UserPicturesFolder(); }

std::unique_ptr<Process> OpenDialog() {
  auto dialog = Process::Start(
      {"zenity", "--file-selection", "--filename=" + Root().string() + "/", kPictureFilter});
  if (!dialog) LogWarning("Cannot start zenity to pick a picture");
  return dialog;
}

std::optional<fs::path> ChoiceOf(const Process& dialog) {
  std::string_view path = dialog.Output();
  if (path.ends_with('\n')) path.remove_suffix(1);
  if (!dialog.Succeeded() || path.empty()) return std::nullopt;
  return path;
}

}  // namespace

std::optional<fs::path> Save(const Bitmap& picture, std::string_view album, std::string_view name) {
  if (picture.Empty()) return std::nullopt;
  const fs::path folder = Root() / album;
  fs::path file = folder / fmt::format("{}.png", name);
  std::error_code error;
  // A taken name gets a number, counting from 2: "cat.png", "cat 2.png", "cat 3.png".
  for (int number = 2; fs::exists(file, error); ++number) {
    file = folder / fmt::format("{} {}.png", name, number);
  }
  if (ReplaceFile(file, EncodePng(picture))) return std::nullopt;
  return file;
}

void Pick(PickAnswer answer) {
  // While a pick is pending a further call does nothing, and its `answer` is not kept.
  if (!picking) picking = {std::move(answer), Device().unattended ? nullptr : OpenDialog()};
}

bool IsPicking() { return picking.has_value(); }

void SetNextPick(fs::path file) { nextPick = std::move(file); }

void Poll() {
  if (!picking || (picking->dialog && !picking->dialog->HasEnded())) return;
  // The pick is cleared before the answer runs, so the answer may itself call `Pick`.
  const Picking done = *std::exchange(picking, std::nullopt);
  const auto choice = done.dialog ? ChoiceOf(*done.dialog) : std::exchange(nextPick, std::nullopt);
  if (done.answer) done.answer(choice);
}

void CancelPick() {
  // The pending answer is dropped without being called.
  picking.reset();
  nextPick.reset();
}

}  // namespace engine::gallery
