/*
 * Reads an object's colours through a list of sources and writes new ones back the same way. One
 * list serves the whole program, starting with just the UI image reader. Read hands the caller the
 * answering source's write function along with its colours, so Write goes straight to it without
 * searching the list again.
 */
#include "Scripts/Shell/Tween/LerpixColorAccess.h"

#include "engine/core/Statics.h"
#include "engine/ui/Image.h"

namespace {

// The engine has no lights and no materials: the UI image is the one built-in colour.
std::vector<LerpixColorAccess::Source> BuiltIn() {
  LerpixColorAccess::Source image;
  image.name = "image";
  image.read = [](engine::GameObject* go, std::vector<engine::ValueColor>& out) {
    auto* img = go->GetComponent<engine::Image>();
    if (!img) return false;
    out.push_back(engine::ValueColor{img->color.r, img->color.g, img->color.b, img->color.a});
    return true;
  };
  image.write = [](engine::GameObject* go, const std::vector<engine::ValueColor>& in) {
    auto* img = go->GetComponent<engine::Image>();
    // The image is looked up anew on each write, so a write after it was removed does nothing. It
    // has one slot, so further colours are ignored.
    if (img && !in.empty()) img->color = engine::Color(in.front().r, in.front().g, in.front().b, in.front().a);
  };
  return {image};
}

std::vector<LerpixColorAccess::Source>& Sources() {
  static std::vector<LerpixColorAccess::Source> sources = BuiltIn();
  static engine::StaticReset reset{[] { sources = BuiltIn(); }};
  return sources;
}

}  // namespace

void LerpixColorAccess::AddSource(Source source) {
  auto& list = Sources();
  // The latest addition is asked first: adding A, then B gives B, A, image.
  list.insert(list.begin(), std::move(source));
}

LerpixColorAccess::Found LerpixColorAccess::Read(engine::GameObject* object) {
  Found found;
  if (!object) return found;
  auto& list = Sources();
  for (size_t i = 0; i < list.size(); ++i) {
    std::vector<engine::ValueColor> colors;
    // A source that returns true but fills in no colours is passed over. Each source gets a fresh
    // vector, so leftovers from a refusal never mix in.
    if (list[i].read && list[i].read(object, colors) && !colors.empty()) {
      found.colors = std::move(colors);
      found.write = list[i].write;
      return found;
    }
  }
  return found;
}

void LerpixColorAccess::Write(engine::GameObject* object, const Found& found,
                              const std::vector<engine::ValueColor>& colors) {
  if (object && found.write) found.write(object, colors);
}
