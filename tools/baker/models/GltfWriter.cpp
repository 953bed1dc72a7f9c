/*
 * Builds a glTF model in memory and encodes it as one binary file. The constructor of Document
 * does all the building, and the order of its steps matters, because glTF links nodes, meshes,
 * materials and accessors by their index in a list. Vertices, indices, matrices and animation
 * frames all pass through AddAccessor into a single buffer. Positions come in metres and are
 * scaled by kUnitsPerMetre on the way.
 */
#include "baker/models/GltfWriter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <sstream>

namespace baker {
namespace {

// Returns the index by which other parts of the file refer to the item. The list holds its own
// copy, so an item must be complete before it is pushed or be changed through the list.
template <class Item>
int Push(std::vector<Item>& list, Item item) {
  list.push_back(std::move(item));
  return static_cast<int>(list.size()) - 1;
}

// The elements have the type that `read` returns, and AddAccessor copies their bytes as they are,
// so that type decides the layout in the file. The same `read` object is called for all items in
// order and may carry state from one to the next.
template <class Range, class Read>
auto Collect(const Range& range, Read read) {
  std::vector<decltype(read(*range.begin()))> values;
  for (const auto& item : range) values.push_back(read(item));
  return values;
}

std::vector<double> InUnits(vec3 metres) {
  const vec3 units = metres * kUnitsPerMetre;
  return {units.x, units.y, units.z};
}

tinygltf::Value Extras(const std::string& key, tinygltf::Value value) {
  return tinygltf::Value(tinygltf::Value::Object{{key, std::move(value)}});
}

/// The bones are the first nodes, so a bone's index is also its node's and its joint's.
class Document {
 public:
  explicit Document(const Model& model) : skinned_(!model.rigid) {
    gltf_.asset.version = "2.0";
    gltf_.buffers.emplace_back();
    // Must come before any other node is pushed, or bone numbers and node numbers would no longer
    // agree.
    if (skinned_) AddSkeleton();
    tinygltf::Node group;
    group.name = model.group;
    for (const Part& part : model.parts) group.children.push_back(AddPart(part));
    tinygltf::Scene scene;
    // The group follows its parts, as it needs their indices. The scene's roots are the group,
    // then the skeleton's root if there is one, then the markers.
    scene.nodes = {Push(gltf_.nodes, group)};
    if (skinned_) scene.nodes.push_back(Index(Bone::Bip001));
    for (const Marker& marker : model.markers) {
      tinygltf::Node node;
      node.name = marker.name;
      node.translation = InUnits(marker.position);
      scene.nodes.push_back(Push(gltf_.nodes, node));
    }
    gltf_.defaultScene = Push(gltf_.scenes, scene);
    // Materials that no part has to use. One whose name a part has already brought is not added
    // again.
    for (const Material& material : model.spareMaterials) AddMaterial(material);
    for (const Clip& clip : model.clips) AddClip(clip);
  }

  std::string Bytes() {
    std::ostringstream stream;
    tinygltf::TinyGLTF writer;
    // Images are given by uri alone, so there is no picture data to write.
    writer.SetImageWriter(nullptr, nullptr);
    // The last two arguments ask for no pretty printing and for the binary form.
    if (!writer.WriteGltfSceneToStream(&gltf_, stream, false, true)) {
      throw std::runtime_error("a model could not be encoded");
    }
    return stream.str();
  }

 private:
  // `type` and `component` must describe Value exactly: its size gives the length in bytes, and
  // nothing is converted. The new accessor is the last in the list, which callers rely on when
  // they set its bounds right afterwards.
  template <class Value>
  int AddAccessor(const std::vector<Value>& values, int type,
                  int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    auto& data = gltf_.buffers.front().data;
    // Rounds up to a multiple of 4, as glTF wants data aligned to its component size: 10 bytes are
    // padded to 12, and 12 stay 12. The offset below has to be taken after this.
    data.resize((data.size() + 3) / 4 * 4);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(Value);
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor accessor;
    accessor.bufferView = Push(gltf_.bufferViews, view);
    accessor.type = type;
    accessor.componentType = component;
    accessor.count = values.size();
    return Push(gltf_.accessors, accessor);
  }

