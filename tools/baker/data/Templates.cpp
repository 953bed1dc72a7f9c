/*
 * Bakes the YAML files of four content folders into templates, as packs or plain JSON. ForEachFile
 * reads a file into a node tree and hands it to the method for its folder, which puts in the
 * widgets where its kind has them, compiles the tree, tries it out and writes it. Objects also
 * leave their paths behind, so the table of paths is written at the end.
 */
#include "baker/data/Templates.h"

#include <fmt/core.h>

#include "baker/data/Messages.h"
#include "baker/data/NodeCompiler.h"
#include "baker/data/Tables.h"
#include "baker/data/Widgets.h"
#include "engine/base/PackFormat.h"
#include "engine/base/Strings.h"
#include "engine/scene/Template.h"

namespace baker {
namespace {

// Widgets and message keys are loaded once, in the constructor, and serve all files. The object
// names and paths gather over a run, so Bake can be called only once: a second run would find its
// object names taken.
class TemplateBaker {
 public:
  TemplateBaker(const Folders& folders, Faults& faults)
      : folders_(folders),
        faults_(faults),
        widgets_(folders.content),
        messages_(MessageKeys(folders)) {}

  void Bake() {
    ForEachFile("screens", &TemplateBaker::BakeScreen);
    ForEachFile("objects", &TemplateBaker::BakeObjects);
    ForEachFile("scenes", &TemplateBaker::BakeScene);
    ForEachFile("atlases", &TemplateBaker::BakeAtlas);
    // Every archive is whole in itself, so the one that they share holds an empty template.
    WriteBytes(folders_.Assets() / "common", engine::EncodePack("Common", R"({"name":"Common"})"));
    WriteTable(folders_, "GameElementPath", objectPaths_);
  }

 private:
  void ForEachFile(const char* folder, void (TemplateBaker::*bake)(const std::string&, Json)) {
    for (const Path& file : ListFiles(folders_.content / folder, ".yaml")) {
      // Reading is guarded along with baking, so a file that does not parse costs only itself.
      faults_.Guard(
          [&] { (this->*bake)(file.stem(), ReadNode(Yaml::Load(file), folders_.content)); });
    }
  }

  void BakeScreen(const std::string& name, Json source) {
    // A layer in the file stays, as emplace does not overwrite. The default counts as written on
    // the root and so also wins over a layer that the root's widget brings.
    source.emplace("layer", "UI");
    WritePack("Sources/Prefab/GUI/" + name, Compile(name, widgets_.Resolve(source), true));
  }

  void BakeScene(const std::string& name, Json source) {
    WriteBytes(folders_.Assets() / "Resources/Scenes" / (name + ".json"),
               Compile(name, widgets_.Resolve(source), false).dump());
  }

  /// Once as an archive, to be streamed, and once among the built-in resources.
  void BakeAtlas(const std::string& name, Json source) {
    const Json sprites = source["Sprites"];
    source.erase("Sprites");
    // "Sprites" must go from the root, where its capital would make it a component. The tree skips
    // Resolve, so an atlas can use neither widgets nor constants.
    source["AtlasComponent"] = {{"spriteAtlas", sprites}};
    WritePack("Sources/Prefab/Image/" + name + "Atlas", Compile(name + "Atlas", source, false));
    WriteBytes(folders_.Assets() / "Resources/SpriteAtlas" / (name + ".json"),
               Json{{"Sprites", sprites}}.dump());
  }

  // Without "each" the file is one object. With it, the file is resolved anew for every model of
  // that folder: "pieces/a.glb" gives $model as "pieces/a" and $stem as "a", and a name such as
  // "${stem}_Entity" becomes "a_Entity". "each" and "name" are erased because CompileNode would
  // refuse them as unknown keys.
  void BakeObjects(const std::string& name, Json source) {
    if (!source.contains("each")) return BakeObject(name, widgets_.Resolve(source));
    const std::string folder = source["each"];
    source.erase("each");
    const auto models = ListFiles(folders_.Assets() / "Models" / folder, ".glb");
    if (models.empty()) throw ContentError(source["place"], "there are no models in " + folder);
    for (const Path& model : models) {
      const std::string stem = model.stem();
      Json node = widgets_.Resolve(source, {{"model", folder + "/" + stem}, {"stem", stem}});
      const std::string objectName = node.value("name", stem);
      node.erase("name");
      BakeObject(objectName, node);
    }
  }

  void BakeObject(const std::string& name, const Json& node) {
    // WritePack lowers the case of paths, so "Lamp" and "lamp" would end up in the same file.
    if (!objectNames_.insert(engine::ToLower(name)).second) {
      throw ContentError(node["place"], "there is another object named " + name);
    }
    const std::string path = "Sources/Prefab/Element/" + name;
    WritePack(path, Compile(name, node, false));
    objectPaths_.push_back({{"Path", "Assets/" + path + ".prefab"}});
  }

  Json Compile(const std::string& name, const Json& node, bool belowRectangle) {
    Json compiled = CompileNode(name, node, belowRectangle);
    // A fault found here is noted without throwing, so the messages are still checked and the
    // template is still written.
    if (auto fault = engine::Template(compiled).FindFault()) faults_.Add(*fault);
    CheckMessages(compiled);
    return compiled;
  }

  // Goes down the compiled tree, where CompileNode has kept each "place" for the fault to name. A
  // missing or empty textID passes.
  void CheckMessages(const Json& node) {
    const std::string key = node.value("/components/MyText/textID"_json_pointer, "");
    if (!key.empty() && !messages_.contains(key)) {
      faults_.Add(fmt::format("{}: there is no message \"{}\"", node.value("place", ""), key));
    }
    if (!node.contains("children")) return;
    for (const Json& child : node["children"]) CheckMessages(child);
  }

  void WritePack(const std::string& path, const Json& compiled) {
    // Only the file's path is lowered; the name inside the pack keeps its case.
    WriteBytes(folders_.Assets() / engine::ToLower(path).append(engine::kPackExtension),
               engine::EncodePack(Path(path).filename().string(), compiled.dump()));
  }

  const Folders& folders_;
  Faults& faults_;
  Widgets widgets_;
  const std::set<std::string> messages_;
  std::set<std::string> objectNames_;
  // Starts as an array, so that a run without objects writes [] and not null.
  Json objectPaths_ = Json::array();
};

}  // namespace

void BakeTemplates(const Folders& folders, Faults& faults) {
  faults.Guard([&] { TemplateBaker(folders, faults).Bake(); });
}

}  // namespace baker
