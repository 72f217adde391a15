/*
 * Checks each manifest entry and turns it into a Job that carries its output names, a hash of its
 * inputs and a build function. Planning reads and fills in the drawings but renders nothing;
 * pictures are drawn when a job's build runs. The small helpers throw an Error prefixed with the
 * entry's name, and Plan catches it, so a bad entry loses its own job and no other. An atlas is a
 * single job: its sprites are grouped into pages, packed, and described in one JSON file beside
 * the pictures.
 */
#include "ArtManifest.h"

#include "Error.h"
#include "OutputFile.h"
#include "ResourcePath.h"
#include "SvgRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace assetgen {

namespace {

using nlohmann::json;

// Pixels left free between neighbours on a shelf and between shelves; the outer edge of a page
// gets none.
constexpr int kAtlasPadding = 2;
constexpr int kMaxSide = 8192;

// Callers pass a null value for a missing key, so absent and malformed paths fail with the same
// message.
std::string CheckResourcePath(const json& value, const std::string& where) {
  if (!value.is_string() || !ResourcePath::Valid(value.get<std::string>())) {
    throw Error(fmt::format("{}: resource path must look like \"Dir/name\", got {}", where, value.dump()));
  }
  return value.get<std::string>();
}

std::string SvgFile(const json& entry, const std::string& where) {
  if (!entry.contains("svg") || !entry["svg"].is_string() || entry["svg"].get<std::string>().empty()) {
    throw Error(fmt::format("{}: needs \"svg\": the drawing under the art folder", where));
  }
  std::string file = entry["svg"].get<std::string>();
  // front() relies on the check above having refused an empty name. Two dots are refused anywhere,
  // even inside a file name such as "a..b.svg".
  if (file.find("..") != std::string::npos || file.front() == '/') {
    throw Error(fmt::format("{}: drawing \"{}\" must lie under the art folder", where, file));
  }
  return file;
}

std::pair<int, int> Size(const json& entry, const std::string& where) {
  const json* s = entry.contains("size") ? &entry["size"] : nullptr;
  // Both numbers must be JSON integers: [256, 256] passes, [256.0, 256] does not.
  if (!s || !s->is_array() || s->size() != 2 || !(*s)[0].is_number_integer() || !(*s)[1].is_number_integer()) {
    throw Error(fmt::format("{}: needs \"size\": [width, height] in pixels", where));
  }
  int w = (*s)[0].get<int>(), h = (*s)[1].get<int>();
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
    throw Error(fmt::format("{}: size {}x{} is out of range 1..{}", where, w, h, kMaxSide));
  }
  return {w, h};
}

// Normalized, origin bottom-left; the centre when the manifest says nothing.
std::array<double, 2> Pivot(const json& entry, const std::string& where) {
  if (!entry.contains("pivot")) return {0.5, 0.5};
  const json& p = entry["pivot"];
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
    throw Error(fmt::format("{}: \"pivot\" must be [x, y], normalized from the bottom left", where));
  }
  return {p[0].get<double>(), p[1].get<double>()};
}

// The inherited set comes in by value, so an entry's own values override it without touching the
// caller's copy. For an atlas the order is palette, atlas, sprite: a "skin" set in all three ends
// up with the sprite's value.
SvgTemplate::Vars Vars(const json& entry, const std::string& where, SvgTemplate::Vars vars) {
  if (!entry.contains("vars")) return vars;
  if (!entry["vars"].is_object()) {
    throw Error(fmt::format("{}: \"vars\" must be an object of names to values", where));
  }
  for (auto& [k, v] : entry["vars"].items()) {
    if (!v.is_string()) { throw Error(fmt::format("{}: var \"{}\" must be a string", where, k)); }
    vars[k] = v.get<std::string>();
  }
  return vars;
}

// Template errors name the drawing; prefix the entry so the manifest line is easy to find.
std::string Fill(const SvgTemplate& tpl, const std::string& file, const SvgTemplate::Vars& vars,
                 const std::string& where) {
  try {
    return tpl.Expand(file, vars);
  } catch (const Error& e) { throw Error(where + ": " + e.what()); }
}

