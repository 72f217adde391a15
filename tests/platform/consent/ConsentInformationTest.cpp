#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/ads/StandInTest.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/consent/ConsentScript.h"

using namespace platform::consent;

namespace {

class ConsentTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    folder = TempFolder();
    UseDataFolder(folder);
  }
  // A new process on the same phone.
  void Restart() {
    // Callbacks still queued by the old run are dropped before the statics go, so none of them can
    // run in the new one. The folder is then set again to the same path, which is how the new run
    // finds the stored consent.
    engine::MainThread::Clear();
    engine::Statics::ResetAll();
    UseDataFolder(folder);
  }
  // Takes only the object that belongs under the "consent" key. Text that is not valid JSON makes
  // parse throw, which fails the test.
  void Profile(const char* consent) {
    platform::DeviceProfile::Set(nlohmann::json{{"consent", nlohmann::json::parse(consent)}});
  }
  // Update, then the form if required; returns the errors each step reported ("" for none).
  std::pair<std::string, std::string> Gather(ConsentRequestParameters params = {}) {
    // "pending" marks a callback that never ran, as distinct from one that ran without an error.
    // When the update fails the form step is skipped, so Gather returns {"Network down",
    // "pending"} for the update error case. The callbacks hold these locals by reference, so use a
    // profile that lets both steps finish without a player; a form left open could answer after
    // they are gone.
    std::string update = "pending", form = "pending";
    ConsentInformation::Update(params, [&](std::shared_ptr<FormError> e) { update = e ? e->Message : ""; });
    Settle();
    if (update.empty()) {
      ConsentForm::LoadAndShowConsentFormIfRequired([&](std::shared_ptr<FormError> e) { form = e ? e->Message : ""; });
      Settle();
    }
    return {update, form};
  }
  std::string folder;
};

TEST_F(ConsentTest, ConsentGivenOnTheFormIsKeptForTheNextRun) {
  Profile(R"({"region": "eea", "answer": "none"})");
  EXPECT_FALSE(ConsentInformation::CanRequestAds());
  bool updated = false;
  // The flag turns true only if the callback ran and carried no error, so a later true check
  // covers both.
  ConsentInformation::Update({}, [&](auto e) { updated = !e; });
  EXPECT_FALSE(updated) << "answered inside the call";
  Settle();
  ASSERT_TRUE(updated);
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
  EXPECT_FALSE(ConsentInformation::CanRequestAds());

  bool formDone = false;
  ConsentForm::LoadAndShowConsentFormIfRequired([&](auto e) { formDone = !e; });
  Settle();
  EXPECT_TRUE(Face().ConsentFormOpen());
  EXPECT_FALSE(formDone) << "the form finished before the player answered";
  Face().AnswerConsentForm(platform::FormAnswer::Accept);
  Settle();
  EXPECT_TRUE(formDone);
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
  EXPECT_TRUE(ConsentInformation::CanRequestAds());

  // The profile again gives no automatic answer, so an Obtained status in this run can come only
  // from the file. It is checked before any update has been made.
  Restart();
  Profile(R"({"region": "eea", "answer": "none"})");
  EXPECT_TRUE(ConsentInformation::CanRequestAds()) << "stored consent not read before the update";
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
  EXPECT_EQ(Gather(), (std::pair<std::string, std::string>{"", ""}));
  EXPECT_FALSE(Face().ConsentFormOpen()) << "asked again although consent was stored";

  // Reset has to clear the file as well as the memory. The restart after it proves that, since a
  // surviving file would bring the consent back.
  ConsentInformation::Reset();
  EXPECT_FALSE(ConsentInformation::CanRequestAds());
  EXPECT_FALSE(std::filesystem::exists(ConsentInformation::StorePath()));
  Restart();
  EXPECT_FALSE(ConsentInformation::CanRequestAds());
}