  void AddSkeleton() {
    tinygltf::Skin skin;
    std::vector<mat4> inverseBinds;
    for (int i = 0; i < kBoneCount; ++i) {
      const auto bone = static_cast<Bone>(i);
      tinygltf::Node node;
      node.name = BoneName(bone);
      node.translation = InUnits(Pose().LocalPosition(bone));
      skin.joints.push_back(Push(gltf_.nodes, node));
      // The parent's node must exist by now, so a bone has to come after its parent in the enum.
      if (const auto parent = ParentOf(bone)) gltf_.nodes[Index(*parent)].children.push_back(i);
      // The bind pose has no rotation, so undoing it is a plain move back by the bone's position.
      inverseBinds.push_back(glm::translate(mat4(1), -BindPosition(bone) * kUnitsPerMetre));
    }
    skin.skeleton = Index(Bone::Bip001);
    skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
    gltf_.skins.push_back(skin);
  }

  int AddMaterial(const Material& source) {
    // The name alone identifies a material: the first one with it is kept, and a later one is not
    // compared with it.
    const auto known = std::ranges::find(gltf_.materials, source.name, &tinygltf::Material::name);
    if (known != gltf_.materials.end()) return static_cast<int>(known - gltf_.materials.begin());

    tinygltf::Material material;
    material.name = source.name;
    material.extras = Extras(
        "shader", tinygltf::Value(std::string(boost::describe::enum_to_string(source.shader, ""))));
    // The names stand in the order of the enum's values, which serve as the index.
    material.alphaMode = std::array{"OPAQUE", "MASK", "BLEND"}[static_cast<int>(source.alpha)];
    material.doubleSided = source.doubleSided;
    auto& surface = material.pbrMetallicRoughness;
    surface.baseColorFactor = {source.colour.r, source.colour.g, source.colour.b, source.colour.a};
    // glTF takes a missing factor as 1, which is fully metallic.
    surface.metallicFactor = 0;
    if (!source.picture.name.empty()) {
      tinygltf::Image image;
      // Relative to the model's own file, which therefore has to lie two folders below the one
      // that holds Resources.
      image.uri = "../../Resources/Images/" + source.picture.name + ".png";
      tinygltf::Texture texture;
      texture.source = Push(gltf_.images, image);
      surface.baseColorTexture.index = Push(gltf_.textures, texture);
    }
    return Push(gltf_.materials, material);
  }

