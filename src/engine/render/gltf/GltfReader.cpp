/*
 * Turns the bytes of a binary glTF file into a Model. Parse decodes the container, then Reader
 * converts materials, nodes with their meshes, and clips, in that order, because nodes refer to
 * materials by index and clips to nodes already placed. Pictures are only noted by name on the
 * way, and FindGltfImages attaches them as a separate last step.
 */
#include "engine/render/gltf/GltfReader.h"

#include <filesystem>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/render/Images.h"
#include "engine/render/Material.h"
#include "engine/render/gltf/MeshReader.h"

namespace engine {
namespace {

using namespace gltf;

// Bounds the recursion of ReadNode. Roots have depth 0, so a chain of 256 nodes is still accepted.
constexpr int kDeepestNode = 256;

// The callbacks find and read no files, and the image loader accepts every image without decoding
// it, since only the image's uri is used later. Exceptions from the parser are caught so that they
// too reach the caller as a ModelError, cut to the first line of the message.
tinygltf::Model Parse(std::string_view bytes) {
  tinygltf::TinyGLTF parser;
  tinygltf::FsCallbacks noFiles{};
  noFiles.FileExists = [](const std::string&, void*) { return false; };
  noFiles.ExpandFilePath = [](const std::string& path, void*) { return path; };
  noFiles.ReadWholeFile = [](auto*, auto*, const std::string&, void*) { return false; };
  parser.SetFsCallbacks(noFiles);
  parser.SetImageLoader([](auto...) { return true; }, nullptr);

  tinygltf::Model file;
  std::string error, warning;
  bool parsed = false;
  try {
    parsed = parser.LoadBinaryFromMemory(&file, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         bytes.size());
  } catch (const std::exception& exception) {
    error = exception.what();
  }
  if (!parsed) throw ModelError("not a glTF model: " + Split(error, '\n').front());
  return file;
}

// The result refers either into `extras` or to a static null value, which is neither a bool nor a
// string, so callers fall back to their defaults.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const char* key) {
  static const tinygltf::Value kNothing;
  return extras.Has(key) ? extras.Get(key) : kNothing;
}

bool Flag(const tinygltf::Value& extras, const char* key, bool absent) {
  const tinygltf::Value& value = Extra(extras, key);
  return value.IsBool() ? value.Get<bool>() : absent;
}

// Overwrites the leading components of `absent` and ignores numbers after the fourth. One infinity
// or NaN makes the dot product non-finite; so does a component such as 1e20, whose square
// overflows a float.
Vec4 Vector(const std::vector<double>& numbers, Vec4 absent) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) absent[i] = numbers[i];
  Expect(std::isfinite(glm::dot(absent, absent)), "a number is not finite");
  return absent;
}

// Without a shader name the material is Cloth, but a name that matches no shader is an error. An
// alphaMode other than BLEND or MASK keeps the blend that the material was created with.
MaterialPtr ReadMaterial(const tinygltf::Model& file, const tinygltf::Material& source,
                         std::vector<GltfImage>& images) {
  const tinygltf::Value& shaderName = Extra(source.extras, "shader");
  const auto shader =
      shaderName.IsString() ? EnumFromName<Shader>(shaderName.Get<std::string>()) : Shader::Cloth;
  Expect(shader.has_value(), "a material names an unknown shader");
  MaterialPtr material = Material::Create(*shader);
  if (source.alphaMode == "BLEND") material->blend = Blend::Alpha;
  if (source.alphaMode == "MASK") material->blend = Blend::Cutout;
  material->doubleSided = source.doubleSided;

  const auto& base = source.pbrMetallicRoughness;
  material->SetColor(kMainColor, Color::From(Vector(base.baseColorFactor, Vec4(1))));
  if (const int index = base.baseColorTexture.index; index >= 0) {
    // Only the file name without folder and extension counts: "textures/coat.png" becomes "coat".
    const std::filesystem::path uri = Item(file.images, Item(file.textures, index).source).uri;
    images.push_back({material, uri.stem().string()});
  }
  return material;
}

void ReadPlacement(const tinygltf::Node& source, ModelNode& node) {
  Vec3 position = Vector(source.translation, Vec4(0));
  Vec4 turn = Vector(source.rotation, {0, 0, 0, 1});
  node.scale = Vector(source.scale, Vec4(1));
  // A matrix replaces the separate values. It is taken apart while still in the file's space, so
  // that both forms pass through the same mirroring below; skew and perspective are dropped.
  if (source.matrix.size() == 16) {
    Quat rotation = kNoRotation;
    Vec3 skew;
    Vec4 perspective;
    glm::decompose(Mat4(glm::make_mat4(source.matrix.data())), node.scale, rotation, position, skew,
                   perspective);
    turn = {rotation.x, rotation.y, rotation.z, rotation.w};
  }
  turn = MirrorRotation(turn);
  node.position = Mirror(position);
  // The file orders a rotation x, y, z, w, while the Quat constructor takes w first. Scale needs
  // no mirroring, as flipping z twice leaves it unchanged.
  node.rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z));
}

// Serves for one call of Read, which moves the model out. `file_` must stay declared before
// `places_`, whose size comes from it.
class Reader {
 public:
  Reader(std::string_view bytes, std::vector<GltfImage>& images)
      : file_(Parse(bytes)), places_(file_.nodes.size(), -1), images_(images) {}

