/*
 * Runs one question at a time as a routine spread over several frames. Ask clears the previous
 * question and starts Init, which draws the numbers, hooks the action to the right button, fills
 * the wrong slots and only then shows the gate. Hide ends the question by unhooking the action.
 * The listener token and its slot are shared by all three and must change together.
 */
#include "Scripts/Shell/Windows/ParentalControl.h"

#include <fmt/format.h>

#include "Scripts/Shell/Text/TextFormat.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr size_t kMinSlots = 4;
}

ParentalControl::ParentalControl(const ParentalControl& other)
    : Behaviour(other),
      drill(other.drill),
      answersTexts(other.answersTexts),
      answersButtons(other.answersButtons),
      correctAnswerIndex(other.correctAnswerIndex) {}

// Only the image is tested, although SetShown switches the first child as well; the two stay in
// step as long as SetShown makes the change.
bool ParentalControl::IsShown() const {
  auto* image = GetComponent<engine::Image>();
  return image && image->enabled();
}

void ParentalControl::SetShown(bool shown) {
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(shown);
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(shown);
}

void ParentalControl::RemoveRightAnswerListener() {
  // The token is valid only for the button in listenerSlot, so both are cleared below. With no
  // listener added, a call just resets them, which lets Ask and Hide call this freely.
  if (rightAnswerListener != 0 && listenerSlot >= 0 && static_cast<size_t>(listenerSlot) < answersButtons.size()) {
    if (engine::Button* button = answersButtons[static_cast<size_t>(listenerSlot)].get())
      button->onClick.RemoveListener(rightAnswerListener);
  }
  rightAnswerListener = 0;
  listenerSlot = -1;
}

void ParentalControl::Ask(std::function<void()> action) {
  // Stopped before the listener is removed: a routine still waiting for a frame could otherwise
  // hook up its old action or show its question later.
  if (initRoutine.IsRunning()) StopRoutine(initRoutine);
  RemoveRightAnswerListener();
  rightAnswer = nullptr;
  if (IsShown()) SetShown(false);
  initRoutine = StartRoutine(Init(std::move(action)));
}

void ParentalControl::SetAnswerText(size_t slot, int value) {
  if (engine::Text* text = answersTexts[slot].get()) text->text = std::to_string(value);
}

engine::Routine ParentalControl::Init(std::function<void()> action) {
  if (answersButtons.size() < kMinSlots || answersTexts.size() != answersButtons.size()) {
    engine::Log::Error(
        fmt::format("[ParentalControl] The gate needs {} or more answer slots with a text and a button "
                    "each; it has {} texts and {} buttons",
                    kMinSlots, answersTexts.size(), answersButtons.size()));
    co_return;
  }
  rightAnswer = std::move(action);
  // The bound is a fixed 4, not the number of slots, which is why fewer than kMinSlots slots are
  // refused above.
  correctAnswerIndex = engine::Random::Range(0, 4);
  co_await engine::NextFrame();

  int first = engine::Random::Range(1, 10);
  co_await engine::NextFrame();

  int second = engine::Random::Range(1, 10);
  int product = first * second;
  if (drill) drill->text = TextFormat::Format(drillFormat, {std::to_string(first), std::to_string(second)});
  const auto correct = static_cast<size_t>(correctAnswerIndex);
  if (engine::Button* button = answersButtons[correct].get()) {
    rightAnswerListener = button->onClick.AddListener(rightAnswer);
    listenerSlot = correctAnswerIndex;
  }
  SetAnswerText(correct, product);

  for (size_t slot = 0; slot < answersTexts.size(); ++slot) {
    // The right slot already holds the product and must not be overwritten.
    if (slot == correct) continue;
    co_await engine::NextFrame();
    int wrong = engine::Random::Range(0, 100);
    SetAnswerText(slot, wrong);
    // Only the product is excluded: for 3 x 4, a drawn 12 is drawn again, while two wrong slots
    // may show the same number. A clash visible in the text for a frame does no harm, as the gate
    // is still hidden.
    while (wrong == product) {
      co_await engine::NextFrame();
      wrong = engine::Random::Range(0, 100);
      SetAnswerText(slot, wrong);
    }
  }

  SetShown(true);
}

void ParentalControl::Hide(int index) {
  RemoveRightAnswerListener();
  rightAnswer = nullptr;
  SetShown(false);
  // correctAnswerIndex outlives the listener, so the comparison still works after the clean-up
  // above.
  if (index != correctAnswerIndex && WindowManager::instance) WindowManager::instance->PlayHideSound();
}
