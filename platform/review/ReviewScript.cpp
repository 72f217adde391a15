/*
 * Supplies the answers for review requests and launches, keeps the steps held without an answer,
 * and counts calls and cards. An answer set by a test goes first; otherwise the device profile's
 * "review" section is read at the time of the call. Everything lives in one State behind S(),
 * which the static reset replaces.
 */
#include "platform/review/ReviewScript.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/DeviceProfile.h"
#include "platform/PlayerFace.h"
#include "platform/ScriptedAnswer.h"

namespace platform::review {
namespace {
struct State {
  ScriptedAnswer<ReviewAnswer> request;
  ScriptedAnswer<ReviewAnswer> launch;
  // Two lists because the steps differ in result type. They share ownership, so a held step stays
  // alive until CompletePending or a reset, even if its caller dropped it.
  std::vector<std::shared_ptr<ReviewOperation<PlayReviewInfo>>> heldRequests;
  std::vector<std::shared_ptr<ReviewOperation<VoidResult>>> heldLaunches;
  int requests = 0;
  int launches = 0;
  int cards = 0;
  int serial = 0;
};
State& S() {
  static State s;
  return s;
}
engine::StaticReset resetReview{[] {
  // Handlers of steps that never finished may hold the steps themselves.
  for (auto& op : S().heldRequests) op->Forget();
  for (auto& op : S().heldLaunches) op->Forget();
  // Must come after the Forget calls: releasing the lists alone would not free a step that its own
  // handler captures.
  S() = State{};
}};

ReviewAnswer FromProfile(bool forLaunch) {
  const auto& section = DeviceProfile::Section("review");
  ReviewAnswer a;
  // A latency that is missing or not a number leaves the default of 0.
  if (section.contains("latencySeconds") && section["latencySeconds"].is_number())
    a.latencySeconds = section["latencySeconds"].get<double>();
  std::string outcome =
      section.contains("outcome") && section["outcome"].is_string() ? section["outcome"].get<std::string>() : "success";
  ReviewErrorCode code = ReviewErrorCode::ErrorUnknown;
  // Parsed whatever the outcome is, so a misspelled code is warned about even under "success". A
  // value that is not a string is treated like an unknown name.
  if (section.contains("errorCode")) {
    const auto& v = section["errorCode"];
    if (auto c = ParseReviewErrorCode(v.is_string() ? v.get<std::string>() : std::string()))
      code = *c;
    else
      engine::Log::Warningf("Device profile: review.errorCode {} is not a review error code; using ErrorUnknown",
                            v.dump());
  }
  if (outcome == "none") {
    a.silent = true;
  } else if (outcome == "requestError") {
    // An error outcome touches one step only. With "launchError" and "NoNetwork", the request
    // succeeds and the launch fails with NoNetwork.
    if (!forLaunch) a.error = code;
  } else if (outcome == "launchError") {
    if (forLaunch) a.error = code;
  } else if (outcome != "success") {
    // An unknown outcome is only warned about; the answer stays a success with the profile's
    // latency.
    engine::Log::Warningf("Device profile: review.outcome \"{}\" is not success, requestError, launchError or none",
                          outcome);
  }
  return a;
}
}  // namespace

ReviewAnswer ReviewAnswer::Success(double latencySeconds) { return {ReviewErrorCode::NoError, latencySeconds, false}; }
ReviewAnswer ReviewAnswer::Failure(ReviewErrorCode error, double latencySeconds) {
  return {error, latencySeconds, false};
}
ReviewAnswer ReviewAnswer::Held() { return {ReviewErrorCode::NoError, 0, true}; }

void ReviewScript::SetRequestAnswer(ReviewAnswer answer) { S().request.Set(answer); }
void ReviewScript::SetLaunchAnswer(ReviewAnswer answer) { S().launch.Set(answer); }
ReviewAnswer ReviewScript::RequestAnswer() {
  return S().request.Next([] { return FromProfile(false); });
}
ReviewAnswer ReviewScript::LaunchAnswer() {
  return S().launch.Next([] { return FromProfile(true); });
}

int ReviewScript::CompletePending(ReviewErrorCode error) {
  // The lists are emptied before any step completes, so a step held from then on waits for the
  // next call.
  auto requests = std::move(S().heldRequests);
  auto launches = std::move(S().heldLaunches);
  S().heldRequests.clear();
  S().heldLaunches.clear();
  bool ok = error == ReviewErrorCode::NoError;
  // Each request gets a serial of its own on success; on failure it gets the default 0, which a
  // launch refuses.
  for (auto& op : requests) op->Complete(error, ok ? PlayReviewInfo{NextSerial()} : PlayReviewInfo{});
  for (auto& op : launches) {
    // A held launch skips the finish step in ReviewManager, so its card has to be counted and
    // shown here.
    if (ok) NoteCard();
    op->Complete(error);
  }
  return static_cast<int>(requests.size() + launches.size());
}

int ReviewScript::RequestCalls() { return S().requests; }
int ReviewScript::LaunchCalls() { return S().launches; }
int ReviewScript::CardsShown() { return S().cards; }

void ReviewScript::Hold(std::shared_ptr<ReviewOperation<PlayReviewInfo>> op) {
  S().heldRequests.push_back(std::move(op));
}
void ReviewScript::Hold(std::shared_ptr<ReviewOperation<VoidResult>> op) { S().heldLaunches.push_back(std::move(op)); }
void ReviewScript::NoteRequest() { ++S().requests; }
void ReviewScript::NoteLaunch() { ++S().launches; }

void ReviewScript::NoteCard() {
  ++S().cards;
  PlayerFace::Current().ShowReviewCard();
}

// Incremented before it is returned, so the first serial is 1 and 0 keeps meaning "not from a
// successful request".
int ReviewScript::NextSerial() { return ++S().serial; }

}  // namespace platform::review
