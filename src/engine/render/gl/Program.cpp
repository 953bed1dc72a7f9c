/*
 * Builds the GL program for one combination of features. Both shader stages share the text in this
 * file, and Link puts a block of defines in front of it, so that the preprocessor removes whatever
 * a combination leaves off. The constructor stores the linked name, from which the uniform places
 * are then looked up.
 */
#include "engine/render/gl/Program.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"

namespace engine::gl {
namespace {

// jointRows holds the three rows of each joint's matrix, so joint 2 starts at row 6. The blended
// rows become the columns of a mat3x4, and multiplying with the vector on the left takes its dot
// product with each row. A w of 0 keeps translation out of the normal.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;

uniform mat4 toClip;
uniform mat3 normalToCamera;
uniform vec4 jointRows[3 * MAX_JOINTS];
uniform vec4 tint;
uniform vec3 spot;  // centre and radius

out vec2 vUv;
out vec4 vColor;
out vec3 vNormal;
out vec3 vSpot;

vec4 BlendedRow(ivec4 rows) {
  return jointRows[rows.x] * weights.x + jointRows[rows.y] * weights.y +
         jointRows[rows.z] * weights.z + jointRows[rows.w] * weights.w;
}

void main() {
  vec3 p = position;
  vec3 n = normal;
#if SKINNED
  ivec4 rows = ivec4(joints) * 3;
  mat3x4 skin = mat3x4(BlendedRow(rows), BlendedRow(rows + 1), BlendedRow(rows + 2));
  p = vec4(p, 1) * skin;
  n = vec4(n, 0) * skin;
#endif
  gl_Position = toClip * vec4(p, 1);
  vUv = uv;
  vColor = color * tint;
#if PREMULTIPLIED
  vColor.rgb *= vColor.a;
#endif
  vNormal = normalToCamera * n;
  vSpot = vec3(p.xy - spot.xy, spot.z);
}
)";

// The order of the blocks matters: the cutout tests alpha before OPAQUE overwrites it, and the
// spotlight fades it afterwards, from 0 at the radius to full 12 units further out. Squaring glint
// five times raises it to the 32nd power.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform vec4 finish;  // the shadows' colour and the highlight's strength

in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
in vec3 vSpot;

out vec4 result;

// In camera space, where the viewer is towards -z.
const vec3 kToLight = normalize(vec3(-0.45, 0.5, -0.75));
const vec3 kHalfway = normalize(kToLight + vec3(0, 0, -1));

vec3 Light(vec3 base) {
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float key = smoothstep(-0.25, 0.95, dot(n, kToLight)) * (gl_FrontFacing ? 1.0 : 0.3);
  float edge = 1.0 - abs(n.z);
  float rim = edge * edge * edge * 0.22 * clamp(n.x * 1.1 + 0.33, 0.0, 1.0);
  float glint = max(dot(n, kHalfway), 0.0);
  for (int i = 0; i < 5; ++i) glint *= glint;
  return base * mix(finish.rgb, vec3(1.03), key) + rim * vec3(1, 0.92, 0.95) + finish.a * glint;
}

void main() {
  result = vColor;
#if MIPMAPPED
  result *= texture(picture, vUv, -0.5);
#elif TEXTURED
  result *= texture(picture, vUv);
#endif
#if CUTOUT
  if (result.a < 0.5) discard;
#endif
#if OPAQUE
  result.a = 1.0;
#endif
#if LIT
  result.rgb = Light(result.rgb);
#endif
#if SPOTLIGHT
  result.a *= clamp((length(vSpot.xy) - vSpot.z) / 12.0, 0.0, 1.0);
#endif
}
)";

// GLSL wants the version directive before anything else, so this text must be the first source
// string. The :d format prints a bool as 0 or 1, which #if can test; the arguments must keep the
// order of the placeholders.
std::string Preamble(const ProgramFeatures& f) {
  return fmt::format(
      "#version 300 es\nprecision highp float;\n#define MAX_JOINTS {}\n#define TEXTURED {:d}\n"
      "#define MIPMAPPED {:d}\n#define PREMULTIPLIED {:d}\n#define SKINNED {:d}\n#define LIT {:d}\n"
      "#define OPAQUE {:d}\n#define CUTOUT {:d}\n#define SPOTLIGHT {:d}\n",
      kMaxJoints, f.textured, f.mipmapped, f.premultiplied, f.skinned, f.lit, f.opaque, f.cutout,
      f.spotlight);
}

GLuint Link(const ProgramFeatures& features) {
  const std::string preamble = Preamble(features);
  const GLuint program = glCreateProgram();
  char log[1024] = "";
  GLint ok = 0;
  for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    const char* sources[] = {preamble.c_str(),
                             stage == GL_VERTEX_SHADER ? kVertexShader : kFragmentShader};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Require(ok, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes when the program does.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  Require(ok, log);
  return program;
}

}  // namespace

Program::Program(const ProgramFeatures& features) : name(Link(features)) {}

}  // namespace engine::gl
