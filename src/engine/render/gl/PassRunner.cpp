/*
 * Runs a pass's commands in order and sets the OpenGL state that they need: depth, clip, blending,
 * program, material and transforms. Run clears if the pass asks for it, decodes the textures that
 * have no copy yet, streams the loose triangles once and then draws command by command. OpenGL
 * keeps its state from one command to the next, so state that varies is set anew for each. Sweep
 * drops copies of textures and meshes, but not programs.
 */
#include "engine/render/gl/PassRunner.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

using Command = DrawList::Command;

/// A lit shader's shadow colour and highlight strength.
std::optional<Vec4> FinishOf(Shader shader) {
  switch (shader) {
    case Shader::Skin:
      return Vec4(0.82f, 0.66f, 0.64f, 0.03f);
    case Shader::Cloth:
      return Vec4(0.68f, 0.62f, 0.76f, 0.05f);
    case Shader::Hair:
      return Vec4(0.50f, 0.45f, 0.52f, 0.15f);
    case Shader::Gloss:
      return Vec4(0.60f, 0.55f, 0.65f, 0.45f);
    default:
      // Draw also takes this as the sign of an unlit shader.
      return std::nullopt;
  }
}

void Toggle(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void UseClip(const Rect& clip, IVec2 size) {
  // Rounds the edges, not the extent, so that neighbouring clips meet without gap or overlap: 0.24
  // to 0.48 of 10 pixels runs from 2 to 5.
  const IVec2 low = glm::round(clip.min * Vec2(size));
  const IVec2 extent = IVec2(glm::round(clip.Max() * Vec2(size))) - low;
  Toggle(GL_SCISSOR_TEST, extent != size);
  if (extent != size) glScissor(low.x, low.y, extent.x, extent.y);
}

void UseBlend(Blend blend, bool premultiplied) {
  Toggle(GL_BLEND, !IsOpaque(blend));
  const GLenum source = premultiplied ? GL_ONE : GL_SRC_ALPHA;
  if (blend == Blend::Additive) {
    // Adds light but leaves the target's alpha as it was.
    glBlendFuncSeparate(source, GL_ONE, GL_ZERO, GL_ONE);
  } else if (blend == Blend::Alpha) {
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void UseJoints(const Program& program, std::span<const Mat4> joints) {
  glm::mat3x4 rows[kMaxJoints];
  // The last row of an affine matrix is 0, 0, 0, 1, so three rows of four suffice for each joint.
  for (size_t i = 0; i < joints.size(); ++i) rows[i] = glm::mat3x4(glm::transpose(joints[i]));
  glUniform4fv(program.jointRows, 3 * joints.size(), glm::value_ptr(rows[0]));
}

/// Keeps normals upright under uneven scales; unlike the inverse transpose, it always exists.
glm::mat3 NormalMatrix(const glm::mat3& m) {
  // These are the inverse transpose times the determinant, without a division: a scale of (2, 1,
  // 0) gives (0, 0, 2).
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

void UseMaterial(const Program& program, const Material* material) {
  const Vec4 tint = material ? material->GetColor().ToVec4() : Vec4(1);
  glUniform4fv(program.tint, 1, glm::value_ptr(tint));
  if (!material) return;
  if (const auto finish = FinishOf(material->shader)) {
    glUniform4fv(program.finish, 1, glm::value_ptr(*finish));
  } else if (material->shader == Shader::Spotlight) {
    const Vec4 centre = material->GetVector("_Center");
    glUniform3f(program.spot, centre.x, centre.y, material->GetFloat("_Silder"));
  }
}

}  // namespace

void PassRunner::Run(const Pass& pass, IVec2 size) {
  if (const auto& clear = pass.clear) {
    // The framebuffer holds premultiplied colour, so the clear colour is multiplied too.
    glClearColor(clear->r * clear->a, clear->g * clear->a, clear->b * clear->a, clear->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  depthInUse_ = false;
  DecodeNewTextures(pass.list);
  if (!pass.list.Indices().empty()) triangles_.Stream(pass.list);
  for (const Command& command : pass.list.Commands()) {
    UseDepth(command);
    UseClip(command.clip, size);
    Draw(pass.list, command);
  }
  // A scissor left on would also cut the next clear and the copying in Framebuffer::End.
  glDisable(GL_SCISSOR_TEST);
}

void PassRunner::Sweep(bool keepIdle) {
  textures_.Sweep(keepIdle);
  meshes_.Sweep(keepIdle);
}

void PassRunner::DecodeNewTextures(const DrawList& list) const {
  std::vector<const Texture*> textures;
  for (const Command& command : list.Commands()) {
    if (command.texture && !textures_.Has(*command.texture)) {
      textures.push_back(command.texture.get());
    }
  }
  Texture::DecodeAll(std::move(textures));
}

void PassRunner::UseDepth(const Command& command) {
  const bool writes = command.depthTest && IsOpaque(command.blend);
  glDepthMask(writes);
  if (writes && !depthInUse_) {
    // The last command's scissor would limit the clear; UseClip sets it again right after. The
    // depth mask is already on, without which the clear would do nothing.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_LEQUAL);
    depthInUse_ = true;
  }
  Toggle(GL_DEPTH_TEST, command.depthTest && depthInUse_);
}

void PassRunner::Draw(const DrawList& list, const Command& command) {
  const Shader shader = command.material ? command.material->shader : Shader::Unlit;
  // For a mesh, `first` and `count` select joints; for loose triangles they select indices, so the
  // joints stay empty.
  const auto joints =
      list.Joints().subspan(command.mesh ? command.first : 0, command.mesh ? command.count : 0);
  ProgramFeatures features{.skinned = !joints.empty(),
                           .lit = command.mesh && FinishOf(shader),
                           .opaque = IsOpaque(command.blend),
                           .cutout = command.blend == Blend::Cutout,
                           .spotlight = shader == Shader::Spotlight};
  // A solid command whose texture is opaque too hides what lies behind it, so blending can be
  // turned off.
  bool covers =
      command.solid && command.blend == Blend::Alpha && (command.mesh || !command.material);
  if (const TexturePtr& texture = command.texture) {
    features.textured = true;
    features.premultiplied = texture->IsTarget();
    features.mipmapped = command.shrunk && !texture->IsTarget() && !texture->IsEdited();
    TextureCopy& copy = textures_.Of(texture);
    copy.Bind(features.mipmapped);
    covers &= copy.IsOpaque();
  }
  UseBlend(covers ? Blend::Opaque : command.blend, features.premultiplied);

  const Program& program = programs_.try_emplace(features, features).first->second;
  glUseProgram(program.name);
  UseMaterial(program, command.material.get());
  const Mat4 toCamera = list.GetView().worldToCamera * command.toWorld;
  glUniformMatrix4fv(program.toClip, 1, false,
                     glm::value_ptr(list.GetView().projection * toCamera));

  Toggle(GL_CULL_FACE, command.mesh && !command.material->doubleSided);
  if (!command.mesh) return triangles_.Draw(command.first, command.count);

  if (features.skinned) UseJoints(program, joints);
  glUniformMatrix3fv(program.normalToCamera, 1, false, glm::value_ptr(NormalMatrix(toCamera)));
  // Mirroring reverses the winding of triangles, so culling would remove the front faces; a
  // skinned mesh goes by its first joint.
  const bool mirrored = glm::determinant(joints.empty() ? command.toWorld : joints[0]) < 0;
  glFrontFace(mirrored ? GL_CW : GL_CCW);
  meshes_.Of(command.mesh).Draw(0, command.mesh->indices.size());
}

}  // namespace engine::gl
