/*
 * Turns table rows into SVG text by filling in frames. For each rule the frame is read once, the
 * rule's conditions select rows of its table, and a selected row fills both the picture's name and
 * the frame's text. Pictures that a frame asks for are read from disk and embedded as base64.
 */
#include "baker/pictures/Frames.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace baker {
namespace {

std::string DataUri(const Yaml& cell, const Folders& folders) {
  const auto name = cell.As<std::string>();
  if (!exists(folders.Image(name))) cell.Refuse("there is no picture named " + name);
  const std::string png = ReadText(folders.Image(name));
  // GLib allocates the encoded text, so the pointer must release it with g_free.
  const std::unique_ptr<char, decltype(&g_free)> encoded(
      g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
  return std::string("data:image/png;base64,") + encoded.get();
}

bool Matches(const Yaml& row, const Yaml& rule) {
  if (!rule.Has("where")) return true;
  return std::ranges::all_of(rule["where"].Members(), [&](const auto& condition) {
    const Yaml& wanted = condition.second;
    // A column that the row lacks counts as empty text, so a rule can select rows by its absence.
    return row.Get<std::string>(condition.first, "") == wanted.As<std::string>();
  });
}

}  // namespace

std::string FillFrame(std::string_view text, const Yaml& row, const Folders& folders) {
  constexpr std::string_view kPicture = ":picture";
  std::string filled;
  for (;;) {
    const size_t open = text.find('{');
    const size_t close = text.find('}', open);
    // Also ends the loop when no '{' is left, since a search from npos finds nothing. What stands
    // between a '{' and the next '}' is taken for a column, so a frame can't hold CSS rules in
    // braces.
    if (close == text.npos) return filled.append(text);
    filled += text.substr(0, open);
    const std::string field(text.substr(open + 1, close - open - 1));
    filled += field.ends_with(kPicture)
                  ? DataUri(row[field.substr(0, field.size() - kPicture.size())], folders)
                  : row[field].As<std::string>();
    text.remove_prefix(close + 1);
  }
}

std::vector<FramedPicture> ListFramedPictures(const Folders& folders) {
  const Path folder = folders.content / "art/frames";
  if (!exists(folder)) return {};
  std::vector<FramedPicture> pictures;
  for (const Yaml& rule : Yaml::Load(folder / "Frames.yaml").Items()) {
    rule.AllowOnly({"table", "where", "frame", "name"});
    const Path table = folders.content / "tables" / (rule["table"].As<std::string>() + ".yaml");
    const Path frame = folder / (rule["frame"].As<std::string>() + ".frame");
    const std::string text = ReadText(frame);
    for (const Yaml& row : Yaml::Load(table).Items("all")) {
      if (!Matches(row, rule)) continue;
      pictures.push_back({FillFrame(rule["name"].As<std::string>(), row, folders), frame,
                          FillFrame(text, row, folders)});
    }
  }
  return pictures;
}

}  // namespace baker