  Model Read() {
    for (const auto& source : file_.materials) {
      materials_.push_back(ReadMaterial(file_, source, images_));
      model_.materials.emplace(source.name, materials_.back());
    }
    for (int root : Item(file_.scenes, std::max(file_.defaultScene, 0)).nodes)
      ReadNode(root, -1, 0);
    // ReadNode copies joints as the file's node indices. A joint may come later in the tree than
    // the mesh it moves, so they can be translated only once all nodes are placed.
    for (ModelNode& node : model_.nodes) {
      for (int& joint : node.joints) joint = PlaceOf(joint);
    }
    for (const auto& animation : file_.animations) ReadClip(animation);
    return std::move(model_);
  }

 private:
  int PlaceOf(int fileNode) const {
    Expect(Item(places_, fileNode) >= 0, "a node outside the scene is used");
    return places_[fileNode];
  }

  // Adds a node before its children, so a parent's index is lower than theirs. If root 5 has
  // children 2 and 7, and 2 has child 0, the model's order is 5, 2, 0, 7. A node met twice has two
  // parents or lies on a cycle, and is refused.
  void ReadNode(int index, int parent, int depth) {
    const tinygltf::Node& source = Item(file_.nodes, index);
    Expect(places_[index] < 0 && depth < kDeepestNode, "the nodes do not form a tree");
    places_[index] = model_.nodes.size();
    ModelNode node{source.name, parent, Flag(source.extras, "active", true)};
    ReadPlacement(source, node);
    if (source.mesh >= 0) {
      const tinygltf::Mesh& mesh = Item(file_.meshes, source.mesh);
      const tinygltf::Skin* skin = source.skin >= 0 ? &Item(file_.skins, source.skin) : nullptr;
      // The key includes the skin, -1 for none, because ReadMesh stores the skin's bind poses in
      // the mesh. Nodes with the same pair share one mesh.
      MeshPtr& shared = meshes_[{source.mesh, source.skin}];
      if (!shared) shared = ReadMesh(file_, mesh, skin);
      node.mesh = shared;
      // ReadMesh has made sure that there is exactly one primitive, so this must come after it.
      const int material = mesh.primitives[0].material;
      node.material = material >= 0 ? Item(materials_, material) : Material::Create(Shader::Cloth);
      if (skin) node.joints = skin->joints;
    }
    model_.nodes.push_back(std::move(node));
    for (int child : source.children) ReadNode(child, places_[index], depth + 1);
  }

  // Channels for other paths, such as blend shape weights, are skipped. Keys may share a time but
  // not go backwards.
  void ReadClip(const tinygltf::Animation& animation) {
    using enum ModelChannel::Property;
    ModelClip clip{animation.name, Flag(animation.extras, "loop", false)};
    for (const auto& source : animation.channels) {
      const std::string& path = source.target_path;
      if (path != "translation" && path != "rotation" && path != "scale") continue;
      const auto& sampler = Item(animation.samplers, source.sampler);
      ModelChannel channel{PlaceOf(source.target_node),
                           path == "translation" ? Position
                           : path == "scale"     ? Scale
                                                 : Rotation,
                           sampler.interpolation == "STEP", ReadNumbers(file_, sampler.input, 1)};
      Expect(std::ranges::is_sorted(channel.times), "a clip's keys are out of order");
      // A spline's keys come with two tangents each, which are left out.
      const size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
      const std::vector<Vec4> values = ReadVectors(file_, sampler.output);
      Expect(values.size() == channel.times.size() * stride, "a clip lacks values for its keys");
      // A spline stores in-tangent, value, out-tangent for each key, so two keys give six entries,
      // of which 1 and 4 are taken. Otherwise the stride is 1 and the loop starts at 0.
      for (size_t i = stride / 2; i < values.size(); i += stride) {
        Vec4& value = channel.values.emplace_back(values[i]);
        if (channel.property == Position) value = Vec4(Mirror(value), 0);
        if (channel.property == Rotation) value = MirrorRotation(value);
      }
      clip.channels.push_back(std::move(channel));
    }
    model_.clips.push_back(std::move(clip));
  }

  const tinygltf::Model file_;
  /// For each of the file's nodes, its index in the model; -1 until it is read.
  std::vector<int> places_;
  std::vector<MaterialPtr> materials_;
  std::map<std::pair<int, int>, MeshPtr> meshes_;
  std::vector<GltfImage>& images_;
  Model model_;
};

}  // namespace

Model ReadGltf(std::string_view bytes) {
  std::vector<GltfImage> images;
  Model model = ReadGltf(bytes, images);
  FindGltfImages(images);
  return model;
}

Model ReadGltf(std::string_view bytes, std::vector<GltfImage>& images) {
  return Reader(bytes, images).Read();
}

// Stops at the first missing picture; materials before it keep the textures they were given.
void FindGltfImages(std::span<const GltfImage> images) {
  for (const auto& [material, name] : images) {
    TexturePtr texture = FindTexture(name);
    if (!texture) throw ModelError("there is no image \"" + name + "\"");
    material->SetTexture(kMainTexture, std::move(texture));
  }
}

}  // namespace engine