  tinygltf::Primitive AddGeometry(const Mesh& mesh) {
    // Indices are stored in 16 bits, and glTF keeps 65535 out of use as an index, so a mesh may
    // have at most 65534 vertices.
    if (mesh.indices.empty() || mesh.vertices.size() >= UINT16_MAX) {
      throw std::runtime_error("a mesh is empty or has too many vertices");
    }
    const auto attribute = [&](int type, auto read, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
      return AddAccessor(Collect(mesh.vertices, read), type, component);
    };
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    auto& to = primitive.attributes;
    to["POSITION"] =
        attribute(TINYGLTF_TYPE_VEC3, [](auto& v) { return v.position * kUnitsPerMetre; });
    // glTF requires bounds for positions. They go to the accessor just added, so no other may be
    // added in between.
    gltf_.accessors.back().minValues = InUnits(mesh.Extent().min);
    gltf_.accessors.back().maxValues = InUnits(mesh.Extent().max);
    to["NORMAL"] = attribute(TINYGLTF_TYPE_VEC3, [](auto& v) { return v.normal; });
    to["TEXCOORD_0"] = attribute(TINYGLTF_TYPE_VEC2, [](auto& v) { return v.uv; });
    to["COLOR_0"] = attribute(TINYGLTF_TYPE_VEC3, [](auto& v) { return v.colour; });
    // A rigid model has no skin, and so neither weights nor joints.
    if (skinned_) {
      to["WEIGHTS_0"] = attribute(TINYGLTF_TYPE_VEC4, [](auto& v) { return v.weights.shares; });
      // A bone's number is its joint's number in the skin, and is stored as one byte.
      to["JOINTS_0"] = attribute(
          TINYGLTF_TYPE_VEC4, [](auto& v) { return v.weights.bones; },
          TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    }
    primitive.indices =
        AddAccessor(std::vector<std::uint16_t>(mesh.indices.begin(), mesh.indices.end()),
                    TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    return primitive;
  }

  int AddPart(const Part& part) {
    tinygltf::Mesh mesh;
    mesh.name = part.name;
    mesh.primitives = {AddGeometry(part.mesh)};
    mesh.primitives.front().material = AddMaterial(part.material);
    tinygltf::Node node;
    node.name = part.name;
    node.mesh = Push(gltf_.meshes, mesh);
    // The skeleton makes the only skin, so its index is 0.
    if (skinned_) node.skin = 0;
    if (!part.active) node.extras = Extras("active", tinygltf::Value(false));
    return Push(gltf_.nodes, node);
  }

  /// Every clip drives the same channels, so that none leaves a bone as another clip had it.
  void AddClip(const Clip& clip) {
    tinygltf::Animation animation;
    animation.name = clip.name;
    animation.extras = Extras("loop", tinygltf::Value(clip.loop));
    std::vector<float> times;
    for (std::size_t i = 0; i < clip.frames.size(); ++i) times.push_back(i / Clip::kFrameRate);
    const int input = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
    // A clip needs at least one frame, since its first and last times are read here. All channels
    // of the clip share this one list of times.
    gltf_.accessors.back().minValues = {times.front()};
    gltf_.accessors.back().maxValues = {times.back()};

    const auto addChannel = [&](Bone bone, const std::string& path, int type, auto read) {
      tinygltf::AnimationSampler sampler;
      sampler.input = input;
      sampler.output = AddAccessor(Collect(clip.frames, read), type);
      tinygltf::AnimationChannel channel;
      channel.sampler = Push(animation.samplers, sampler);
      channel.target_node = Index(bone);
      channel.target_path = path;
      animation.channels.push_back(channel);
    };
    // Bones that come before Pelvis get no channel.
    for (int i = Index(Bone::Pelvis); i < kBoneCount; ++i) {
      const auto bone = static_cast<Bone>(i);
      // A quaternion and its negative are the same rotation, but blending between the two would
      // pass through wrong values. Each frame therefore takes the sign nearer to the frame before:
      // after (0, 0, 0, 1), a (0, 0, 0, -1) is stored as (0, 0, 0, 1). The first frame is compared
      // with zero and kept as it is.
      addChannel(bone, "rotation", TINYGLTF_TYPE_VEC4, [&, last = vec4(0)](auto& pose) mutable {
        const glm::quat q = pose[bone].rotation;
        const vec4 next(q.x, q.y, q.z, q.w);
        return last = glm::dot(next, last) < 0 ? -next : next;
      });
      // Only Pelvis and the bones directly below Head also move; the others keep the translation
      // of their node.
      if (bone != Bone::Pelvis && ParentOf(bone) != Bone::Head) continue;
      addChannel(bone, "translation", TINYGLTF_TYPE_VEC3,
                 [&](auto& pose) { return pose.LocalPosition(bone) * kUnitsPerMetre; });
    }
    gltf_.animations.push_back(std::move(animation));
  }

  bool skinned_;
  tinygltf::Model gltf_;
};

}  // namespace

Path WriteGlb(const Path& file, const Model& model) {
  // The bytes are complete before the file is touched, so a model that cannot be encoded leaves an
  // earlier file as it was.
  WriteBytes(file, Document(model).Bytes());
  return file;
}

}  // namespace baker
