#pragma once
// Assets by path without extension, matched without regard to case ("GamePlay/x" and
// "Gameplay/x" are the same), from the folders the app names at install (AppInfo::resourceRoots),
// searched in order. A missing or unreadable resource is null and a warning. Every request is
// recorded, so a test can fail on a path that no root provides.
//
// Load<T>: TextAsset (.json, .txt, ...), Texture and Sprite (.png, with "name.sprite.json"
// {"pivot":[x,y],"border":[l,b,r,t]}), SpriteAtlas ("name.png" + "name.atlas.json"), AudioClip
// (.wav), GameObject (a template registered with engine::Templates), or any JSON record type
// (a configuration asset read through engine::Json). Loaded assets are shared: the same path
// gives the same object.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/device/Json.h"
#include "engine/render/Texture.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TextAsset.h"

namespace engine {

struct ResourceRequest {
  std::string type;
  std::string path;
  bool found = false;
};

class Resources {
 public:
  template <class T>
  static auto Load(const std::string& path) {
    if constexpr (std::is_same_v<T, GameObject>) {
      GameObject* t = Templates::Get(path);
      Record("GameObject", path, t != nullptr);
      if (!t) Log::Warningf("Resource not found: {} (template)", path);
      return t;
    } else if constexpr (std::is_same_v<T, TextAsset>) {
      return LoadTextAsset(path);
    } else if constexpr (std::is_same_v<T, Texture>) {
      return LoadTexture(path);
    } else if constexpr (std::is_same_v<T, Sprite>) {
      return LoadSprite(path);
    } else if constexpr (std::is_same_v<T, SpriteAtlas>) {
      return LoadAtlas(path);
    } else if constexpr (std::is_same_v<T, AudioClip>) {
      return LoadAudio(path);
    } else {
      static_assert(JsonRecord<T>, "Resources::Load: not a resource type nor a JSON record");
      std::shared_ptr<TextAsset> text = LoadTextAsset(path);
      if (!text) return std::shared_ptr<T>();
      JsonResult<T> r = Json::FromJson<T>(text->text);
      if (!r) {
        Log::Warningf("Resource {} could not be read: {}", path, r.error);
        return std::shared_ptr<T>();
      }
      return std::make_shared<T>(std::move(r.value));
    }
  }

  // Everything of the type in the folder and its subfolders, by path (ignoring case). Sprites
  // of an atlas come in atlas order; a path naming an atlas gives its sprites.
  template <class T>
  static auto LoadAll(const std::string& folder) {
    if constexpr (std::is_same_v<T, GameObject>) {
      auto all = Templates::GetAll(folder);
      Record("GameObject[]", folder, !all.empty());
      return all;
    } else if constexpr (std::is_same_v<T, TextAsset>) {
      return LoadAllTextAssets(folder);
    } else if constexpr (std::is_same_v<T, Texture>) {
      return LoadAllTextures(folder);
    } else if constexpr (std::is_same_v<T, Sprite>) {
      return LoadAllSprites(folder);
    } else if constexpr (std::is_same_v<T, AudioClip>) {
      return LoadAllAudio(folder);
    } else {
      static_assert(std::is_same_v<T, SpriteAtlas>, "Resources::LoadAll: not a resource type");
      return LoadAllAtlases(folder);
    }
  }

  static std::shared_ptr<TextAsset> LoadTextAsset(const std::string& path);
  static std::shared_ptr<Texture> LoadTexture(const std::string& path);
  static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
  static std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& path);
  static std::shared_ptr<AudioClip> LoadAudio(const std::string& path);
  static std::vector<std::shared_ptr<TextAsset>> LoadAllTextAssets(const std::string& folder);
  static std::vector<std::shared_ptr<Texture>> LoadAllTextures(const std::string& folder);
  static std::vector<std::shared_ptr<Sprite>> LoadAllSprites(const std::string& folder);
  static std::vector<std::shared_ptr<AudioClip>> LoadAllAudio(const std::string& folder);
  static std::vector<std::shared_ptr<SpriteAtlas>> LoadAllAtlases(const std::string& folder);

  // Whether some file of a root answers the path (any type).
  static bool Exists(const std::string& path);

  // Every request made since the start (or the last reset), in order, once per type and path.
  static std::vector<ResourceRequest> Requests();
  static std::vector<ResourceRequest> MissingRequests();

  // The roots searched, in order (the app's, from install). Tests may replace them; the statics
  // reset empties them until the next install.
  static std::vector<std::string> Roots();
  static void SetRoots(std::vector<std::string> roots);
  // Forgets the loaded assets and the file index (files added since are then found).
  static void UnloadUnusedAssets();
  // Lets go of the loaded assets that nothing outside the loader holds (a sprite of an atlas keeps
  // its atlas, a sprite or an atlas its texture); a later load reads them again from their files.
  // The engine calls it when a single load has destroyed the scenes it replaces.
  static void ReleaseUnused();
  // The same, once the objects destroyed in this frame are gone (for a screen that outlived its
  // scene's load and was destroyed after it).
  static void ReleaseUnusedAtEndOfFrame();
  // The engine's end-of-frame step: the release asked for, if any.
  static void RunRequestedRelease();

 private:
  static void Record(const char* type, const std::string& path, bool found);
};

}  // namespace engine
