// Every text the game lays out, in every language it ships, at the phone sizes it is made for.
// The walk is generic: every scene of the build list and every registered template that holds a
// text is built as the game builds it, so the screens and windows added later join by themselves.
//
// A localized text fails when best fit is off or when it does not fit its rectangle at its
// minimum size. Any text fails when it reaches past the screen's edge, spills over the edge of a
// picture beneath it (a text lies wholly on a picture or off it), overlaps another text, overlaps
// a button it does not belong to or lies under a picture drawn over it; a button fails when it
// reaches past the screen's edge or overlaps another button (one on top of another is two
// targets for one finger). A control with no picture shown is no button.
// Only what is shown together is compared: a text under an object built inactive (a panel shown
// later) meets what lies outside that object, which is shown with it, but not what another
// inactive panel holds. Objects built inactive are woken once first, as when they are first
// shown, so whatever fits them to the screen has done its work.
// Only what is seen together is compared: a picture over the whole screen (a background, a
// pop-up's shade) parts what is drawn on it from what lies beneath it, and a page's content
// scrolls under what is drawn over it and shown only at times (the header pinned once the page
// has scrolled). A picture over the whole screen that is always shown with a text and drawn over
// it still hides it. A text is seen against the topmost picture beneath it that holds it whole;
// a page's content lies past the screen along the way the page scrolls.
// Templates are copied into the home screen, where the game's persistent managers stand, so a
// window that fills itself from them is measured full; and the player has played enough for
// every offer to be on the screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scenes/GameBuild.h"
#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/Text/LocalizedText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/GameWorld.h"
#include "platform/testing/StandInWorld.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct PhoneSize {
  int width, height;
  std::string Name() const { return fmt::format("{}x{}", width, height); }
};
// The reference shape, a common taller phone and a larger one of the reference shape.
const PhoneSize kSizes[] = {{1080, 1920}, {1080, 2400}, {1440, 2560}};

// The languages the game ships: every language file among its resource folders.
std::vector<std::string> Languages() {
  std::set<std::string> codes;
  const std::string prefix = "localizedText_";
  for (const auto& root : GameBuild::AppFacts().resourceRoots) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root, ec)) {
      const std::string file = entry.path().filename().string();
      if (file.starts_with(prefix) && entry.path().extension() == ".json")
        codes.insert(file.substr(prefix.size(), file.size() - prefix.size() - 5));
    }
  }
  return {codes.begin(), codes.end()};
}

// A text table per language, as the game builds it: English, the language's file over it. The
// tables live on templates, so no manager wakes and none becomes the game's instance.
class Tables {
 public:
  const LocalizationManager& For(const std::string& code) {
    auto it = tables.find(code);
    if (it != tables.end()) return *it->second;
    auto* table = GameObject::CreateTemplate("Texts " + code)->AddComponent<LocalizationManager>();
    table->LoadLocalizedText("localizedText_en");
    if (code != "en") table->LoadLocalizedText("localizedText_" + code);
    return *tables.emplace(code, table).first->second;
  }

 private:
  std::map<std::string, LocalizationManager*> tables;
};