// Takes the drawing's text after its variables are filled in, so a palette change alters the hash
// of those entries whose drawing it really changes.
void HashSprite(Hash& h, const std::string& svg, int w, int hgt, const json& meta) {
  h.Add(svg).Add(static_cast<std::uint64_t>(w)).Add(static_cast<std::uint64_t>(hgt)).Add(meta.dump());
}

Job PlanSprite(const json& entry, const SvgTemplate& tpl, const SvgTemplate::Vars& palette) {
  std::string where = "sprite " + (entry.contains("path") ? entry["path"].dump() : std::string("(no path)"));
  std::string path = CheckResourcePath(entry.contains("path") ? entry["path"] : json(), where);
  where = "sprite " + path;
  std::string file = SvgFile(entry, where);
  auto [w, h] = Size(entry, where);
  auto pivot = Pivot(entry, where);
  // Stays empty when the entry gives neither pivot nor border, and then no .sprite.json is planned
  // or written. A border alone still records the default pivot of 0.5, 0.5.
  json meta = json::object();
  if (entry.contains("pivot") || entry.contains("border")) {
    meta["pivot"] = {pivot[0], pivot[1]};
    if (entry.contains("border")) {
      const json& b = entry["border"];
      if (!b.is_array() || b.size() != 4) {
        throw Error(fmt::format("{}: \"border\" must be [left, bottom, right, top] in pixels", where));
      }
      for (const json& v : b) {
        if (!v.is_number_integer() || v.get<int>() < 0) {
          throw Error(fmt::format("{}: \"border\" values must be whole pixels >= 0", where));
        }
      }
      meta["border"] = b;
    }
  }
  std::string svg = Fill(tpl, file, Vars(entry, where + " (" + file + ")", palette), where);

  Job job;
  job.name = path;
  job.outputs.push_back(path + ".png");
  // Must follow the same condition as the write in build, because a listed output that never
  // appears would make the job look out of date on each run.
  if (!meta.empty()) job.outputs.push_back(path + ".sprite.json");
  Hash hash;
  // The leading word keeps sprite hashes apart from atlas hashes, which start with "atlas".
  hash.Add("sprite");
  HashSprite(hash, svg, w, h, meta);
  job.hash = hash.Value();
  std::string origin = where + " (" + file + ")";
  // Captures by copy, since the job outlives this function's locals and runs later.
  job.build = [=](const std::filesystem::path& out) {
    auto surface = SvgRenderer::Render(svg, w, h, origin);
    SvgRenderer::WritePng(surface.get(), out / (path + ".png"));
    if (!meta.empty()) { OutputFile::Write(out / (path + ".sprite.json"), meta.dump(2) + "\n"); }
  };
  return job;
}

// One drawing of an atlas while it is planned. Pack fills in x and y, which count from the corner
// of the sprite's own page, not of the whole atlas.
struct AtlasSprite {
  std::string name, svg, origin;
  std::string page;  // empty: the atlas's own picture
  int w = 0, h = 0, x = 0, y = 0;
  std::array<double, 2> pivot{};
};

// Shelves left to right in manifest order, so frame numbering and atlas layout read alike.
std::pair<int, int> Pack(std::vector<AtlasSprite>& sprites, int maxWidth) {
  double area = 0;
  int widest = 0;
  for (const auto& s : sprites) {
    // Padding is counted on each sprite, so the estimate below leaves room for the gaps.
    area += double(s.w + kAtlasPadding) * double(s.h + kAtlasPadding);
    widest = std::max(widest, s.w);
  }
  int width = maxWidth > 0 ? maxWidth : 1;
  // Without a maximum width, takes the first power of two not below the square root of the padded
  // area. Four 100x100 sprites give 4 * 102 * 102 = 41616, root 204, width 256. Two fit on a
  // shelf, as a third would end at 304, and the page comes out as 202x202.
  if (maxWidth <= 0) {
    int target = static_cast<int>(std::ceil(std::sqrt(area)));
    while (width < target) width *= 2;
  }
  // A sprite wider than the limit widens the page instead of failing, so a sprite at x = 0 always
  // fits.
  width = std::max(width, widest);
  int x = 0, y = 0, shelf = 0, used = 0;
  for (auto& s : sprites) {
    // Tests the sprite's end without its trailing gap, so one that ends exactly at the width stays
    // on the shelf. The x > 0 part avoids opening a new shelf on an empty one.
    if (x > 0 && x + s.w > width) {
      y += shelf + kAtlasPadding;
      x = 0;
      shelf = 0;
    }
    s.x = x;
    s.y = y;
    x += s.w + kAtlasPadding;
    shelf = std::max(shelf, s.h);
    used = std::max(used, s.x + s.w);
  }
  // Returns the width really used, which may be less than the width chosen above; the last shelf
  // adds its height without padding.
  return {used, y + shelf};
}

