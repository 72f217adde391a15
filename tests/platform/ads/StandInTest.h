#pragma once
// Fixture for the stand-in tests: a clean process per test, and helpers to let scripted time pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Statics.h"
#include "platform/DeviceProfile.h"
#include "platform/HeadlessPlayerFace.h"
#include "platform/ScriptClock.h"

class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetTerminalEnabled(false);
    engine::MainThread::Clear();
    engine::Statics::ResetAll();
  }
  void TearDown() override {
    engine::MainThread::Clear();
    engine::Statics::ResetAll();
  }
  // Runs the main-thread queue until nothing more is posted.
  static void Settle() {
    for (int i = 0; i < 20 && !engine::MainThread::Empty(); ++i) engine::MainThread::Drain();
  }
  static void Pass(double seconds) {
    platform::ScriptClock::Advance(seconds);
    Settle();
  }
  static platform::HeadlessPlayerFace& Face() { return platform::PlayerFace::Headless(); }
  // The application's data folder, as an app hands it to the engine at install ("": none).
  static void UseDataFolder(const std::string& folder) {
    engine::Application::SetAppInfo(engine::AppInfo{.dataFolder = folder});
  }
  // A fresh folder for this test under the build's test folder.
  static std::string TempFolder() {
    const char* base = std::getenv("SALON_TEST_TMP");
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
                                (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
  }
};
