/*
 * Turns SVG text into bitmaps with librsvg and cairo, and into PNG files with notes.
 * RenderSvgDocument reads the size and the notes from the root element, then leaves the drawing to
 * RenderSvg, which converts cairo's pixels to the engine's layout. Errors of either library become
 * a ContentError that names the origin.
 */
#include "baker/common/Svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <pugixml.hpp>

namespace baker {
namespace {

// Lets a C library's release function serve as the deleter. The function is part of the type, so
// the pointer stays as small as a plain one.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

[[noreturn]] void Refuse(const std::string& origin, GError* raw) {
  // Takes over the error; the exception copies the message before the unwinding frees it.
  const Owned<GError, g_error_free> error(raw);
  throw ContentError(origin, error->message);
}

engine::Bitmap ToBitmap(cairo_surface_t* surface, int width, int height) {
  // Cairo may still hold back some drawing; its pixels can be read directly only after a flush.
  cairo_surface_flush(surface);
  engine::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows are a stride apart, which may be more than width * 4 bytes.
    const auto* row = reinterpret_cast<const uint32_t*>(
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
    for (int x = 0; x < width; ++x) {
      const uint32_t alpha = row[x] >> 24;
      // A fully transparent pixel has no colour to recover, and the division below would be by
      // zero.
      if (alpha == 0) continue;
      const auto straight = [&](int shift) {
        // Cairo stores colours multiplied by alpha, and this divides it out again, rounding to
        // nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The cap keeps a colour above
        // its alpha from overflowing the byte.
        return uint8_t(std::min(255u, ((row[x] >> shift & 255) * 255 + alpha / 2) / alpha));
      };
      // Cairo's first row is the top one, while the bitmap takes it as its last: with a height of
      // 10, row 0 goes to row 9.
      bitmap.At(x, height - 1 - y) = {straight(16), straight(8), straight(0), uint8_t(alpha)};
    }
  }
  return bitmap;
}

}  // namespace

engine::Bitmap RenderSvg(std::string_view svg, int width, int height, const std::string& origin) {
  if (svg.find("feDropShadow") != svg.npos) {
    throw ContentError(origin, "feDropShadow is not drawn; blur, offset and merge instead");
  }
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) Refuse(origin, error);

  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
  // The viewport covers the whole picture, so the drawing is scaled to the size asked for and not
  // to the one it states.
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    Refuse(origin, error);
  }
  return ToBitmap(surface.get(), width, height);
}

engine::PngImage RenderSvgDocument(const std::string& svg, const Path& origin) {
  pugi::xml_document document;
  if (const auto parsed = document.load_string(svg.c_str()); !parsed) {
    // The parser reports a byte offset; the line breaks before it, plus one, give the line.
    const auto line = 1 + std::count(svg.begin(), svg.begin() + parsed.offset, '\n');
    throw ContentError(origin.string() + ":" + std::to_string(line), parsed.description());
  }
  const pugi::xml_node root = document.child("svg");
  const float density = root.attribute("data-density").as_float(1);
  // A width of 41 at a density of 1.5 is 61.5 and rounds to 62 pixels. A missing width reads as 0
  // and is refused below.
  const int width = std::lround(root.attribute("width").as_float() * density);
  const int height = std::lround(root.attribute("height").as_float() * density);
  if (width <= 0 || height <= 0) throw ContentError(origin, "the root needs a width and a height");

  engine::PngImage image{RenderSvg(svg, width, height, origin)};
  for (const std::string key : {"density", "slice", "wrap"}) {
    // Only attributes that are present become notes, with their text unchanged.
    if (const auto note = root.attribute(("data-" + key).c_str())) image.notes[key] = note.value();
  }
  return image;
}

engine::PngImage RenderSvgFile(const Path& file) { return RenderSvgDocument(ReadText(file), file); }

Path WritePng(const Path& file, const engine::Bitmap& bitmap, const engine::PngNotes& notes) {
  WriteBytes(file, engine::EncodePng(bitmap, notes));
  return file;
}

}  // namespace baker
