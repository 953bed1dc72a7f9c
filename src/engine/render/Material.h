#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Color.h"
#include "engine/render/Resources.h"

namespace engine {

/// Every shader shows the texture "_MainTex" (white without one) times the colour "_Color" times
/// the vertex colour.
enum class Shader {
  Unlit,
  /// These four are lit by one light that moves with the camera.
  Skin,
  Cloth,
  Hair,
  Gloss,
  /// Unlit, and behind everything else that the camera sees, wherever it stands.
  Backdrop,
  /// For UI images: clear within the float "_Silder" of the vector "_Center", both in the space of
  /// the image's own node.
  Spotlight,
  /// Draws nothing.
  Hidden,
};
BOOST_DESCRIBE_ENUM(Shader, Unlit, Skin, Cloth, Hair, Gloss, Backdrop, Spotlight, Hidden)

enum class Blend {
  Opaque,
  /// Opaque where alpha is at least one half, absent elsewhere.
  Cutout,
  Alpha,
  Additive,
};
BOOST_DESCRIBE_ENUM(Blend, Opaque, Cutout, Alpha, Additive)

inline bool IsOpaque(Blend blend) { return blend == Blend::Opaque || blend == Blend::Cutout; }

inline constexpr std::string_view kMainTexture = "_MainTex";
inline constexpr std::string_view kMainColor = "_Color";

/// A shader with its named properties. One that was never set reads as null, white or zero.
class Material {
 public:
  static MaterialPtr Create(Shader shader = Shader::Unlit, Blend blend = Blend::Opaque);
  /// In data, either a model's material, such as "characters/Player_1:Hair0", or a new one: a map
  /// with any of Shader, Blend, DoubleSided, Texture and Color.
  static MaterialPtr FromField(const nlohmann::ordered_json& value);
  /// A material of its own with the same values; textures are shared.
  MaterialPtr Clone() const;

  TexturePtr GetTexture(std::string_view property = kMainTexture) const;
  Color GetColor(std::string_view property = kMainColor) const;
  Vec4 GetVector(std::string_view property) const;
  float GetFloat(std::string_view property) const;

  void SetTexture(std::string_view property, TexturePtr value);
  void SetColor(std::string_view property, Color value);
  void SetVector(std::string_view property, Vec4 value);
  void SetFloat(std::string_view property, float value);

  Shader shader = Shader::Unlit;
  Blend blend = Blend::Opaque;
  bool doubleSided = false;

 private:
  template <class T>
  T Get(std::string_view property) const;

  std::map<std::string, std::variant<TexturePtr, Color, Vec4, float>, std::less<>> properties_;
};

}  // namespace engine
