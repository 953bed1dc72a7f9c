#pragma once

#include "baker/common/Bake.h"
#include "engine/base/Png.h"

namespace baker {

/// Draws SVG text over a transparent picture of that size. `origin` names it in errors.
engine::Bitmap RenderSvg(std::string_view svg, int width, int height, const std::string& origin);

/// Draws an SVG file at its own size times its root's data-density. That attribute, data-slice and
/// data-wrap become the picture's notes.
engine::PngImage RenderSvgFile(const Path& file);

/// The same for SVG text; `origin` names it in errors.
engine::PngImage RenderSvgDocument(const std::string& svg, const Path& origin);

/// Answers with `file`, for the ledger.
Path WritePng(const Path& file, const engine::Bitmap& bitmap, const engine::PngNotes& notes = {});

}  // namespace baker
