#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "engine/ui/graphics/Image.h"

enum class ImageType { Sprite, Atlase };
BOOST_DESCRIBE_ENUM(ImageType, Sprite, Atlase)

/// An image that loads its sprite when it starts, and again when the language changes.
class MyImage : public engine::Image {
 public:
  ImageType type = ImageType::Atlase;
  /// Of the atlas, or of the single streamed image.
  std::string m_AtlasPath;
  /// The sprite's name in the atlas.
  std::string ImageName;
  /// The path names the Chinese folder, which stands for that of the current language.
  bool moreLanguage = false;

  /// Nothing unless `force`.
  void Refresh(bool force);
  void SetAtlasSprite();
  void SetSprite();
  const std::string& GetPdfPath() const { return m_AtlasPath; }
  void SetPdfPath(const std::string& path);
  /// The path that is loaded in `language`.
  std::string PathIn(const std::string& language) const;

  void Describe(engine::Fields& fields) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Load();
  void Show(engine::SpritePtr loaded) { sprite = std::move(loaded); }
};
