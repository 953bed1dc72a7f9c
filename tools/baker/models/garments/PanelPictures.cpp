/*
 * Draws the fabric and the paint mask of one panel. PatternArt gathers two SVG bodies side by
 * side, and as later shapes cover earlier ones, the order of calls in AddPart is the order of the
 * layers. RenderShading rasterises the vertex shade separately, and DrawPanel multiplies it into
 * the fabric and packs the mask. The piece must be laid out beforehand, because uv is read as
 * texels and texelsPerMetre sets the widths.
 */
#include "baker/models/garments/PanelPictures.h"

#include <fmt/format.h>

#include <algorithm>

#include "baker/common/Svg.h"
#include "baker/models/garments/PatternLines.h"

namespace baker::garments {
namespace {

// In texels. Strokes are centred on the outline, so AddPart doubles this to reach 4 texels
// outwards.
constexpr float kBleed = 4;
constexpr float kRibbonWidth = 0.017f;
constexpr float kButtonRadius = 0.0075f;
constexpr float kHemAllowance = 0.007f;
constexpr const char* kCloth = "#F8F5F3";
constexpr const char* kInk = "#40363F";

std::string PathData(const std::vector<Polyline>& lines, bool closed = false) {
  std::string data;
  for (const Polyline& line : lines) {
    for (size_t i = 0; i < line.size(); ++i)
      fmt::format_to(std::back_inserter(data), "{}{:.1f} {:.1f}", i == 0 ? 'M' : 'L', line[i].x,
                     line[i].y);
    if (closed) data += 'Z';
  }
  return data;
}

std::string Stroke(const std::string& path, const char* colour, float opacity, float width,
                   std::string_view more = {}) {
  return fmt::format(
      R"(<path d="{}" fill="none" stroke="{}" stroke-opacity="{}" stroke-width="{}" {}/>)", path,
      colour, opacity, width, more);
}

/// The SVG of both pictures, built up part by part.
class PatternArt {
 public:
  // At 1000 texels per metre the thread is about 1.54 texels wide; the limits take over below 715
  // and above 1170.
  explicit PatternArt(float texelsPerMetre)
      : scale_(texelsPerMetre), thread_(std::clamp(texelsPerMetre / 650, 1.1f, 1.8f)) {}

  void AddPart(const Mesh& part, const SideRecipe& side, float binding) {
    const PatternEdges edges = FindEdges(part);
    const std::string outline = PathData(edges.outlines, true);
    const auto cloth = [&](const char* colour) {
      return fmt::format(
          R"(<path d="{0}" fill="{1}" fill-rule="evenodd" stroke="{1}" stroke-width="{2}"/>)",
          outline, colour, 2 * kBleed);
    };
    fabric_ += cloth(kCloth);
    mask_ += cloth("#FFF");
    // The three strokes overlap, so the shade is darkest within 1 texel of the outline and ends 4
    // texels from it.
    for (const float width : {8.f, 5.f, 2.f}) fabric_ += Stroke(outline, kInk, 0.035f, width);

    const std::string flaps = PathData(TraceLines(part, side.flaps));
    // Each stroke moves down by half its width, so along a level flap its upper edge stays on the
    // line while its lower edge reaches further: 4.16 threads at a drop of 2.6.
    for (const float drop : {1.f, 1.8f, 2.6f})
      fabric_ += Stroke(flaps, kInk, 0.06f, thread_ * drop * 1.6f,
                        fmt::format("transform=\"translate(0 {})\"", thread_ * drop * 0.8f));
    fabric_ += Stroke(flaps, kInk, 0.34f, thread_ * 1.2f);
    const std::string seams = PathData(TraceLines(part, side.seams));
    fabric_ += Stroke(seams, kInk, 0.05f, thread_ * 4) + Stroke(seams, kInk, 0.2f, thread_);
    AddStitches(TraceLines(part, side.stitches));
    // The stitches run inside the binding, at least 5 texels further in; the hem allowance takes
    // over above about 714 texels per metre.
    AddStitches(Inset(edges.hems, edges, binding * scale_ + std::max(kHemAllowance * scale_, 5.f)));

    // AddBinding widens a narrow tape to the bleed, so a binding of zero has to be skipped here or
    // it would still be drawn.
    if (binding > 0) AddBinding(edges, binding * scale_);
    AddTape(PathData(TraceLines(part, side.ribbons)), kRibbonWidth * scale_);
    for (const vec2 centre : TracePoints(part, side.buttons)) AddButton(centre);
  }

  engine::Bitmap RenderFabric() const { return Render(fabric_); }
  engine::Bitmap RenderMask() const { return Render(mask_); }

 private:
  static engine::Bitmap Render(const std::string& body) {
    return RenderSvg(
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}" stroke-linejoin="round">{1}</svg>)",
            kPatternSize, body),
        kPatternSize, kPatternSize, "sewing pattern");
  }

