/*
 * Enabling the component hides the close button, refills currentTime from countdownTime and starts
 * the routine that counts it down and finally shows the button.
 */
#include "DromelSDK/CountdownTimer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

void CountdownTimer::OnEnable() {
  if (btnClose) btnClose->SetActive(false);
  currentTime = countdownTime;
  StartRoutine(CountDown());
}

engine::Routine CountdownTimer::CountDown() {
  while (currentTime > 0) {
    if (countdownText) {
      countdownText->gameObject()->SetActive(true);
      // Rounded up, so 2.5 shows 3, 2, 1 over three waits, and 0 is not shown while counting.
      countdownText->text = "Skip Ad in " + std::to_string(static_cast<int>(std::ceil(currentTime)));
    }
    // Real time: the count goes on while the game's time is held.
    co_await engine::WaitForSecondsRealtime(1);
    currentTime -= 1;
  }
  if (countdownText) countdownText->text = "0";
  engine::Log::Info("Countdown Finished!");
  if (countdownText) countdownText->gameObject()->SetActive(false);
  if (btnClose) btnClose->SetActive(true);
}
