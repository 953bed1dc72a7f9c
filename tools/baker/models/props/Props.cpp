/*
 * Turns prop descriptions into binary glTF models. Each build is handed to the studio's ledger,
 * reads the prop and the shared motifs, and splits the shapes into a cloth part and a glossy one.
 */
#include "baker/models/props/Props.h"

#include <glm/gtc/matrix_transform.hpp>

#include "baker/models/GltfWriter.h"
#include "baker/models/Studio.h"
#include "baker/models/shapes/Ornament.h"
#include "baker/models/shapes/Primitives.h"

namespace baker {
namespace {

/// Props are written in hundredths of a game unit, to line up with the templates that place them.
constexpr float kScale = .01f / kUnitsPerMetre / kMillimetre;

Model BuildProp(const Yaml& prop, const Yaml& motifs) {
  prop.AllowOnly({"colour", "shapes"});
  const Ornament ornament = BuildShapes(prop, motifs);
  Model model{.rigid = true};
  const auto add = [&](const std::string& name, Mesh mesh, Shader shader) {
    // A prop may have no trim, or nothing but trim; the empty part is left out.
    if (mesh.indices.empty()) return;
    // The shapes were multiplied by kMillimetre, which kScale divides out: a written 100 ends as 1
    // / kUnitsPerMetre.
    mesh.Transform(glm::scale(mat4(1), vec3(kScale)));
    model.parts.push_back({name, std::move(mesh), {.name = name, .shader = shader}});
  };
  add("Matte", ornament.tinted, Shader::Cloth);
  add("Trim", ornament.trim, Shader::Gloss);
  return model;
}

}  // namespace

void BakeProps(Studio& studio) {
  const Path motifs = studio.Source("motifs.yaml");
  for (const Path& file : std::filesystem::directory_iterator(studio.Source("props"))) {
    const std::string name = file.stem();
    // Both files feed the model, so both are named as sources.
    studio.ledger.Run("prop " + name, {file, motifs}, [&] {
      const Model model = BuildProp(Yaml::Load(file), Yaml::Load(motifs));
      return std::vector{WriteGlb(studio.ModelFile("props", name), model)};
    });
  }
}

}  // namespace baker