  void AddStitches(const std::vector<Polyline>& lines) {
    fabric_ += Stroke(PathData(lines), kInk, 0.3f, thread_,
                      fmt::format(R"(stroke-dasharray="{} {}")", thread_ * 4, thread_ * 3));
  }

  void AddBinding(const PatternEdges& edges, float width) {
    // Half of the stroke falls outside the cloth, hence the doubling: a binding of 10 texels takes
    // a stroke of 20.
    AddTape(PathData(edges.hems), 2 * std::max(width, kBleed));
  }

  void AddTape(const std::string& path, float width) {
    // Round ends carry the tape through the bleed beyond a side seam.
    constexpr std::string_view kEnds = R"(stroke-linecap="round")";
    fabric_ +=
        Stroke(path, kInk, 0.2f, width + 2 * thread_) + Stroke(path, "#FFF", 1, width, kEnds);
    mask_ += Stroke(path, "#000", 1, width, kEnds);
  }

  void AddButton(vec2 centre) {
    const float radius = std::max(kButtonRadius * scale_, 3.5f);
    // Offsets and sizes count in button radii, with y downwards: the shadow sits below and the
    // highlight at the upper left.
    const auto disc = [&](vec2 offset, float size, const char* colour, float opacity = 1) {
      const vec2 at = centre + offset * radius;
      return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}" opacity="{}"/>)", at.x, at.y,
                         radius * size, colour, opacity);
    };
    fabric_ += disc({0, 0.25f}, 1.12f, kInk, 0.2f) + disc({0, 0}, 1, "#D9931A") +
               disc({0, -0.08f}, 0.78f, "#FFC94A") + disc({-0.25f, -0.32f}, 0.26f, "#FFF6D8");
    mask_ += disc({0, 0}, 1, "#000");
  }

  float scale_;
  /// The width of a fine line, in texels.
  float thread_;
  std::string fabric_;
  std::string mask_;
};

/// The cloth's own soft light and shade, from its folds and from which way it faces.
engine::Bitmap RenderShading(const Panel& panel) {
  engine::Bitmap shading(kPatternSize, kPatternSize);
  for (const Mesh& part : panel.parts)
    for (const auto& [a, b, c] : Triangles(part)) {
      glm::mat3 corners;
      vec3 light;
      for (int i = 0; const unsigned index : {a, b, c}) {
        const Vertex& vertex = part.vertices[index];
        corners[i] = vec3(vertex.uv, 1);
        light[i++] = vertex.colour.r * (1 - 0.05f * Ease(0, -0.8f, vertex.normal.y));
      }
      // The determinant is twice the triangle's area in texels, signed by its winding. Slivers are
      // left out because their inverse would be unstable.
      if (std::abs(glm::determinant(corners)) < 0.05f) continue;
      const glm::mat3 toShares = glm::inverse(corners);
      const glm::ivec2 low(glm::min(corners[0], glm::min(corners[1], corners[2])));
      const glm::ivec2 high(glm::max(corners[0], glm::max(corners[1], corners[2])));
      for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) {
          const vec3 shares = toShares * vec3(float(x) + 0.5f, float(y) + 0.5f, 1);
          // The slack lets neighbours overlap slightly, so rounding leaves no unshaded texels
          // along shared edges.
          if (std::min({shares.x, shares.y, shares.z}) < -0.01f) continue;
          const auto grey = uint8_t(std::min(glm::dot(shares, light), 1.f) * 255);
          // uv counts rows from the top and the bitmap from the bottom, so row 0 goes to the last
          // one. The alpha of 255 tells DrawPanel that cloth covers this texel.
          shading.At(x, kPatternSize - 1 - y) = {grey, grey, grey, 255};
        }
    }
  return shading;
}

}  // namespace

PanelPictures DrawPanel(const PieceRecipe& recipe, const Piece& piece, size_t side) {
  const Panel& panel = piece.panels[side];
  PatternArt art(piece.texelsPerMetre);
  // Parts are paired by index, so a panel must keep the recipe's order of parts.
  for (size_t i = 0; i < panel.parts.size(); ++i)
    art.AddPart(panel.parts[i], recipe.parts[i].sides[side], recipe.parts[i].binding);

  PanelPictures pictures{art.RenderFabric(), art.RenderMask()};
  const engine::Bitmap shading = RenderShading(panel);
  for (size_t i = 0; i < shading.Pixels().size(); ++i) {
    engine::Color32 &fabric = pictures.fabric.Pixels()[i], &mask = pictures.mask.Pixels()[i];
    if (const engine::Color32 light = shading.Pixels()[i]; light.a > 0)
      for (uint8_t* channel : {&fabric.r, &fabric.g, &fabric.b})
        *channel = uint8_t(*channel * light.r / 255);
    if (fabric.a == 0) fabric = {240, 236, 234, 0};
    // Black tape and empty surroundings both come out as 0, and a white edge texel at alpha 128 as
    // 128.
    const auto open = uint8_t(mask.r * mask.a / 255);
    mask = {open, open, open, open};
  }
  return pictures;
}

}  // namespace baker::garments
