/*
 * Finds files under a list of root folders by a path without extension, and hands out shared text,
 * texture, sprite, atlas and audio objects made from them. A load normalizes the path, looks it up
 * in an index of the roots, builds the object from the file found and caches it, so later loads
 * return the same object. Sprites and atlases are built over the texture cache. The index, the
 * caches and the log of requests sit in one State; pointers to index entries last only until the
 * index is rebuilt or cleared.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/Statics.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Files that differ only in extension share an index key: hair.png, hair.sprite.json and
// hair.atlas.json are three entries under "hair", told apart by kind.
struct FileEntry {
  std::string kind;  // lowercase extension: "png", "sprite.json", "atlas.json", "json", "wav", ...
  std::string full;
  std::string stem;  // the file name without extension, as written
};

struct SpriteMeta {
  std::vector<float> pivot;
  std::vector<float> border;
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  static void Fields(JsonFields<SpriteMeta>& f) {
    f.Field("pivot", &SpriteMeta::pivot)
        .Field("border", &SpriteMeta::border)
        .Field("pixelsPerUnit", &SpriteMeta::pixelsPerUnit);
  }
};

struct AtlasEntry {
  std::string name;
  float x = 0, y = 0, w = 0, h = 0;
  std::vector<float> pivot;
  std::vector<float> border;
  // The picture the sprite lies on, by name in the atlas's folder; empty for the atlas's own.
  std::string page;
  static void Fields(JsonFields<AtlasEntry>& f) {
    f.Field("name", &AtlasEntry::name)
        .Field("page", &AtlasEntry::page)
        .Field("x", &AtlasEntry::x)
        .Field("y", &AtlasEntry::y)
        .Field("w", &AtlasEntry::w)
        .Field("h", &AtlasEntry::h)
        .Field("pivot", &AtlasEntry::pivot)
        .Field("border", &AtlasEntry::border);
  }
};

struct AtlasFile {
  std::vector<AtlasEntry> sprites;
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  static void Fields(JsonFields<AtlasFile>& f) {
    f.Field("sprites", &AtlasFile::sprites).Field("pixelsPerUnit", &AtlasFile::pixelsPerUnit);
  }
};

// "sprite.json" and "atlas.json" are kinds of their own and not listed here, so settings files are
// not handed out as text assets.
const std::set<std::string>& TextKinds() {
  static const std::set<std::string> k{"json", "txt", "csv", "xml", "bytes", "html", "htm", "yaml", "yml"};
  return k;
}

// Changes ASCII letters only. Bytes of multi-byte UTF-8 characters pass through intact, so
// accented letters that differ in case stay different keys.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// "Gameplay\\Hair//x/" -> "gameplay/hair/x"
std::string NormalizeKey(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '\\') c = '/';
    if (c == '/' && (out.empty() || out.back() == '/')) continue;
    out.push_back(c);
  }
  while (!out.empty() && out.back() == '/') out.pop_back();
  return Lower(out);
}

// The object caches are keyed by a file's full path, not by the path asked for, so "UI/Icon" and
// "ui//icon" share one object. Failed loads are not stored and are tried again on the next
// request.
struct State {
  std::vector<std::string> roots;
  bool indexed = false;
  std::map<std::string, std::vector<FileEntry>> index;  // key: lowercase path without extension
  std::unordered_map<std::string, std::shared_ptr<TextAsset>> texts;
  std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
  std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
  std::vector<ResourceRequest> requests;
  std::set<std::pair<std::string, std::string>> requestKeys;
  std::set<std::string> missedKeys;  // paths that missed after a rebuild of the index
  bool releaseAtEndOfFrame = false;
};
State& S() { return engine::ResettableState<State>(); }

void BuildIndex() {
  State& s = S();
  s.index.clear();
  for (const std::string& root : s.roots) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
      // An error while walking ends the scan of this root only: what was found so far stays, and
      // the next root is still read.
      if (ec) break;
      if (!it->is_regular_file(ec)) continue;
      // The iterator's paths are the root's own followed by the folders below it, so the part
      // under the root is found lexically (no resolving of every file's links).
      const fs::path rel = it->path().lexically_relative(root);
      const std::string name = it->path().filename().string();
      std::string lowerName = Lower(name);
      std::string kind;
      // Double extensions are tested first. By its last dot alone, "Hair.atlas.json" would become
      // kind "json" under the key "hair.atlas" and no longer sit beside "Hair.png".
      for (const char* two : {".sprite.json", ".atlas.json"}) {
        const std::string t = two;
        if (lowerName.size() > t.size() && lowerName.compare(lowerName.size() - t.size(), t.size(), t) == 0)
          kind = t.substr(1);
      }
      if (kind.empty()) {
        const auto dot = lowerName.rfind('.');
        // Names with no dot, or only a leading one such as ".gitignore", have no kind and stay out
        // of the index.
        if (dot == std::string::npos || dot == 0) continue;
        kind = lowerName.substr(dot + 1);
      }
      // Cut from the name as written, so the stem keeps its case: "Hair.atlas.json" has 15
      // characters, less 10 for the kind and 1 for the dot, which leaves "Hair".
      const std::string stem = name.substr(0, name.size() - kind.size() - 1);
      std::string relDir = rel.parent_path().generic_string();
      std::string key = NormalizeKey(relDir.empty() ? stem : relDir + "/" + stem);
      // Entries are added in the order of the roots and lookups take the first that fits, so for
      // the same path and kind an earlier root wins over a later one.
      s.index[key].push_back(FileEntry{kind, it->path().string(), stem});
    }
  }
  s.indexed = true;
}

// Looks only at the index as it stands and never builds it. The key must be normalized already,
// and the pointer returned is into the index, so it must not be kept across a BuildIndex.
const FileEntry* FindIn(const std::string& key, const std::function<bool(const std::string&)>& kindOk) {
  auto it = S().index.find(key);
  if (it == S().index.end()) return nullptr;
  for (const FileEntry& e : it->second)
    if (kindOk(e.kind)) return &e;
  return nullptr;
}

// The first file for the path whose kind fits. The first miss of a path rebuilds the index, so
// files made since are found; a path that keeps missing (asked every frame) does not rescan.
const FileEntry* Find(const std::string& path, const std::function<bool(const std::string&)>& kindOk) {
  if (!S().indexed) BuildIndex();
  const std::string key = NormalizeKey(path);
  if (const FileEntry* e = FindIn(key, kindOk)) return e;
  // The key is noted before the rebuild, so the next miss stops here. The set is emptied by
  // UnloadUnusedAssets, after which a path may cause a rescan again.
  if (!S().missedKeys.insert(key).second) return nullptr;
  BuildIndex();
  return FindIn(key, kindOk);
}

// Keys under a folder, in key order.
std::vector<std::string> KeysUnder(const std::string& folder) {
  if (!S().indexed) BuildIndex();
  const std::string f = NormalizeKey(folder);
  const std::string prefix = f.empty() ? "" : f + "/";
  std::vector<std::string> out;
  // The map is sorted, so the keys with this prefix lie together and the walk can stop at the
  // first that lacks it. The slash in the prefix keeps "ui2/x" out of "ui". An empty folder gives
  // an empty prefix, which matches every key.
  for (auto it = S().index.lower_bound(prefix); it != S().index.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    out.push_back(it->first);
  }
  return out;
}

// False only when the file cannot be opened, and `out` is then left alone; an empty file gives
// true and an empty string. Binary mode keeps line endings as they are in the file.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

bool IsText(const std::string& k) { return TextKinds().count(k) > 0; }
bool IsPng(const std::string& k) { return k == "png"; }
bool IsWav(const std::string& k) { return k == "wav"; }
bool IsAtlasMeta(const std::string& k) { return k == "atlas.json"; }
bool IsSpriteMeta(const std::string& k) { return k == "sprite.json"; }

// A list of any other length, including one absent from the JSON, means the centre; BorderOf
// likewise falls back to no border.
Vector2 PivotOf(const std::vector<float>& p) { return p.size() == 2 ? Vector2(p[0], p[1]) : Vector2(0.5f, 0.5f); }
Vector4 BorderOf(const std::vector<float>& b) { return b.size() == 4 ? Vector4(b[0], b[1], b[2], b[3]) : Vector4(0); }

std::shared_ptr<Texture> TextureAt(const FileEntry& e) {
  auto& cache = S().textures;
  if (auto it = cache.find(e.full); it != cache.end()) return it->second;
  // Decoded when first drawn or read: a picture of a screen part that stays hidden costs nothing.
  auto tex = Texture::OpenPNG(e.full);
  if (tex) cache[e.full] = tex;
  return tex;
}

// An atlas's sprites may lie on several pictures (pages), each opened only when one of its sprites
// is first drawn: an atlas of every character's frames costs one character's when one is shown.
std::shared_ptr<SpriteAtlas> AtlasFor(const std::string& key, const FileEntry& meta) {
  auto& cache = S().atlases;
  if (auto it = cache.find(meta.full); it != cache.end()) return it->second;
  std::string text;
  if (!ReadFile(meta.full, text)) {
    Log::Warningf("Atlas {} could not be read", meta.full);
    return nullptr;
  }
  JsonResult<AtlasFile> r = Json::FromJson<AtlasFile>(text);
  if (!r) {
    Log::Warningf("Atlas {} could not be read: {}", meta.full, r.error);
    return nullptr;
  }
  const auto slash = key.rfind('/');
  // Page names are relative to the atlas's folder: for the key "ui/icons" this is "ui/", so the
  // page "icons2" is looked up as "ui/icons2".
  const std::string folder = slash == std::string::npos ? "" : key.substr(0, slash + 1);
  std::map<std::string, std::shared_ptr<Texture>> pages;
  auto atlas = std::make_shared<SpriteAtlas>(meta.stem);
  for (const AtlasEntry& a : r.value.sprites) {
    auto page = pages.find(a.page);
    if (page == pages.end()) {
      // FindIn and not Find: a rebuild of the index here would leave `meta`, which refers to an
      // entry in it, dangling while it is still used below.
      const FileEntry* png = FindIn(a.page.empty() ? key : NormalizeKey(folder + a.page), IsPng);
      if (!png) Log::Warningf("Atlas {} has no picture{}", meta.full, a.page.empty() ? "" : " '" + a.page + "'");
      // A missing picture is stored as null too, so it is looked up and warned about once per load
      // and not once for each of its sprites.
      page = pages.emplace(a.page, png ? TextureAt(*png) : nullptr).first;
    }
    const std::shared_ptr<Texture>& tex = page->second;
    if (!tex) continue;  // its sprites are missing, the others stand
    // The file counts y from the top; sprites count from the bottom row.
    const float th = static_cast<float>(tex->height());
    // In a picture 256 high, a sprite at y 10 from the top with height 40 gets its bottom edge at
    // 256 - 10 - 40 = 206. Reading the height needs no decoded pixels.
    auto sp = Sprite::Create(tex, Rect(a.x, th - a.y - a.h, a.w, a.h), PivotOf(a.pivot), r.value.pixelsPerUnit,
                             BorderOf(a.border));
    sp->name = a.name;
    atlas->Add(sp);
  }
  // Returned before the cache is written, so a later load tries again. An atlas whose file lists
  // no sprites is not a failure and is cached empty.
  if (atlas->spriteCount() == 0 && !r.value.sprites.empty()) return nullptr;  // no picture at all
  cache[meta.full] = atlas;
  return atlas;
}

// Makes one sprite of the whole picture. The settings file beside it is optional: without one, or
// with one that cannot be read, the defaults in SpriteMeta stand and the sprite is still made.
std::shared_ptr<Sprite> SpriteFor(const std::string& key, const FileEntry& png) {
  auto& cache = S().sprites;
  if (auto it = cache.find(png.full); it != cache.end()) return it->second;
  auto tex = TextureAt(png);
  if (!tex) return nullptr;
  SpriteMeta meta;
  if (const FileEntry* m = FindIn(key, IsSpriteMeta)) {
    std::string text;
    JsonResult<SpriteMeta> r;
    if (ReadFile(m->full, text) && (r = Json::FromJson<SpriteMeta>(text)))
      meta = r.value;
    else
      Log::Warningf("Sprite settings {} could not be read: {}", m->full, r.error);
  }
  auto sp = Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                           PivotOf(meta.pivot), meta.pixelsPerUnit, BorderOf(meta.border));
  sp->name = png.stem;
  cache[png.full] = sp;
  return sp;
}

std::shared_ptr<TextAsset> TextAt(const FileEntry& e) {
  auto& cache = S().texts;
  if (auto it = cache.find(e.full); it != cache.end()) return it->second;
  std::string text;
  if (!ReadFile(e.full, text)) {
    Log::Warningf("Resource file {} could not be read", e.full);
    return nullptr;
  }
  // The asset takes the stem as its name, in the file's own case, whatever spelling the caller
  // used.
  auto t = std::make_shared<TextAsset>(e.stem, std::move(text));
  cache[e.full] = t;
  return t;
}

std::shared_ptr<AudioClip> ClipAt(const FileEntry& e) {
  auto& cache = S().clips;
  if (auto it = cache.find(e.full); it != cache.end()) return it->second;
  auto clip = AudioClip::LoadWav(e.full, e.stem);
  if (clip) cache[e.full] = clip;
  return clip;
}

// Warns on each failed load, while Record lists a type and path once. T cannot be deduced from the
// arguments, so callers name it.
template <class T>
std::shared_ptr<T> Missing(const char* type, const std::string& path) {
  Log::Warningf("Resource not found: {} ({})", path, type);
  return nullptr;
}

}  // namespace

// Keeps one entry per type and path, in the order first asked for. The path is compared as the
// caller wrote it, so two spellings of one file give two entries.
void Resources::Record(const char* type, const std::string& path, bool found) {
  State& s = S();
  auto key = std::make_pair(std::string(type), path);
  if (s.requestKeys.insert(key).second) {
    s.requests.push_back(ResourceRequest{type, path, found});
  } else if (found) {
    // `found` only ever goes from false to true: a file that appears later clears its miss, but a
    // later failure does not undo a success.
    for (auto& r : s.requests)
      if (r.type == type && r.path == path) r.found = true;
  }
}

std::shared_ptr<TextAsset> Resources::LoadTextAsset(const std::string& path) {
  const FileEntry* e = Find(path, IsText);
  auto t = e ? TextAt(*e) : nullptr;
  Record("TextAsset", path, t != nullptr);
  return t ? t : Missing<TextAsset>("text", path);
}

std::shared_ptr<Texture> Resources::LoadTexture(const std::string& path) {
  const FileEntry* e = Find(path, IsPng);
  auto t = e ? TextureAt(*e) : nullptr;
  Record("Texture", path, t != nullptr);
  return t ? t : Missing<Texture>("texture", path);
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
  const FileEntry* e = Find(path, IsPng);
  std::shared_ptr<Sprite> sp;
  if (e) {
    const std::string key = NormalizeKey(path);
    // With atlas settings beside the picture, the path stands for the atlas's first sprite. If
    // that atlas cannot be loaded the result is null; it does not fall back to the whole picture.
    if (const FileEntry* meta = FindIn(key, IsAtlasMeta)) {
      auto atlas = AtlasFor(key, *meta);
      if (atlas && atlas->spriteCount() > 0) sp = atlas->GetSprites().front();
    } else {
      sp = SpriteFor(key, *e);
    }
  }
  Record("Sprite", path, sp != nullptr);
  return sp ? sp : Missing<Sprite>("sprite", path);
}

std::shared_ptr<SpriteAtlas> Resources::LoadAtlas(const std::string& path) {
  const FileEntry* e = Find(path, IsAtlasMeta);
  // Safe to pass the entry on by reference, since AtlasFor does not rebuild the index.
  auto a = e ? AtlasFor(NormalizeKey(path), *e) : nullptr;
  Record("SpriteAtlas", path, a != nullptr);
  return a ? a : Missing<SpriteAtlas>("sprite atlas", path);
}

std::shared_ptr<AudioClip> Resources::LoadAudio(const std::string& path) {
  const FileEntry* e = Find(path, IsWav);
  auto c = e ? ClipAt(*e) : nullptr;
  Record("AudioClip", path, c != nullptr);
  return c ? c : Missing<AudioClip>("audio clip", path);
}

// Like the other LoadAll calls, this reads the index as it is: a file added since is not seen
// until something rebuilds it. Each key gives at most one asset, so of "a.json" and "a.txt" in one
// folder only the first indexed is returned. Files that fail to load are left out.
std::vector<std::shared_ptr<TextAsset>> Resources::LoadAllTextAssets(const std::string& folder) {
  std::vector<std::shared_ptr<TextAsset>> out;
  for (const std::string& key : KeysUnder(folder))
    if (const FileEntry* e = FindIn(key, IsText))
      if (auto t = TextAt(*e)) out.push_back(t);
  Record("TextAsset[]", folder, !out.empty());
  return out;
}

std::vector<std::shared_ptr<Texture>> Resources::LoadAllTextures(const std::string& folder) {
  std::vector<std::shared_ptr<Texture>> out;
  for (const std::string& key : KeysUnder(folder))
    if (const FileEntry* e = FindIn(key, IsPng))
      if (auto t = TextureAt(*e)) out.push_back(t);
  Record("Texture[]", folder, !out.empty());
  return out;
}

std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(const std::string& folder) {
  std::vector<std::shared_ptr<Sprite>> out;
  // The FindIn below does not build the index, and KeysUnder would do so only after it.
  if (!S().indexed) BuildIndex();
  std::vector<std::string> keys;
  const std::string own = NormalizeKey(folder);
  // KeysUnder returns only keys below "folder/", so the atlas's own key is added here and cannot
  // come up twice. Its sprites come first in the result.
  if (FindIn(own, IsAtlasMeta)) keys.push_back(own);  // the path names an atlas
  for (const std::string& k : KeysUnder(folder)) keys.push_back(k);
  for (const std::string& key : keys) {
    if (const FileEntry* meta = FindIn(key, IsAtlasMeta)) {
      if (auto atlas = AtlasFor(key, *meta))
        for (const auto& sp : atlas->GetSprites()) out.push_back(sp);
    } else if (const FileEntry* e = FindIn(key, IsPng)) {
      if (auto sp = SpriteFor(key, *e)) out.push_back(sp);
    }
  }
  Record("Sprite[]", folder, !out.empty());
  return out;
}

std::vector<std::shared_ptr<AudioClip>> Resources::LoadAllAudio(const std::string& folder) {
  std::vector<std::shared_ptr<AudioClip>> out;
  for (const std::string& key : KeysUnder(folder))
    if (const FileEntry* e = FindIn(key, IsWav))
      if (auto c = ClipAt(*e)) out.push_back(c);
  Record("AudioClip[]", folder, !out.empty());
  return out;
}

std::vector<std::shared_ptr<SpriteAtlas>> Resources::LoadAllAtlases(const std::string& folder) {
  std::vector<std::shared_ptr<SpriteAtlas>> out;
  for (const std::string& key : KeysUnder(folder))
    if (const FileEntry* e = FindIn(key, IsAtlasMeta))
      if (auto a = AtlasFor(key, *e)) out.push_back(a);
  Record("SpriteAtlas[]", folder, !out.empty());
  return out;
}

// True for a file of any indexed kind. The first miss of a path still costs a rescan, and the
// question is not recorded as a request.
bool Resources::Exists(const std::string& path) {
  return Find(path, [](const std::string&) { return true; }) != nullptr;
}

std::vector<ResourceRequest> Resources::Requests() { return S().requests; }

std::vector<ResourceRequest> Resources::MissingRequests() {
  std::vector<ResourceRequest> out;
  for (const auto& r : S().requests)
    if (!r.found) out.push_back(r);
  return out;
}

std::vector<std::string> Resources::Roots() { return S().roots; }

// The order matters, as earlier roots win. The index and caches belong to the old roots, so they
// are dropped; the new roots are scanned on the next lookup.
void Resources::SetRoots(std::vector<std::string> roots) {
  S().roots = std::move(roots);
  UnloadUnusedAssets();
}

// A use count of 1 means that only the cache still holds the object. Atlases go first, then
// sprites, then textures, because a reference held by an earlier kind would keep a later one
// counted as in use.
void Resources::ReleaseUnused() {
  State& s = S();
  const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
  // An atlas also stays while any of its sprites is held elsewhere. Were it dropped, the next load
  // would build a second set of sprites beside the one in use.
  std::erase_if(s.atlases, [](const auto& entry) {
    const auto& sprites = entry.second->GetSprites();
    return entry.second.use_count() == 1 &&
           std::all_of(sprites.begin(), sprites.end(), [](const auto& sp) { return sp.use_count() == 1; });
  });
  std::erase_if(s.sprites, unused);
  std::erase_if(s.textures, unused);
  std::erase_if(s.texts, unused);
  std::erase_if(s.clips, unused);
}

// Only sets a flag, so several requests before the next RunRequestedRelease cost one pass, and
// objects let go of in the meantime are released as well.
void Resources::ReleaseUnusedAtEndOfFrame() { S().releaseAtEndOfFrame = true; }

void Resources::RunRequestedRelease() {
  if (!S().releaseAtEndOfFrame) return;
  S().releaseAtEndOfFrame = false;
  ReleaseUnused();
}

// Empties every cache, whether or not its objects are in use. Those still held by callers live on,
// but the next load of the same path makes a new object, so old and new pointers no longer compare
// equal. The roots and the recorded requests are kept.
void Resources::UnloadUnusedAssets() {
  State& s = S();
  s.indexed = false;
  s.index.clear();
  s.missedKeys.clear();
  s.texts.clear();
  s.textures.clear();
  s.sprites.clear();
  s.atlases.clear();
  s.clips.clear();
}

}  // namespace engine
