/*
 * Supplies the consent platform's answers and keeps what it was asked. NextUpdate and
 * TakeFormFailure prefer what a test has set and fall back to the device profile. Calls kept as
 * text and the parameters of updates go to separate records within one resettable state.
 */
#include "platform/consent/ConsentScript.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/DeviceProfile.h"
#include "platform/ScriptedAnswer.h"

namespace platform::consent {
namespace {
struct State {
  ScriptedAnswer<UpdateAnswer> updates;
  std::optional<std::string> formFailure;
  engine::RecentRecords<std::string> calls;
  engine::RecentRecords<UpdateRecord> records;
};
State& S() { return engine::ResettableState<State>(); }

// Starts from the defaults of UpdateAnswer and overwrites only what the profile gives, so an
// "answer" of "error" alone yields an error with code 2 and no delay.
UpdateAnswer UpdateFromProfile() {
  UpdateAnswer a;
  const auto& consent = DeviceProfile::Section("consent");
  auto it = consent.find("update");
  if (it == consent.end()) return a;
  if (!it->is_object()) {
    engine::Log::Warning("Device profile consent.update is not an object; the update succeeds");
    return a;
  }
  auto answer = it->value("answer", std::string("success"));
  if (answer == "error")
    a.kind = UpdateAnswer::Kind::Error;
  else if (answer == "none")
    a.kind = UpdateAnswer::Kind::NoAnswer;
  else if (answer != "success")
    engine::Log::Warningf(
        "Device profile consent.update.answer \"{}\" is not success, error or none; the update succeeds", answer);
  // Each field is checked on its own, so one of the wrong type keeps its default while the others
  // still count: an errorCode of 2.5 is not an integer and stays 2.
  if (auto l = it->find("latencySeconds"); l != it->end() && l->is_number()) a.latencySeconds = l->get<double>();
  if (auto c = it->find("errorCode"); c != it->end() && c->is_number_integer()) a.errorCode = c->get<int>();
  if (auto m = it->find("errorMessage"); m != it->end() && m->is_string()) a.errorMessage = m->get<std::string>();
  return a;
}
}  // namespace

void ConsentScript::QueueUpdate(UpdateAnswer answer) { S().updates.Queue(std::move(answer)); }
void ConsentScript::FailNextForm(std::string message) { S().formFailure = std::move(message); }
const engine::RecentRecords<std::string>& ConsentScript::Calls() { return S().calls; }
const engine::RecentRecords<UpdateRecord>& ConsentScript::Updates() { return S().records; }
void ConsentScript::Record(std::string call) { S().calls.push_back(std::move(call)); }

void ConsentScript::RecordUpdate(const ConsentRequestParameters& p) {
  S().records.push_back({p.tagForUnderAgeOfConsent, p.consentDebugSettings.debugGeography});
}

UpdateAnswer ConsentScript::NextUpdate() { return S().updates.Next(UpdateFromProfile); }

std::optional<std::string> ConsentScript::TakeFormFailure() {
  // Moving from an optional leaves it engaged with a moved-from string, so without the reset the
  // next form would fail as well.
  if (auto f = std::move(S().formFailure)) {
    S().formFailure.reset();
    return f;
  }
  // Unlike the failure above, which is used up once, the profile's formError fails each form for
  // as long as it is there.
  const auto& consent = DeviceProfile::Section("consent");
  if (auto it = consent.find("formError"); it != consent.end() && it->is_string()) return it->get<std::string>();
  return std::nullopt;
}

}  // namespace platform::consent
