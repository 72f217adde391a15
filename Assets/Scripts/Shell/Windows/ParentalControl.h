#pragma once
// The parental gate: a multiplication question with one right answer among four or more slots.
// Shown when the image on its own object is enabled and its first child is active; the object
// itself stays active so the question can be built while hidden. Each answer button calls Hide
// with its slot index (scene data); Init also adds the right-answer action to the right slot's
// button, so one click both hides the gate and runs the action.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ParentalControl : public engine::Behaviour {
  ENGINE_COMPONENT(ParentalControl, engine::Behaviour)

 public:
  engine::Ref<engine::Text> drill;
  std::vector<engine::Ref<engine::Text>> answersTexts;
  std::vector<engine::Ref<engine::Button>> answersButtons;
  std::function<void()> rightAnswer;
  int32_t correctAnswerIndex = 0;
  static constexpr const char* drillFormat = "{0} x {1} =";

  ParentalControl() = default;
  // A copy asks nothing yet: the question in progress and its listener stay with the original.
  ParentalControl(const ParentalControl& other);

  // Starts a new question for the action. A question still up or being built is abandoned
  // first: its routine stops, its action leaves the button and the gate hides (no sound), so
  // the abandoned action can no longer run.
  void Ask(std::function<void()> action);
  // Builds and shows the question, one frame apart per step.
  engine::Routine Init(std::function<void()> action);
  // An answer was pressed: the action leaves the right slot's button and the gate hides; a wrong
  // slot also plays the hide sound.
  void Hide(int index);

  bool IsShown() const;

  static void DeclareMessages(engine::MessageMap<ParentalControl>& m) { m.Add("Hide", &ParentalControl::Hide); }

 private:
  void SetShown(bool shown);
  void RemoveRightAnswerListener();
  void SetAnswerText(size_t slot, int value);

  engine::RoutineHandle initRoutine;
  int rightAnswerListener = 0;  // token on the right slot's button; 0 when none
  int listenerSlot = -1;
};
