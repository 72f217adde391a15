/*
 * Draws the player's side of ads, consent, dialogs, reviews and notices with engine UI. The Show
 * methods ask Layer for the canvas and build under one of its named layers; without an engine
 * nothing is drawn. Buttons that close or answer hold a weak pointer to the face and call CloseAd,
 * AnswerForm, PressDialog or SubmitReview, which destroy the panel; the first three also post the
 * caller's callback to the main thread. Full-screen ads are listed in ads and closed by serial,
 * while banners and smaller native ads share one map by id.
 */
#include "platform/faces/WindowPlayerFace.h"

#include <algorithm>
#include <cctype>

#include "engine/core/EngineCore.h"
#include "engine/core/MainThread.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "platform/faces/FaceToast.h"
#include "platform/faces/RewardCountdown.h"

namespace platform {
namespace {
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

const Color kInk{0.24f, 0.16f, 0.14f, 1};
const Color kPaper{1, 0.97f, 0.93f, 1};

// The cast is unchecked, so go must be an object made with a RectTransform.
RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// A UI object anchored to [aMin, aMax] of its parent, at pos with size added to the anchors' span.
GameObject* Box(const std::string& name, Transform* parent, Vector2 aMin, Vector2 aMax, Vector2 pos = {0, 0},
                Vector2 size = {0, 0}, Vector2 pivot = {0.5f, 0.5f}) {
  GameObject* go = engine::ui::CreateUIObject(name, parent);
  RectTransform* rt = RT(go);
  rt->SetAnchorMin(aMin);
  rt->SetAnchorMax(aMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}

// Anchored to the whole parent with nothing added to the span, so the object takes the parent's
// size.
GameObject* Stretch(const std::string& name, Transform* parent) { return Box(name, parent, {0, 0}, {1, 1}); }

// Without a sprite the image is a plain block of colour. Sliced drawing stretches the middle of
// the art and keeps its borders, so one panel picture serves cards of different sizes.
engine::Image* Paint(GameObject* go, Color color, const char* sprite = nullptr, bool sliced = false) {
  auto* image = go->AddComponent<engine::Image>();
  image->color = color;
  if (sprite) image->sprite = engine::Resources::Load<engine::Sprite>(sprite);
  if (sliced) image->type = engine::Image::Type::Sliced;
  return image;
}

// Anchored to the middle of the parent, so pos counts from there and a positive y moves the text
// up.
engine::Text* Label(Transform* parent, const std::string& name, const std::string& text, int fontSize, Color color,
                    Vector2 pos, Vector2 size, bool bold = false) {
  GameObject* go = Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  auto* t = go->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = engine::TextAnchor::MiddleCenter;
  t->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
  return t;
}

GameObject* MakeButton(Transform* parent, const std::string& name, const std::string& label, const char* sprite,
                       Vector2 anchor, Vector2 pos, Vector2 size, std::function<void()> onClick) {
  GameObject* go = Box(name, parent, anchor, anchor, pos, size);
  auto* image = Paint(go, Color::White(), sprite, true);
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = image;
  button->onClick.AddListener(std::move(onClick));
  if (!label.empty()) {
    auto* text = Label(go->transform(), "Label", label, 52, Color::White(), {0, 6}, size, true);
    // Label made the text at the button's size with centred anchors; here it is stretched over the
    // button instead. The size must then go to zero, because it is added to the anchors' span: a
    // button 370 wide would otherwise get a label 740 wide.
    RT(text->gameObject())->SetAnchorMin({0, 0});
    RT(text->gameObject())->SetAnchorMax({1, 1});
    RT(text->gameObject())->SetSizeDelta({0, 0});
  }
  return go;
}

// A dimmed backdrop that takes every press, and a card on it.
GameObject* Card(Transform* layer, const std::string& name, Vector2 size) {
  GameObject* backdrop = Stretch(name, layer);
  Paint(backdrop, Color(0, 0, 0, 0.55f));
  GameObject* card = Box("Card", backdrop->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  Paint(card, kPaper, "UI/Windows/panel", true);
  // The backdrop is returned, not the card, because callers destroy the whole form through it.
  // They reach the card by its name, "Card".
  return backdrop;
}

std::string Lower(std::string s) {
  // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
  // can hold for text beyond ASCII.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

Color AdColour(const std::string& format) {
  const std::string f = Lower(format);
  // Tested before "rewarded", which it contains; the other way round a rewarded interstitial would
  // get the rewarded colour. Formats that match nothing, such as a plain interstitial, get the
  // last colour.
  if (f.find("rewardedinterstitial") != std::string::npos) return {0.78f, 0.36f, 0.56f, 1};
  if (f.find("rewarded") != std::string::npos) return {0.52f, 0.32f, 0.78f, 1};
  if (f.find("appopen") != std::string::npos) return {0.18f, 0.60f, 0.48f, 1};
  if (f.find("native") != std::string::npos) return {0.86f, 0.52f, 0.20f, 1};
  return {0.20f, 0.44f, 0.82f, 1};
}

}  // namespace

// The face has to be owned by a shared_ptr, since the Show methods use weak_from_this for their
// buttons; hence make_shared.
std::shared_ptr<WindowPlayerFace> WindowPlayerFace::Install() {
  auto face = std::make_shared<WindowPlayerFace>();
  PlayerFace::Set(face);
  return face;
}

// Four layers, back to front: banners, full-screen ads, forms and dialogs, notices.
Transform* WindowPlayerFace::Layer() {
  if (!engine::EngineCore::Current()) return nullptr;
  // The canvas is built on first use and again when root has gone empty, so callers ask for the
  // layer each time and do not keep it.
  if (!root) {
    GameObject* go = engine::ui::CreateUIObject("PlayerFace");
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kKeepOnTopOrder;
    engine::KeepAcrossScenes(go);
    // The Show methods find these layers by name, so a renamed layer must be renamed there too.
    // Later children are drawn over earlier ones, which makes this order the stacking order.
    for (const char* name : {"Banners", "Ads", "Forms", "Notices"}) Stretch(name, go->transform());
    root = go;
    // Whatever was open belonged to the canvas that went with the old engine.
    ads.clear();
    banners.clear();
  }
  return root->transform();
}

// Searches from the newest ad back and passes over entries whose panel no longer exists.
engine::GameObject* WindowPlayerFace::TopFullScreenAd() const {
  for (auto it = ads.rbegin(); it != ads.rend(); ++it)
    if (it->panel) return it->panel.get();
  return nullptr;
}

// Null for an id that was not shown or has been hidden. Native ads that are not full screen are
// found here as well.
engine::GameObject* WindowPlayerFace::Banner(int id) const {
  auto it = banners.find(id);
  return it == banners.end() ? nullptr : it->second.get();
}

void WindowPlayerFace::ShowFullScreenAd(const std::string& format, const std::string& unitId,
                                        std::function<void()> onClose) {
  Transform* layer = Layer();
  if (!layer) return;
  // The close button refers to its ad by this number, not by position, because positions in ads
  // shift when another ad is closed.
  const int serial = nextSerial++;
  GameObject* panel = Stretch("FullScreenAd", layer->Find("Ads"));
  Paint(panel, AdColour(format));
  Transform* t = panel->transform();
  Label(t, "Title", "Test Ad", 150, Color::White(), {0, 360}, {1000, 220}, true);
  Label(t, "Format", format, 72, Color::White(), {0, 150}, {1000, 110});
  Label(t, "Unit", unitId, 40, Color(1, 1, 1, 0.85f), {0, 40}, {1040, 120});
  // Matches rewarded interstitials too. The countdown only changes the note: the close button
  // works from the start, before the reward time has passed.
  if (Lower(format).find("rewarded") != std::string::npos) {
    auto* note = Label(t, "Reward", "", 60, Color(1, 0.92f, 0.55f, 1), {0, -160}, {1000, 110}, true);
    auto* countdown = panel->AddComponent<RewardCountdown>();
    countdown->label = note;
    countdown->seconds = kRewardSeconds;
  }
  Label(t, "Hint", "Close with the button at the top right", 40, Color(1, 1, 1, 0.7f), {0, -420}, {1000, 80});
  // A weak pointer, so an open ad does not keep the face alive and a press after the face is gone
  // does nothing.
  std::weak_ptr<WindowPlayerFace> weak = weak_from_this();
  MakeButton(t, "Close", "", "UI/Buttons/close", {1, 1}, {-120, -120}, {160, 160}, [weak, serial] {
    if (auto face = weak.lock()) face->CloseAd(serial);
  });
  ads.push_back({serial, panel, std::move(onClose)});
}

// A serial that is no longer listed is ignored, so a second press on the same close button does
// not run the callback twice.
void WindowPlayerFace::CloseAd(int serial) {
  for (auto it = ads.begin(); it != ads.end(); ++it) {
    if (it->serial != serial) continue;
    if (it->panel) engine::Destroy(it->panel.get());
    // The callback is taken out before the entry is erased, and posted after, so a callback that
    // opens another ad works on a list without this one. The loop must end here, as erase
    // invalidates its iterator.
    auto fn = std::move(it->onClose);
    ads.erase(it);
    if (fn) engine::MainThread::Post(std::move(fn));
    return;
  }
}

GameObject* WindowPlayerFace::Placed(const std::string& name, Transform* layer, const ScreenRect& rect) {
  // The stand-ins place ads in pixels from the top-left; the canvas counts units from the bottom-left.
  const float s = engine::Canvas::ScreenScaleFactor();
  const float screenH = static_cast<float>(engine::Screen::height());
  const Vector2 size{rect.width / s, rect.height / s};
  const Vector2 pos{rect.x / s, (screenH - static_cast<float>(rect.y + rect.height)) / s};
  return Box(name, layer, {0, 0}, {0, 0}, pos, size, {0, 0});
}

void WindowPlayerFace::ShowBanner(int id, const ScreenRect& rect, const std::string& text) {
  Transform* layer = Layer();
  if (!layer) return;
  // Showing an id again replaces its old strip, so no object is left behind without an entry in
  // banners.
  HideBanner(id);
  GameObject* strip = Placed("Banner" + std::to_string(id), layer->Find("Banners"), rect);
  const Vector2 size = RT(strip)->sizeDelta();
  Paint(strip, Color(0.99f, 0.90f, 0.55f, 1));
  Transform* t = strip->transform();
  GameObject* edge = Box("Edge", t, {0, 1}, {1, 1}, {0, 0}, {0, 4}, {0.5f, 1});
  Paint(edge, Color(0.85f, 0.62f, 0.25f, 1));
  // Example: at 640 by 100 units the limit is 250, so it is a strip; at 600 by 500 the limit is
  // about 234, so it is tall. The 160 keeps small, narrow rects as strips.
  const bool tall = size.y > 2.5f * size.x / 6.4f && size.y > 160;  // a medium rectangle, not a strip
  // A strip 100 high gets size 38. A rectangle 500 high would get 60 and is held at 56.
  const int fontSize = static_cast<int>(std::clamp(size.y * (tall ? 0.12f : 0.38f), 18.f, 56.f));
  auto* label = Label(t, "Label", text, fontSize, kInk, {0, tall ? -size.y * 0.12f : 0}, {size.x - 20, size.y * 0.5f});
  label->raycastTarget = false;
  if (tall) Label(t, "Title", "Test Ad", fontSize * 2, kInk, {0, size.y * 0.14f}, {size.x - 20, size.y * 0.4f}, true);
  banners[id] = strip;
}

void WindowPlayerFace::ShowNativeAd(int id, const ScreenRect& rect, const std::string& placement,
                                    const std::string& unitId, std::function<void()> onClose) {
  Transform* layer = Layer();
  if (!layer) return;
  // A close callback is what makes the ad full screen. The flag is taken before onClose is moved
  // into ads, and the code below tests the flag, not the moved-from function.
  const bool fullScreen = onClose != nullptr;
  const int serial = fullScreen ? nextSerial++ : 0;
  GameObject* card;
  if (fullScreen) {
    GameObject* backdrop = Stretch("NativeFullScreenAd", layer->Find("Ads"));
    Paint(backdrop, Color(0, 0, 0, 0.55f));
    card = Placed("Card", backdrop->transform(), rect);
    // The backdrop is stored, not the card, so that CloseAd removes both.
    ads.push_back({serial, backdrop, std::move(onClose)});
  } else {
    // Ids are shared with ShowBanner, so a native ad replaces a banner of the same id and the
    // reverse.
    HideBanner(id);
    card = Placed("NativeAd" + std::to_string(id), layer->Find("Banners"), rect);
    banners[id] = card;
  }
  const Vector2 size = RT(card)->sizeDelta();
  const bool tall = size.y > 2.5f * size.x / 6.4f && size.y > 160;
  // A full-screen ad is stacked whatever its shape, even when its rect is as flat as a strip.
  const bool stacked = tall || fullScreen;
  const char* kind = fullScreen ? "Native ad" : tall ? "Native MREC" : "Native banner";
  Paint(card, kPaper, "UI/Windows/panel", true);
  Transform* t = card->transform();
  const Color accent = AdColour("native");
  const Color faint(kInk.r, kInk.g, kInk.b, 0.7f);
  // Sizes in one unit of the card: a strip keeps to one row, taller ones stack a picture, the
  // words and the button.
  const float unit = stacked ? std::min(size.x / 10, size.y / 12) : std::min(size.y, size.x / 7);
  // The badge and the parts below are measured in unit, so they scale with the card. A strip of
  // 700 by 100 has unit 100 and a badge of 50 by 30; a stacked card of 1000 by 1200 also has unit
  // 100, with a badge of 90 by 50.
  const Vector2 badgeSize = stacked ? Vector2{unit * 0.9f, unit * 0.5f} : Vector2{unit * 0.5f, unit * 0.3f};
  const float inset = unit * (stacked ? 0.2f : 0.12f);  // inside the card's rounded edge
  GameObject* badge = Box("Badge", t, {0, 1}, {0, 1}, {inset, -inset}, badgeSize, {0, 1});
  Paint(badge, Color(1, 0.80f, 0.25f, 1));
  Label(badge->transform(), "Label", "Ad", static_cast<int>(badgeSize.y * 0.7f), kInk, {0, 0}, badgeSize, true)
      ->raycastTarget = false;
  // The player's tap on the button is an ad click on a phone; here it does nothing.
  auto action = [&](Vector2 anchor, Vector2 pos, Vector2 buttonSize) {
    GameObject* button = MakeButton(t, "Action", "", "UI/Buttons/pill_green", anchor, pos, buttonSize, [] {});
    Label(button->transform(), "Label", "Open", static_cast<int>(buttonSize.y * 0.45f), Color::White(),
          {0, buttonSize.y * 0.04f}, buttonSize, true)
        ->raycastTarget = false;
  };
  if (stacked) {
    // A full-screen ad keeps a row at the top for its close button.
    const float top = fullScreen ? unit * 1.8f : unit * 0.75f;
    // Hangs from the top edge by its upper pivot. On a full-screen card of 1000 by 1200 it starts
    // 180 down and is 540 high.
    GameObject* media =
        Box("Media", t, {0.5f, 1}, {0.5f, 1}, {0, -top}, {size.x - unit * 0.8f, size.y * 0.45f}, {0.5f, 1});
    Paint(media, accent);
    const float mediaH = RT(media)->sizeDelta().y;
    Label(media->transform(), "Title", kind, static_cast<int>(std::min(unit * 1.1f, mediaH * 0.3f)), Color::White(),
          {0, 0}, {size.x - unit, mediaH * 0.5f}, true);
    // Labels count from the card's middle, so this starts at the top edge, half the height up, and
    // goes down past the picture. On that 1000 by 1200 card it is 600 - 180 - 540 - 90 = -210, and
    // the unit id follows at -290.
    const float wordsY = size.y * 0.5f - top - mediaH - unit * 0.9f;
    Label(t, "Placement", placement, static_cast<int>(unit * 0.6f), kInk, {0, wordsY}, {size.x - unit, unit * 0.9f},
          true);
    Label(t, "Unit", unitId, static_cast<int>(unit * 0.36f), faint, {0, wordsY - unit * 0.8f},
          {size.x - unit, unit * 0.6f});
    action({0.5f, 0}, {0, unit * 1.3f}, {unit * 5, unit * 1.4f});
  } else {
    // On a 700 by 100 strip the icon covers 70 to 140 from the left, the words 200 to 500 and the
    // button 510 to 670, so the three do not overlap. Changing one of these factors means checking
    // the others.
    GameObject* icon = Box("Icon", t, {0, 0.5f}, {0, 0.5f}, {unit * 1.05f, 0}, {unit * 0.7f, unit * 0.7f});
    Paint(icon, accent);
    Label(t, "Title", kind, static_cast<int>(unit * 0.3f), kInk, {0, unit * 0.17f}, {size.x - unit * 4, unit * 0.4f},
          true);
    Label(t, "Placement", placement, static_cast<int>(unit * 0.22f), faint, {0, -unit * 0.2f},
          {size.x - unit * 4, unit * 0.34f});
    action({1, 0.5f}, {-unit * 1.1f, 0}, {unit * 1.6f, unit * 0.6f});
  }
  if (fullScreen) {
    // Stands just above the button: on a card 1200 high with unit 100 the hint is centred at -340,
    // and the button's upper edge is at -400.
    Label(t, "Hint", "Close with the button at the top right", static_cast<int>(unit * 0.36f), faint,
          {0, -size.y * 0.5f + unit * 2.6f}, {size.x - unit, unit * 0.6f});
    std::weak_ptr<WindowPlayerFace> weak = weak_from_this();
    // Fits in the row kept free above the picture: with unit 100 it reaches from 20 to 140 below
    // the top edge, and the picture starts at 180.
    MakeButton(t, "Close", "", "UI/Buttons/close", {1, 1}, {-unit * 0.8f, -unit * 0.8f}, {unit * 1.2f, unit * 1.2f},
               [weak, serial] {
                 if (auto face = weak.lock()) face->CloseAd(serial);
               });
  }
}

// An unknown id is ignored, which lets the Show methods call this without asking first.
void WindowPlayerFace::HideBanner(int id) {
  auto it = banners.find(id);
  if (it == banners.end()) return;
  // The object may already be gone, for instance with its canvas; the entry is erased either way.
  if (it->second) engine::Destroy(it->second.get());
  banners.erase(it);
}

void WindowPlayerFace::ShowConsentForm(std::function<void(FormAnswer)> onAnswer) {
  Transform* layer = Layer();
  if (!layer) return;
  // One consent form at a time: a form still open is removed before the new one takes its place
  // and its callback slot.
  if (consentForm) engine::Destroy(consentForm.get());
  onFormAnswer = std::move(onAnswer);
  GameObject* form = Card(layer->Find("Forms"), "ConsentForm", {920, 900});
  Transform* card = form->transform()->Find("Card");
  Label(card, "Title", "Your privacy", 72, kInk, {0, 300}, {800, 120}, true);
  Label(card, "Message", "We and our partners use data on this device to show you ads and measure them. (Test form)",
        44, kInk, {0, 60}, {780, 320});
  std::weak_ptr<WindowPlayerFace> weak = weak_from_this();
  // Builds the press handler for one answer, so that both buttons share the check that the face
  // still exists. The buttons give Accept or Decline; neither gives Dismiss.
  auto answer = [weak](FormAnswer a) {
    return [weak, a] {
      if (auto face = weak.lock()) face->AnswerForm(a);
    };
  };
  const Vector2 c{0.5f, 0.5f};
  MakeButton(card, "Decline", "Decline", "UI/Buttons/pill", c, {-205, -290}, {370, 140}, answer(FormAnswer::Decline));
  MakeButton(card, "Accept", "Accept", "UI/Buttons/pill_green", c, {205, -290}, {370, 140}, answer(FormAnswer::Accept));
  consentForm = form;
}

void WindowPlayerFace::AnswerForm(FormAnswer answer) {
  if (consentForm) engine::Destroy(consentForm.get());
  consentForm = nullptr;
  // The slot is emptied before the callback is posted, so a second press finds nothing to call and
  // a callback that opens a new form can fill it again. It is set to nullptr because a moved-from
  // std::function has no specified content.
  auto fn = std::move(onFormAnswer);
  onFormAnswer = nullptr;
  if (fn) engine::MainThread::Post([fn, answer] { fn(answer); });
}

void WindowPlayerFace::ShowDialog(const std::string& title, const std::string& message,
                                  const std::vector<std::string>& buttons, std::function<void(int)> onButton) {
  Transform* layer = Layer();
  if (!layer) return;
  // One dialog at a time, kept apart from the consent form, so both may be open on the same layer.
  if (dialog) engine::Destroy(dialog.get());
  onDialogButton = std::move(onButton);
  GameObject* form = Card(layer->Find("Forms"), "Dialog", {920, 700});
  Transform* card = form->transform()->Find("Card");
  Label(card, "Title", title, 64, kInk, {0, 220}, {800, 110}, true);
  Label(card, "Message", message, 44, kInk, {0, 30}, {780, 260});
  // Positive first, negative second, as Android lays them out from the right.
  std::weak_ptr<WindowPlayerFace> weak = weak_from_this();
  // The values Android gives a dialog's positive and negative buttons; onButton receives them
  // unchanged.
  const int codes[2] = {-1, -2};
  const char* names[2] = {"Positive", "Negative"};
  const float xs[2] = {205, -205};
  // Entries past the second are ignored, and a shorter list gives fewer buttons.
  for (int i = 0; i < 2 && i < static_cast<int>(buttons.size()); ++i) {
    // An empty text leaves out its button but not its place: for {"", "No"} only "No" appears, on
    // the left, and still answers -2.
    if (buttons[i].empty()) continue;
    const int code = codes[i];
    MakeButton(card, names[i], buttons[i], i == 0 ? "UI/Buttons/pill_green" : "UI/Buttons/pill", {0.5f, 0.5f},
               {xs[i], -220}, {370, 140}, [weak, code] {
                 if (auto face = weak.lock()) face->PressDialog(code);
               });
  }
  dialog = form;
}

// Works as AnswerForm does: the dialog and its slot are cleared first, so the posted callback may
// open the next dialog.
void WindowPlayerFace::PressDialog(int which) {
  if (dialog) engine::Destroy(dialog.get());
  dialog = nullptr;
  auto fn = std::move(onDialogButton);
  onDialogButton = nullptr;
  if (fn) engine::MainThread::Post([fn, which] { fn(which); });
}

void WindowPlayerFace::ShowReviewCard() {
  Transform* layer = Layer();
  if (!layer) return;
  if (reviewCard) engine::Destroy(reviewCard.get());
  GameObject* form = Card(layer->Find("Forms"), "ReviewCard", {920, 760});
  Transform* card = form->transform()->Find("Card");
  Label(card, "Title", "Enjoying the game?", 64, kInk, {0, 250}, {800, 110}, true);
  Label(card, "Message", "Rate it on the store (test card)", 42, kInk, {0, 150}, {800, 80});
  std::weak_ptr<WindowPlayerFace> weak = weak_from_this();
  for (int i = 1; i <= 5; ++i) {
    // Centres run from -300 to 300 in steps of 150, with star 3 in the middle. The name is how the
    // press handler finds each star again.
    MakeButton(card, "Star" + std::to_string(i), "", "UI/Stars/empty", {0.5f, 0.5f}, {(i - 3) * 150.f, 10}, {130, 130},
               [weak, i] {
                 auto face = weak.lock();
                 // The card is looked up at press time, not captured, so a press after it has
                 // closed does nothing.
                 if (!face || !face->reviewCard) return;
                 Transform* c = face->reviewCard->transform()->Find("Card");
                 // All five are set on each press, so going from 4 down to 2 also empties stars 3
                 // and 4.
                 for (int k = 1; k <= 5; ++k)
                   if (Transform* star = c->Find("Star" + std::to_string(k)))
                     star->gameObject()->GetComponent<engine::Image>()->sprite =
                         engine::Resources::Load<engine::Sprite>(k <= i ? "UI/Stars/full" : "UI/Stars/empty");
                 face->reviewStars = i;
               });
  }
  MakeButton(card, "Submit", "Submit", "UI/Buttons/pill_green", {0.5f, 0.5f}, {0, -230}, {420, 140}, [weak] {
    if (auto face = weak.lock()) face->SubmitReview();
  });
  // Clears the rating of an earlier card, which would otherwise be sent if the player submits
  // without choosing.
  reviewStars = 0;
  reviewCard = form;
}

void WindowPlayerFace::SubmitReview() {
  if (reviewCard) engine::Destroy(reviewCard.get());
  reviewCard = nullptr;
  // No star chosen leaves the count at 0, which is reported as closing the card, not as a rating.
  ShowNotice(reviewStars > 0 ? "Review sent: " + std::to_string(reviewStars) + " stars" : "Review closed");
}

void WindowPlayerFace::ShowNotice(const std::string& text) {
  // Kept before the layer is asked for, so the text is recorded even when there is no engine to
  // draw it.
  notices.push_back(text);
  Transform* layer = Layer();
  if (!layer) return;
  GameObject* toast = Box("Notice", layer->Find("Notices"), {0.5f, 0}, {0.5f, 0}, {0, 0}, {940, 120}, {0.5f, 0});
  auto* panel = Paint(toast, Color(0.16f, 0.12f, 0.12f, 0.88f), "UI/Windows/panel", true);
  panel->raycastTarget = false;
  auto* label = Label(toast->transform(), "Label", text, 42, Color::White(), {0, 0}, {900, 110});
  auto* fade = toast->AddComponent<FaceToast>();
  fade->panel = panel;
  fade->label = label;
  // The same time for each notice, so the oldest, at the top of the stack, goes first and the ones
  // below need not move.
  fade->seconds = kNoticeSeconds;
  LayoutNotices();
}

// The newest notice at the bottom, older ones above it.
void WindowPlayerFace::LayoutNotices() {
  // Uses root directly, not Layer, so that laying out does not create a canvas.
  Transform* layer = root ? root->transform()->Find("Notices") : nullptr;
  if (!layer) return;
  float y = 300;
  // New notices are added as the last child, so counting down starts with the newest: it stands at
  // 300, the one before it at 440, the next at 580.
  for (int i = layer->childCount() - 1; i >= 0; --i) {
    GameObject* g = layer->GetChild(i)->gameObject();
    // A notice being destroyed can still be a child for a while; it is skipped so that it takes up
    // no row.
    if (g->IsDestroying()) continue;
    RT(g)->SetAnchoredPosition({0, y});
    y += 140;
  }
}

}  // namespace platform
