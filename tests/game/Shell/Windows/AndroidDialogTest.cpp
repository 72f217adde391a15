/*
 * Drives the exit dialog through a scripted Android layer and checks the texts it holds, the
 * effect of either button, and the outcome when that layer is unavailable. With the scripted
 * answer set to none, a shown dialog stays open until the test presses a button through the
 * headless player face. The result is then read from the application's quit flag after a world
 * step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Scenes/GameBuild.h"
#include "Scripts/Shell/Windows/AndroidDialog.h"
#include "WindowsFixture.h"
#include "engine/core/Application.h"
#include "platform/DeviceProfile.h"
#include "platform/HeadlessPlayerFace.h"
#include "platform/android/AndroidScript.h"
#include "platform/android/AndroidSystem.h"

using namespace engine;
using platform::AndroidScript;

namespace {

class AndroidDialogTest : public WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    // The test answers the dialog itself.
    platform::DeviceProfile::Set(nlohmann::json::parse(R"({"android": {"dialogAnswer": "none"}})"));
  }
  static platform::HeadlessPlayerFace& Face() { return platform::PlayerFace::Headless(); }
};

TEST_F(AndroidDialogTest, TheDialogTakesItsTextsFromTheTextTableOnItsFirstFrame) {
  AndroidDialog* dialog = manager->androidDialog.get();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->mTitle, "Leaving already?");
  EXPECT_EQ(dialog->mMessage, "Do you want to close " + GameBuild::AppFacts().productName + "?");
  EXPECT_EQ(dialog->mYes, "Yes");
  EXPECT_EQ(dialog->mNo, "No");
}

TEST_F(AndroidDialogTest, YesQuitsTheGameAndNoOnlyClosesTheDialog) {
  struct Case {
    const char* name;
    int button;
    bool quits;
  };
  // The "no" case has to come first: the loop never clears the quit flag, so a request left by
  // "yes" would fail the later check that nothing happens before a press.
  const Case cases[] = {{"no", platform::AndroidSystem::ButtonNegative, false},
                        {"yes", platform::AndroidSystem::ButtonPositive, true}};
  size_t shown = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager->ShowAndroidDialog();
    // The scripted list keeps closed dialogs, so its size goes 1, then 2, and the newest entry is
    // at the back.
    ASSERT_EQ(AndroidScript::Dialogs().size(), ++shown);
    const auto& d = AndroidScript::Dialogs().back();
    EXPECT_EQ(d.title, "Leaving already?");
    EXPECT_EQ(d.message, "Do you want to close " + GameBuild::AppFacts().productName + "?");
    EXPECT_EQ(d.positive, "Yes");
    EXPECT_EQ(d.negative, "No");
    EXPECT_TRUE(d.cancelable);
    ASSERT_TRUE(Face().DialogOpen());
    world.Step(3);
    EXPECT_FALSE(Application::QuitRequested()) << "nothing happens before a button is pressed";
    ASSERT_TRUE(Face().PressDialogButton(c.button));
    world.Step();
    EXPECT_FALSE(Face().DialogOpen());
    EXPECT_EQ(Application::QuitRequested(), c.quits);
  }
}

TEST_F(AndroidDialogTest, WithoutTheAndroidLayerTheDialogIsLoggedAndNothingShows) {
  // Switched off after the fixture is set up, so only the showing of the dialog meets the
  // unavailable layer.
  AndroidScript::SetAvailable(false);
  manager->ShowAndroidDialog();
  EXPECT_TRUE(AndroidScript::Dialogs().empty());
  EXPECT_FALSE(Face().DialogOpen());
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "[AndroidDialog] The exit dialog could not be shown"));
  EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
