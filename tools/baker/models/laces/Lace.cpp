/*
 * Reads laces from a table and turns each one's shape file into a model, an icon or extra parts on
 * a figure. LoadAll keeps only names and paths; Build reads the YAML afresh on every call. Icon
 * and PutOn both go through Build, so they show the same shapes as the model.
 */
#include "baker/models/laces/Lace.h"

#include "baker/models/preview/Icon.h"
#include "baker/models/shapes/Ornament.h"
#include "baker/models/shapes/Primitives.h"
#include "core/types/LaceType.h"

namespace baker {

std::vector<Lace> Lace::LoadAll(const Path& content) {
  std::vector<Lace> laces;
  for (const Yaml& row : Yaml::Load(content / "tables/LaceConfig.yaml").Items("all")) {
    Lace& lace = laces.emplace_back();
    lace.id_ = row["ID"].As<std::string>();
    lace.name_ = row["PrefabName"].As<std::string>();
    lace.iconName_ = row["UIImage"].As<std::string>();
    // The only use of the subtype: it decides whether PutOn removes the figure's shoes.
    lace.footwear_ = LaceType(row["StepSubType"].As<int>()) == LaceType::LaceM;
    lace.file_ = content / "models/laces" / (lace.name_ + ".yaml");
    lace.motifs_ = content / "models/motifs.yaml";
    if (!exists(lace.file_)) row.Refuse("there is no " + lace.file_.string());
  }
  return laces;
}

Model Lace::Build(int detail) const {
  const Yaml yaml = Yaml::Load(file_);
  // Includes "icon", which only Icon reads, because both methods load the same file.
  yaml.AllowOnly({"follows", "colour", "gloss", "icon", "shapes"});
  const Ornament ornament = BuildOrnament(yaml, Yaml::Load(motifs_), detail);
  const Shader shader = yaml.Get("gloss", false) ? Shader::Gloss : Shader::Cloth;
  Model model{.parts = {{"Tinted", ornament.tinted, {name_, shader}}},
              .markers = {{"EffParent", ornament.tinted.Extent().Centre()}}};
  // The trim becomes a part only when it has triangles. It is glossy whatever the file's "gloss"
  // says.
  if (!ornament.trim.indices.empty()) {
    model.parts.push_back({"Trim", ornament.trim, {name_ + "_Trim", Shader::Gloss}});
  }
  return model;
}

engine::Bitmap Lace::Icon() const {
  constexpr int kIconDetail = 3;
  std::vector<Part> parts = Build(kIconDetail).parts;
  const Yaml yaml = Yaml::Load(file_);
  if (!yaml.Has("icon")) return RenderIcon(parts, 0, 0);
  const Yaml icon = yaml["icon"];
  icon.AllowOnly({"yaw", "pitch", "closer"});
  const float closer = icon.Get("closer", 0.f) * kMillimetre;
  for (Part& part : parts) {
    // Draws a left and right pair together for the picture only: with `closer` at .02, x = .09
    // becomes .07 and -.09 becomes -.07. A vertex nearer the middle than `closer` would cross
    // over.
    for (Vertex& v : part.mesh.vertices) v.position.x -= std::copysign(closer, v.position.x);
  }
  return RenderIcon(parts, icon.Get("yaw", 0.f), icon.Get("pitch", 0.f));
}

void Lace::PutOn(std::vector<Part>& figure) const {
  // Matches by part name, so the figure's own footwear has to be called "Shoes" to be replaced.
  if (footwear_) std::erase_if(figure, [](const Part& part) { return part.name == "Shoes"; });
  for (Part& part : Build().parts) figure.push_back(std::move(part));
}

}  // namespace baker
