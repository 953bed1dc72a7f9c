/*
 * Loads an image's sprite either singly or out of an atlas, from a path that can depend on the
 * language. OnStart loads once and then registers Load with the language manager, which OnDestroy
 * takes back. Both ways of loading get their path from PathIn and set the sprite in a callback.
 */
#include "ui/widgets/MyImage.h"

#include "core/assets/ImageManager.h"
#include "core/assets/ResourceManager.h"
#include "core/language/LanguageManager.h"
#include "core/registry/SC.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace {

const std::string kLanguageFolder = "Image/CopyImage/Language/";

}  // namespace

void MyImage::Describe(engine::Fields& fields) {
  Image::Describe(fields);
  fields.Add("type", type).Add("m_AtlasPath", m_AtlasPath).Add("ImageName", ImageName);
  fields.Add("moreLanguage", moreLanguage);
}

void MyImage::OnStart() {
  auto* languages = SC::GetC<LanguageManager>();
  if (!languages) return;
  Refresh(true);
  languages->AddSprite({this, &MyImage::Load});
}

void MyImage::OnDestroy() {
  if (auto* languages = SC::GetC<LanguageManager>()) {
    languages->RemoveSprite({this, &MyImage::Load});
  }
}

void MyImage::Refresh(bool force) {
  if (force) Load();
}

void MyImage::Load() { type == ImageType::Sprite ? SetSprite() : SetAtlasSprite(); }

std::string MyImage::PathIn(const std::string& language) const {
  if (!moreLanguage) return m_AtlasPath;
  const std::string chinese = kLanguageFolder + "Chinese";
  const std::string own = kLanguageFolder + language;
  if (type == ImageType::Atlase) {
    // For "English", the part "Language/Chinese" becomes "Language/English/English"; for Chinese
    // itself the name is doubled as well.
    return engine::ReplaceAll(m_AtlasPath, chinese, own + "/" + language);
  }
  // "Assets/Sources/Image/CopyImage/Language/Chinese/a.png" becomes
  // "CopyImage/Language/English/a.png". The prefix is cut last, because the folder that is
  // replaced overlaps it in "Image/".
  return engine::ReplaceAll(engine::ReplaceAll(m_AtlasPath, chinese, own), "Assets/Sources/Image/",
                            "");
}

void MyImage::SetAtlasSprite() {
  SC::GetC<ResourceManager>()->LoadAtlas(PathIn(SC::GetC<LanguageManager>()->GetLanguage()),
                                         {this, [this](std::shared_ptr<engine::SpriteAtlas> atlas) {
                                            // If the atlas fails to load, the present sprite
                                            // stays.
                                            if (atlas) sprite = atlas->GetSprite(ImageName);
                                          }});
}

void MyImage::SetSprite() {
  SC::GetC<ImageManager>()->LoadSprite(PathIn(SC::GetC<LanguageManager>()->GetLanguage()),
                                       {this, &MyImage::Show});
}

void MyImage::SetPdfPath(const std::string& path) {
  engine::LogDebug("SetPdfPath {}", path);
  // Only stores the path; the picture changes with the next load, such as Refresh(true).
  m_AtlasPath = path;
}