std::string PathOf(GameObject* g) {
  std::string path = g->name;
  for (Transform* t = g->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

// The objects on the way from the root to g (g included) that are built inactive.
std::set<GameObject*> HiddenBy(GameObject* g) {
  std::set<GameObject*> hidden;
  for (Transform* t = g->transform(); t; t = t->parent())
    if (!t->gameObject()->activeSelf()) hidden.insert(t->gameObject());
  return hidden;
}

// Whatever `a` hides behind is hidden by `b` too: `a` is on the screen whenever `b` is.
bool ShownWhenever(const std::set<GameObject*>& a, const std::set<GameObject*>& b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

// Shown together: whenever one is on the screen, so is the other.
bool ShownTogether(const std::set<GameObject*>& a, const std::set<GameObject*>& b) {
  return ShownWhenever(a, b) || ShownWhenever(b, a);
}

bool IsBelow(GameObject* g, GameObject* ancestor) {
  for (Transform* t = g->transform(); t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

// The scroll view whose content g scrolls with, if any.
ScrollRect* ScrollsIn(GameObject* g) {
  for (Transform* t = g->transform(); t; t = t->parent())
    if (auto* scroll = t->gameObject()->GetComponent<ScrollRect>())
      if (scroll->content && IsBelow(g, scroll->content->gameObject())) return scroll;
  return nullptr;
}

// A local rectangle of a transform in screen pixels (its bounds, should it be turned).
Rect ToScreen(Transform* t, const Rect& local) { return Affine2D::World(*t).Bounds(local); }

// Where a graphic draws, in screen pixels: a picture its drawn part, anything else its rectangle.
Rect DrawnOnScreen(GameObject* g) {
  if (auto* image = g->GetComponent<Image>()) return ToScreen(g->transform(), image->DrawnRect());
  auto* rt = dynamic_cast<RectTransform*>(g->transform());
  return ToScreen(g->transform(), rt ? rt->rect() : Rect());
}

constexpr float kSlack = 0.5f;  // a pixel's rounding

bool InsideAcross(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack;
}
bool InsideAlong(const Rect& inner, const Rect& outer) {
  return inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}
bool Inside(const Rect& inner, const Rect& outer) { return InsideAcross(inner, outer) && InsideAlong(inner, outer); }

std::string Describe(const Rect& r) {
  return fmt::format("({:.0f},{:.0f})-({:.0f},{:.0f})", r.xMin(), r.yMin(), r.xMax(), r.yMax());
}

// The roots in the order they are drawn: canvases by their sorting order, ties as created.
std::vector<GameObject*> InDrawingOrder(std::vector<GameObject*> roots) {
  auto order = [](GameObject* g) {
    auto* canvas = g->GetComponent<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
  };
  std::stable_sort(roots.begin(), roots.end(), [&](GameObject* a, GameObject* b) { return order(a) < order(b); });
  return roots;
}

// The salon keeps the originals of the pages it copies into its strip under a holder that is
// never shown; the copies are measured where they stand.
bool IsHiddenOriginal(GameObject* g) {
  for (Transform* t = g->transform(); t; t = t->parent())
    if (t->gameObject()->name == "Templates" && !t->gameObject()->activeSelf()) return true;
  return false;
}

// Wakes every object built inactive (parents first) and puts it back to sleep before a frame
// runs: Awake and OnEnable have run, as when it is first shown, Start has not. A panel built
// inactive at zero scale grows in from nothing when shown; it is laid out at its full size.
void WakeHidden(GameObject* root) {
  std::vector<GameObject*> hidden;
  for (Transform* t : root->GetComponentsInChildren<Transform>(true))
    if (!t->gameObject()->activeSelf()) hidden.push_back(t->gameObject());
  for (GameObject* g : hidden)
    if (g->transform()->localScale() == Vector3(0, 0, 0)) g->transform()->SetLocalScale(Vector3(1, 1, 1));
  for (GameObject* g : hidden) g->SetActive(true);
  for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) (*it)->SetActive(false);
}

// A control drawn by no picture, or by one switched off, is no target for a finger (a garment's
// zone on the character before anything is worn there).
bool Drawn(const Selectable* button) {
  const Graphic* picture = button->targetGraphic ? button->targetGraphic.get() : button->GetComponent<Graphic>();
  return picture && picture->enabled();
}

// One screen or window as built at one phone size: its texts, its pictures in drawing order, and
// its buttons.
class Place {
 public:
  Place(std::string name, const std::vector<GameObject*>& roots, const PhoneSize& size)
      : name(std::move(name)), size(size) {
    for (GameObject* root : InDrawingOrder(roots)) {
      // What is built inactive is noted first; waking it then lets it fit itself to the screen.
      for (Graphic* graphic : root->GetComponentsInChildren<Graphic>(true)) {
        if (IsHiddenOriginal(graphic->gameObject())) continue;
        const size_t order = drawn.size();
        drawn.push_back({graphic, WhereIs(graphic->gameObject(), order)});
        if (auto* text = dynamic_cast<Text*>(graphic))
          texts.push_back({text, text->GetComponent<LocalizedText>(), order});
      }
      for (Selectable* button : root->GetComponentsInChildren<Selectable>(true))
        if (!IsHiddenOriginal(button->gameObject()) && Drawn(button))
          buttons.push_back({button, WhereIs(button->gameObject(), OrderOf(button->gameObject()))});
      WakeHidden(root);
    }
  }

  bool HasLocalizedTexts() const {
    return std::any_of(texts.begin(), texts.end(), [](const TextItem& i) { return i.localized; });
  }

  // Buttons do not change with the language.
  void CheckButtons(std::vector<std::string>& failures) const {
    auto fail = [&](const std::string& what) {
      failures.push_back(fmt::format("{}: {} (at {})", name, what, size.Name()));
    };
    for (size_t i = 0; i < buttons.size(); ++i) {
      GameObject* g = buttons[i].button->gameObject();
      const Rect r = DrawnOnScreen(g);
      if (!OnScreen(r, buttons[i].at))
        fail(fmt::format("the button {} reaches past the screen's edge: {}", PathOf(g), Describe(r)));
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        GameObject* other = buttons[j].button->gameObject();
        if (IsBelow(other, g) || !ShownTogether(buttons[i].at.hidden, buttons[j].at.hidden) ||
            Apart(buttons[i].at, buttons[j].at))
          continue;
        if (r.Overlaps(DrawnOnScreen(other))) fail(fmt::format("the button {} overlaps {}", PathOf(g), PathOf(other)));
      }
    }
  }

  void CheckTexts(const std::string& language, const LocalizationManager& table, std::vector<std::string>& failures) {
    auto fail = [&](const std::string& what) {
      failures.push_back(fmt::format("{}: {} (in {} at {})", name, what, language, size.Name()));
    };
    for (TextItem& item : texts)
      if (item.localized) item.localized->Localize(table);
    std::vector<Rect> bounds;
    for (const TextItem& item : texts) bounds.push_back(ToScreen(item.text->transform(), item.text->TextBounds()));

    for (size_t i = 0; i < texts.size(); ++i) {
      Text* text = texts[i].text;
      GameObject* g = text->gameObject();
      const std::string what = fmt::format("{} \"{}\"", PathOf(g), text->text);
      const Where& at = drawn[texts[i].order].at;
      if (texts[i].localized && !text->resizeTextForBestFit)
        fail(fmt::format("{} has no best fit", what));
      else if (texts[i].localized && !text->FitsRect())
        fail(fmt::format("{} does not fit its rectangle {} at its minimum size {}", what, Describe(DrawnOnScreen(g)),
                         text->resizeTextMinSize));
      if (text->text.empty()) continue;
      const Rect& r = bounds[i];
      if (!OnScreen(r, at)) fail(fmt::format("{} reaches past the screen's edge: {}", what, Describe(r)));
      // A button's own picture counts (its caption stays on it); another button is met below.
      auto beneath = [&](size_t k) -> Image* {
        Image* picture = Visible(drawn[k], at);
        if (!picture || (picture->GetComponent<Selectable>() && !IsBelow(g, picture->gameObject())) ||
            Apart(drawn[k].at, at))
          return nullptr;
        return picture;
      };
      // The text is seen against the topmost picture beneath it that holds it whole; what lies
      // under that picture is covered where the text is.
      size_t seenFrom = 0;
      for (size_t k = at.order; k-- > 0;)
        if (Image* picture = beneath(k); picture && Inside(r, DrawnOnScreen(picture->gameObject()))) {
          seenFrom = k;
          break;
        }
      for (size_t k = seenFrom; k < at.order; ++k) {
        Image* picture = beneath(k);
        if (!picture) continue;
        const Rect under = DrawnOnScreen(picture->gameObject());
        if (r.Overlaps(under) && !Inside(r, under))
          fail(fmt::format("{} spills over the edge of the picture {} beneath it: {} past {}", what,
                           PathOf(picture->gameObject()), Describe(r), Describe(under)));
      }
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const Where& other = drawn[texts[j].order].at;
        if (texts[j].text->text.empty() || !ShownTogether(at.hidden, other.hidden) || Apart(at, other)) continue;
        if (r.Overlaps(bounds[j]))
          fail(fmt::format("{} overlaps {} \"{}\"", what, PathOf(texts[j].text->gameObject()), texts[j].text->text));
      }
      for (const ButtonItem& button : buttons) {
        GameObject* b = button.button->gameObject();
        if (IsBelow(g, b) || !ShownTogether(at.hidden, button.at.hidden) || Apart(at, button.at)) continue;
        if (r.Overlaps(DrawnOnScreen(b))) fail(fmt::format("{} overlaps the button {}", what, PathOf(b)));
      }
      for (size_t k = at.order + 1; k < drawn.size(); ++k) {
        Image* picture = Visible(drawn[k], at);
        if (!picture || IsBelow(picture->gameObject(), g) || picture->GetComponent<Selectable>()) continue;
        const std::string underIt =
            fmt::format("{} lies under the picture {} drawn over it", what, PathOf(picture->gameObject()));
        if (CoversScreen(k)) {
          // A pop-up's shade lies over the screen only while the pop-up is up; a picture over the
          // whole screen that is always shown with the text hides it.
          if (ShownWhenever(drawn[k].at.hidden, at.hidden)) fail(underIt);
          continue;
        }
        if (!Apart(at, drawn[k].at) && r.Overlaps(DrawnOnScreen(picture->gameObject()))) fail(underIt);
      }
    }
  }

 private:
  // Where something stands among what is shown: what hides it, the page it scrolls with and its
  // place in the drawing order.
  struct Where {
    GameObject* object;
    std::set<GameObject*> hidden;
    ScrollRect* scrollsIn;
    size_t order;
  };
  static Where WhereIs(GameObject* g, size_t order) { return {g, HiddenBy(g), ScrollsIn(g), order}; }
  // A button is drawn where its first picture is.
  size_t OrderOf(GameObject* g) const {
    for (size_t k = 0; k < drawn.size(); ++k)
      if (IsBelow(drawn[k].graphic->gameObject(), g)) return k;
    return drawn.size();
  }

  Rect Screen() const { return Rect(0, 0, static_cast<float>(size.width), static_cast<float>(size.height)); }
  // A page's content lies past the screen along the way it scrolls, until it is scrolled in.
  bool OnScreen(const Rect& r, const Where& at) const {
    const ScrollRect* scroll = at.scrollsIn;
    return (scroll && scroll->horizontal ? true : InsideAcross(r, Screen())) &&
           (scroll && scroll->vertical ? true : InsideAlong(r, Screen()));
  }
  struct GraphicItem {
    Graphic* graphic;
    Where at;
  };
  // The item's picture when it draws something shown together with what stands at `at`.
  static Image* Visible(const GraphicItem& item, const Where& at) {
    auto* picture = dynamic_cast<Image*>(item.graphic);
    if (!picture || !picture->enabled() || picture->color.a <= 0 || !ShownTogether(at.hidden, item.at.hidden))
      return nullptr;
    return picture;
  }
  bool CoversScreen(size_t k) const {
    auto* picture = dynamic_cast<Image*>(drawn[k].graphic);
    return picture && picture->enabled() && picture->color.a > 0 &&
           Inside(Screen(), DrawnOnScreen(picture->gameObject()));
  }
  // Seen apart, however they lie. A picture over the whole screen begins a layer of its own: what
  // is drawn on it is seen against it, and what lies beneath it is covered (by a background) or
  // shaded and out of reach (by a pop-up's shade). And a page's content slides under what is
  // drawn over it and shown only at times, as the header pinned once the page has scrolled.
  bool Apart(const Where& x, const Where& y) const {
    const Where& first = x.order < y.order ? x : y;
    const Where& later = x.order < y.order ? y : x;
    if (first.scrollsIn && !IsBelow(later.object, first.scrollsIn->content->gameObject()) &&
        !ShownWhenever(later.hidden, first.hidden))
      return true;
    for (size_t k = first.order + 1; k <= later.order && k < drawn.size(); ++k)
      if (CoversScreen(k) && ShownWhenever(drawn[k].at.hidden, later.hidden)) return true;
    return false;
  }
  struct TextItem {
    Text* text;
    LocalizedText* localized;
    size_t order;  // its place in the drawing order
  };
  struct ButtonItem {
    Selectable* button;
    Where at;
  };
  std::string name;
  PhoneSize size;
  std::vector<GraphicItem> drawn;
  std::vector<TextItem> texts;
  std::vector<ButtonItem> buttons;
};

// A world of the game at one phone size, with a player who has played enough for every offer to
// stand on the screens (the rate-us button) and has rated the game.
struct GameAt {
  explicit GameAt(const PhoneSize& size) : world{Options(size)} {
    GameBuild::RegisterStartupHooks();
    Preferences::SetInt("app launch", 1);
    Preferences::SetInt("finish game", 2);
    // Rated already: the photo screen's star panel is measured as the pop-up it is, not as a
    // shade that is always over the screen.
    Preferences::SetInt("rate", 1);
  }
  static TestWorld::Options Options(const PhoneSize& size) {
    TestWorld::Options o = GameWorldOptions();
    o.width = size.width;
    o.height = size.height;
    return o;
  }
  platform::StandInWorld world;
};

void CheckEveryLanguage(Place& place, std::vector<std::string>& failures) {
  place.CheckButtons(failures);
  Tables tables;
  for (const std::string& code : Languages()) place.CheckTexts(code, tables.For(code), failures);
}

std::string Report(const std::vector<std::string>& failures) {
  std::string report;
  for (const auto& f : failures) report += "\n  " + f;
  return report;
}

TEST(TextsFit, EveryScreensTextsFitInEveryLanguageAtEveryPhoneSize) {
  ASSERT_FALSE(Languages().empty());
  std::vector<std::string> failures;
  size_t screens = 0;
  for (const PhoneSize& size : kSizes) {
    for (const SceneBuildEntry& entry : GameBuild::BuildList()) {
      GameAt game(size);
      game.world.StartWithScene(entry.name, entry.build);
      // The salon walks its character in and moves its strip's pages in from their hidden holder
      // one a frame; measured once the character sits in its chair and the pages are all in.
      if (entry.name == "Salon") game.world.StepSeconds(2.0);
      Place place(entry.name, SceneManager::GetActiveScene().GetRootGameObjects(), size);
      screens += place.HasLocalizedTexts();
      CheckEveryLanguage(place, failures);
    }
  }
  EXPECT_GT(screens, 0u) << "no screen holds a localized text";
  EXPECT_TRUE(failures.empty()) << failures.size() << " problems:" << Report(failures);
}

TEST(TextsFit, EveryTemplatesTextsFitInEveryLanguageAtEveryPhoneSize) {
  ASSERT_FALSE(Languages().empty());
  std::vector<std::string> failures;
  size_t windows = 0;
  for (const PhoneSize& size : kSizes) {
    GameAt game(size);
    // On the home screen, where the entry object has made the game's persistent managers and
    // their first frames have run, so a window that fills itself from them (the more-games page
    // with its banners) is measured full.
    const std::vector<SceneBuildEntry> list = GameBuild::BuildList();
    auto home = std::find_if(list.begin(), list.end(), [](const SceneBuildEntry& e) { return e.name == "Home"; });
    ASSERT_NE(home, list.end());
    game.world.StartWithScene(home->name, home->build);
    game.world.Step();
    // Each template with a text, copied as the game copies it: onto a canvas of its own unless it
    // brings one.
    std::vector<std::pair<std::string, GameObject*>> copies;
    for (const std::string& path : Templates::Paths()) {
      GameObject* original = Templates::Get(path);
      if (!original || original->GetComponentsInChildren<Text>(true).empty()) continue;
      Transform* parent = nullptr;
      if (!original->GetComponent<Canvas>()) {
        GameObject* canvas = ui::CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        parent = canvas->transform();
      }
      copies.emplace_back(path, Instantiate(original, parent, false));
    }
    for (auto& [path, copy] : copies) {
      Place place(path, {copy}, size);
      windows += place.HasLocalizedTexts();
      CheckEveryLanguage(place, failures);
    }
  }
  EXPECT_GT(windows, 0u) << "no template holds a localized text";
  EXPECT_TRUE(failures.empty()) << failures.size() << " problems:" << Report(failures);
}

}  // namespace
