/*
 * Turns image IDs into paths and paths into sprites. The paths come from a table, and a sprite is
 * kept by its path once loaded. Requests that come in while a texture is loading join a waiting
 * list, so one load answers them all.
 */
#include "core/assets/ImageManager.h"

#include "core/assets/ResourceManager.h"
#include "core/config/Table.h"
#include "core/helpers/CollectionHelper.h"
#include "core/helpers/TextHelper.h"
#include "engine/render/Sprite.h"

void ImageManager::InitData(engine::Callback<> callback) {
  const auto arrived = [this, callback](const engine::Json& table) {
    config = table["all"];
    callback();
  };
  SC::GetC<ResourceManager>()->LoadJson("Config\\ImageConfig", {this, arrived}, {},
                                        TableShape::Rows);
}

std::string ImageManager::GetImagePath(std::string_view id, std::string_view defaultPath,
                                       const std::vector<std::string>& param) const {
  const engine::Json* row = GetDataByID(id);
  const auto path = row ? RowOptionalText(*row, "Path") : std::nullopt;
  // A missing row and a row without "Path" both give the default, which is returned as it is,
  // without filling in `param`.
  if (!path) return std::string(defaultPath);
  return param.empty() ? *path : TextHelper::Format(*path, param);
}

void ImageManager::LoadSprite(const std::string& path, SpriteCallback callback) {
  if (mSpriteDic.contains(path)) return callback(mSpriteDic[path]);
  // Has to be read before the next line, where operator[] creates the entry and would make this
  // true every time.
  const bool loading = mSpriteCallbackDic.contains(path);
  CollectionHelper::AddToList(mSpriteCallbackDic[path], callback);
  if (loading) return;
  // The callback is already on the list by now, so even an immediate answer finds it.
  SC::GetC<ResourceManager>()->LoadTexture(
      path, {this, [this, path](engine::TexturePtr texture) { TextureArrived(path, texture); }});
}

void ImageManager::TextureArrived(const std::string& path, engine::TexturePtr texture) {
  // Taken out before the null check, so a failed load leaves no entry to block the next attempt.
  // It also lets a callback request images without changing the list being walked.
  const auto waiting = mSpriteCallbackDic.extract(path);
  if (!texture) return;
  // Stored before the callbacks run, so one that asks for the same path gets its answer at once.
  const auto sprite = mSpriteDic[path] = engine::Sprite::Create(std::move(texture));
  for (const SpriteCallback& callback : waiting.mapped()) callback(sprite);
}
