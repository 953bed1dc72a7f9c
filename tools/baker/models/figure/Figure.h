#pragma once

#include "baker/common/Yaml.h"
#include "baker/models/Model.h"

namespace baker {

/// Who stands there. `character` is an ID from 1; the others are indices from 0.
struct Look {
  int character = 1;
  int skin = 0;
  int hairStyle = 0;
  int hairColour = 0;
};

/// The characters of content/models/figure/, sculpted once. Safe to share between threads.
class Figure {
 public:
  /// The game draws each index of a look from these ranges.
  static constexpr int kSkins = 3;
  static constexpr int kHairStyles = 6;
  static constexpr int kHairColours = 8;

  explicit Figure(const Path& folder);

  int CharacterCount() const { return static_cast<int>(characters_.size()); }
  const std::vector<Clip>& Clips() const { return clips_; }

  /// What is drawn of the undressed character; append a garment's parts to dress her.
  std::vector<Part> Parts(const Look& look) const;
  /// The character for the game, with every hair style, material and clip.
  Model CharacterModel(int id) const;
  /// Every picture that the models refer to.
  std::vector<Picture> Pictures() const;
  /// Throws when there is no clip of that name.
  const Pose& PoseAt(const std::string& clip, float seconds) const;

 private:
  struct Skin {
    Material body, head, eyes;
  };
  struct Character {
    Mesh head, decals;
    std::vector<Skin> skins;
    engine::Color shoeColour;
  };
  struct HairStyle {
    Mesh mesh;
    Picture strands;
  };

  static Character ReadCharacter(const Yaml& yaml, int id, const Path& folder);
  void ReadHair(const Path& folder);
  Material HairMaterial(int style, int colour) const;
  Part HairPart(int style, int colour) const;

  Mesh body_;
  Mesh shoes_;
  Part shadow_;
  std::vector<Character> characters_;
  std::vector<HairStyle> hairStyles_;
  std::vector<engine::Color> hairColours_;
  std::vector<Clip> clips_;
};

}  // namespace baker