// Runs in three steps: check and fill in all sprites, pack them page by page, then build the
// description and the hash. A change to one sprite therefore redraws all pages of the atlas.
Job PlanAtlas(const json& entry, const SvgTemplate& tpl, const SvgTemplate::Vars& palette) {
  std::string where = "atlas " + (entry.contains("atlas") ? entry["atlas"].dump() : std::string("(no name)"));
  std::string path = CheckResourcePath(entry.contains("atlas") ? entry["atlas"] : json(), where);
  where = "atlas " + path;
  if (!entry.contains("sprites") || !entry["sprites"].is_array() || entry["sprites"].empty()) {
    throw Error(fmt::format("{}: needs a non-empty \"sprites\" list", where));
  }
  int maxWidth = entry.value("max_width", 0);
  SvgTemplate::Vars shared = Vars(entry, where, palette);
  std::vector<AtlasSprite> sprites;
  std::vector<std::string> svgs;
  std::set<std::string> names;
  for (const json& s : entry["sprites"]) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty()) {
      throw Error(fmt::format("{}: every sprite needs a \"name\"", where));
    }
    AtlasSprite a;
    a.name = s["name"].get<std::string>();
    std::string swhere = fmt::format("{} sprite \"{}\"", where, a.name);
    // Names must be unique across the whole atlas, even between pages, because all sprites share
    // one list in the description.
    if (!names.insert(a.name).second) { throw Error(fmt::format("{}: the name is used twice", swhere)); }
    if (s.contains("page")) {
      const json& page = s["page"];
      // The page name becomes part of a file name, so slashes and dots are kept out.
      if (!page.is_string() || page.get<std::string>().empty() ||
          page.get<std::string>().find_first_not_of(
              "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") != std::string::npos) {
        throw Error(fmt::format("{}: \"page\" must be a name of letters, digits, '_' or '-'", swhere));
      }
      a.page = page.get<std::string>();
    }
    a.svg = SvgFile(s, swhere);
    std::tie(a.w, a.h) = Size(s, swhere);
    a.pivot = Pivot(s, swhere);
    a.origin = swhere + " (" + a.svg + ")";
    // svgs runs parallel to sprites: index i means the same sprite in both, and the hash and build
    // below depend on it.
    svgs.push_back(Fill(tpl, a.svg, Vars(s, a.origin, shared), swhere));
    sprites.push_back(a);
  }
  // Each page is packed on its own, in the order its first sprite comes in the manifest. A page's
  // picture is the atlas's name with the page's after it, beside the atlas.
  struct Page {
    std::string name, file;  // file: the resource path of its picture
    std::vector<size_t> members;
    int w = 0, h = 0;
  };
  std::vector<Page> pages;
  // Last part of the path, or all of it when there is no slash, as npos + 1 wraps to 0. For atlas
  // "Dir/cat" and page "b", the picture is "Dir/cat_b" and the description says "cat_b".
  const std::string stem = path.substr(path.rfind('/') + 1);
  for (size_t i = 0; i < sprites.size(); ++i) {
    auto page = std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.name == sprites[i].page; });
    if (page == pages.end()) {
      pages.push_back({sprites[i].page, sprites[i].page.empty() ? path : path + "_" + sprites[i].page, {}});
      // Looked up again because push_back may have invalidated the iterator.
      page = pages.end() - 1;
    }
    page->members.push_back(i);
  }
  for (Page& page : pages) {
    // Packs a copy of the page's members, then writes each one back to its manifest index, so the
    // description keeps manifest order whatever the pages.
    std::vector<AtlasSprite> packed;
    for (size_t i : page.members) packed.push_back(sprites[i]);
    std::tie(page.w, page.h) = Pack(packed, maxWidth);
    for (size_t k = 0; k < packed.size(); ++k) sprites[page.members[k]] = packed[k];
  }

  json desc;
  desc["sprites"] = json::array();
  Hash hash;
  hash.Add("atlas").Add(static_cast<std::uint64_t>(maxWidth));
  for (size_t i = 0; i < sprites.size(); ++i) {
    const auto& s = sprites[i];
    json d{{"name", s.name}, {"x", s.x}, {"y", s.y}, {"w", s.w}, {"h", s.h}, {"pivot", {s.pivot[0], s.pivot[1]}}};
    // A sprite without this key lies on the atlas's own picture.
    if (!s.page.empty()) d["page"] = stem + "_" + s.page;
    desc["sprites"].push_back(d);
    HashSprite(hash, svgs[i], s.w, s.h, json(s.name));
  }
  // Covers positions, pivots and pages, so a change of layout alters the hash even when no drawing
  // changed.
  hash.Add(desc.dump());

  Job job;
  job.name = path;
  // Pictures come before the description, so the first output is the page of the manifest's first
  // sprite; AssetGen::Run uses that name as the job's key.
  for (const Page& page : pages) job.outputs.push_back(page.file + ".png");
  job.outputs.push_back(path + ".atlas.json");
  job.hash = hash.Value();
  job.build = [=](const std::filesystem::path& out) {
    for (const Page& page : pages) {
      auto atlas = SvgRenderer::Blank(page.w, page.h);
      for (size_t i : page.members) {
        const auto& s = sprites[i];
        auto surface = SvgRenderer::Render(svgs[i], s.w, s.h, s.origin);
        SvgRenderer::Blit(atlas.get(), surface.get(), s.x, s.y);
      }
      SvgRenderer::WritePng(atlas.get(), out / (page.file + ".png"));
    }
    OutputFile::Write(out / (path + ".atlas.json"), desc.dump(2) + "\n");
  };
  return job;
}

}  // namespace

