/*
 * Loads streamed assets by turning a game path into an address with ResourceURL and handing it to
 * the engine's Loader, whose answer comes back through a callback. Passing sits between the two
 * for archives, textures and clips and turns a load error into a log line. Templates and atlases
 * share LoadTemplate, which unpacks one template from an archive; an atlas is then taken from a
 * short-lived instance of that template.
 */
#include "core/assets/ResourceManager.h"

#include "core/assets/ResourceURL.h"
#include "engine/assets/Archive.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "ui/widgets/AtlasComponent.h"

using engine::Callback;
using engine::Loaded;
using engine::Loader;

namespace {

/// Logs a failure and passes the value on, null or not.
template <class T>
Loader::Answer<T> Passing(std::string url, Callback<T> callback) {
  // The url and callback are captured by value because this closure outlives the call that made
  // it.
  return [url, callback](const Loaded<T>& loaded) {
    if (!loaded.error.empty()) engine::LogWarning("{}{}", loaded.error, url);
    callback(loaded.value);
  };
}

/// Answers with the template that bears the archive's own name.
void LoadTemplate(const std::string& url, Callback<TemplatePtr> callback, engine::Pace pace) {
  using ArchivePtr = std::shared_ptr<engine::Archive>;
  // Without an archive the callback is left uncalled. With one, the stem of its name picks the
  // template: "startgui.x" asks for "startgui".
  const auto arrived = [url, callback](const ArchivePtr& archive) {
    if (!archive) return engine::LogError("LoadAssetBundle Fail!{}", url);
    callback(archive->FindTemplate(std::filesystem::path(archive->Name()).stem().string()));
  };
  // The type is spelled out because T cannot be deduced from a lambda, only from a real Callback.
  Loader::Get().LoadArchive(url, Passing<ArchivePtr>(url, arrived), pace);
}

}  // namespace

// Builds the address exactly as LoadAssetBundle does, so that both name the same archive.
void ResourceManager::ReadAssetBundleAhead(const std::string& path) {
  Loader::Get().ReadArchiveAhead(ResourceURL::ArchiveURL(path));
}

void ResourceManager::LoadAssetBundle(const std::string& path, Callback<TemplatePtr> callback,
                                      engine::Pace pace) {
  LoadTemplate(ResourceURL::ArchiveURL(path), std::move(callback), pace);
}

// "common" contains no ".prefab" to replace, so its address carries no pack extension.
void ResourceManager::LoadCommonAssetBundle() { LoadAssetBundle("common", {}); }

void ResourceManager::LoadAtlas(const std::string& path,
                                Callback<std::shared_ptr<engine::SpriteAtlas>> callback) {
  // AtlasURL relies on this ending, which it replaces to form the archive's name.
  if (!path.ends_with(".spriteatlas")) return engine::LogError("LoadAtlas Path Error{}", path);
  // A missing template, node or component makes the callback receive null.
  const auto arrived = [callback](const TemplatePtr& holder) {
    engine::Node* node = holder ? holder->Instantiate() : nullptr;
    const auto* component = node ? node->Get<AtlasComponent>() : nullptr;
    // The atlas is copied out before the node is destroyed, because the component goes with its
    // node.
    const auto atlas = component ? component->spriteAtlas : nullptr;
    if (node) node->DestroyNow();
    callback(atlas);
  };
  LoadTemplate(ResourceURL::AtlasURL(path), arrived, engine::Pace::LaterFrame);
}

void ResourceManager::LoadTexture(const std::string& path, Callback<engine::TexturePtr> callback) {
  const std::string url = ResourceURL::ImageURL(path);
  Loader::Get().LoadTexture(url, Passing(url, std::move(callback)));
}

// Takes a finished address, unlike LoadTexture, which builds one from a path.
void ResourceManager::LoadClip(const std::string& url,
                               Callback<std::shared_ptr<engine::AudioClip>> callback) {
  Loader::Get().LoadClip(url, Passing(url, std::move(callback)));
}

// Replacing ".prefab" with itself keeps the extension while TemplateURL still cuts the prefix and
// lowers the case.
std::string ResourceManager::SwitchPath(std::string_view path) {
  return ResourceURL::TemplateURL(path, ".prefab");
}

std::string ResourceManager::GetRightPath(std::string_view path) {
  return engine::ReplaceAll(path, "\\", "/");
}

void ResourceManager::GetAllFiles(const std::filesystem::path& directory,
                                  std::vector<std::string>& files) {
  // Given an error code, the iterator starts at its end when the folder cannot be opened, so the
  // loop body does not run.
  std::error_code missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory, missing)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
}