TEST_F(ConsentTest, OutcomesByRegionAnswerAndUpdate) {
  struct Case {
    const char* name;
    const char* profile;
    ConsentRequestParameters params;
    std::pair<std::string, std::string> errors;
    ConsentStatus status;
    bool canRequestAds;
  };
  ConsentRequestParameters debugEea;
  debugEea.consentDebugSettings.debugGeography = DebugGeography::EEA;
  ConsentRequestParameters underAge;
  underAge.tagForUnderAgeOfConsent = true;
  const Case cases[] = {
      {"accepted", R"({"region": "eea", "answer": "accept"})", {}, {"", ""}, ConsentStatus::Obtained, true},
      {"declined still allows limited ads",
       R"({"region": "eea", "answer": "decline"})",
       {},
       {"", ""},
       ConsentStatus::Obtained,
       true},
      {"dismissed", R"({"region": "eea", "answer": "dismiss"})", {}, {"", ""}, ConsentStatus::Required, false},
      {"outside the EEA", R"({"region": "other", "answer": "none"})", {}, {"", ""}, ConsentStatus::NotRequired, true},
      {"debug geography wins over the region",
       R"({"region": "other", "answer": "dismiss"})",
       debugEea,
       {"", ""},
       ConsentStatus::Required,
       false},
      {"under age of consent",
       R"({"region": "eea", "answer": "none"})",
       underAge,
       {"", ""},
       ConsentStatus::NotRequired,
       true},
      {"update error",
       R"({"update": {"answer": "error", "errorMessage": "Network down"}})",
       {},
       {"Network down", "pending"},
       ConsentStatus::Unknown,
       false},
      {"form error",
       R"({"region": "eea", "formError": "Form unavailable"})",
       {},
       {"", "Form unavailable"},
       ConsentStatus::Required,
       false},
  };
  // Restart keeps the data folder, so Reset must follow it to remove what the previous case
  // stored. Otherwise the Obtained status of "accepted" would still be there when "dismissed"
  // expects Required. The loop at the end of the body dismisses forms that are still open, so that
  // none carries over into the next case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    ConsentInformation::Reset();
    Profile(c.profile);
    EXPECT_EQ(Gather(c.params), c.errors);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), c.status);
    EXPECT_EQ(ConsentInformation::CanRequestAds(), c.canRequestAds);
    // The last recorded update is compared with the parameters passed in, which shows that they
    // reached the request and did not merely lead to the right outcome.
    EXPECT_EQ(ConsentScript::Updates().back().tagForUnderAgeOfConsent, c.params.tagForUnderAgeOfConsent);
    EXPECT_EQ(ConsentScript::Updates().back().debugGeography, c.params.consentDebugSettings.debugGeography);
    while (Face().AnswerConsentForm(platform::FormAnswer::Dismiss)) Settle();
  }
}

TEST_F(ConsentTest, FailedUpdateKeepsConsentOfAnEarlierRun) {
  Profile(R"({"region": "eea", "answer": "accept"})");
  Gather();
  ASSERT_TRUE(ConsentInformation::CanRequestAds());
  Restart();
  // The failure is due 3 seconds after the call: at 2.9 the callback has not run, and the further
  // 0.1 brings it. No message is set here, so the error carries the default text.
  UpdateAnswer failure;
  failure.kind = UpdateAnswer::Kind::Error;
  failure.latencySeconds = 3;
  ConsentScript::QueueUpdate(failure);
  std::string error = "pending";
  ConsentInformation::Update({}, [&](auto e) { error = e ? e->Message : ""; });
  Pass(2.9);
  EXPECT_EQ(error, "pending");
  Pass(0.1);
  EXPECT_EQ(error, "Error making request.");
  // The answer still comes from the earlier run's file, as the only update of this run failed.
  EXPECT_TRUE(ConsentInformation::CanRequestAds());
}

TEST_F(ConsentTest, UnreadableStoredConsentIsLoggedAndLeftInPlace) {
  // The object has no closing brace, so it cannot be parsed as JSON.
  const std::string garbage = "{\"consentStatus\": 12";
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the first read of the consent.
  std::ofstream(ConsentInformation::StorePath()) << garbage;
  engine::LogCapture logs;
  EXPECT_FALSE(ConsentInformation::CanRequestAds());
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "could not be read"));
  std::ifstream in(ConsentInformation::StorePath());
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, garbage);
}

TEST_F(ConsentTest, PrivacyOptionsFormOnlyWhereRequired) {
  Profile(R"({"region": "other"})");
  std::string error = "pending";
  Gather();
  ConsentForm::ShowPrivacyOptionsForm([&](auto e) { error = e ? e->Message : ""; });
  Settle();
  EXPECT_EQ(error, "Privacy options form is not required.");

  Restart();
  Profile(R"({"region": "eea", "answer": "decline"})");
  Gather();
  // Set back to "pending" so that the message of the first half, or a callback that never runs,
  // cannot pass for success.
  error = "pending";
  ConsentForm::ShowPrivacyOptionsForm([&](auto e) { error = e ? e->Message : ""; });
  Settle();
  EXPECT_EQ(error, "");
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
}

}  // namespace