// A wrong top level or palette ends planning with no jobs, since all entries build on them. Later
// errors cost one entry or one list.
std::vector<Job> ArtManifest::Plan(const json& manifest, const std::filesystem::path& artRoot,
                                   std::vector<std::string>& errors) {
  std::vector<Job> jobs;
  if (!manifest.is_object()) {
    errors.push_back("art manifest: the top level must be an object");
    return jobs;
  }
  SvgTemplate tpl(artRoot);
  SvgTemplate::Vars palette;
  try {
    // Wraps the palette as an entry's "vars" so that it passes the same checks.
    palette = Vars(json{{"vars", manifest.value("palette", json::object())}}, "art manifest palette", {});
  } catch (const Error& e) {
    errors.push_back(e.what());
    return jobs;
  }
  auto list = [&](const char* key) {
    // Must come first: indexing a const json object with a missing key is undefined. A missing
    // list counts as empty and is no error.
    if (!manifest.contains(key)) return json::array();
    if (!manifest[key].is_array()) {
      errors.push_back(fmt::format("art manifest: \"{}\" must be a list", key));
      return json::array();
    }
    return manifest[key];
  };
  for (const json& entry : list("sprites")) {
    try {
      jobs.push_back(PlanSprite(entry, tpl, palette));
    } catch (const std::exception& e) { errors.push_back(e.what()); }
  }
  for (const json& entry : list("atlases")) {
    try {
      jobs.push_back(PlanAtlas(entry, tpl, palette));
    } catch (const std::exception& e) { errors.push_back(e.what()); }
  }
  return jobs;
}

}  // namespace assetgen
