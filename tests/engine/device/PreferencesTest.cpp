#include "engine/device/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/device/TempFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;
using enginetest::TempFolder;
using namespace std::string_literals;

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Statics::ResetAll();
    engine::Log::SetTerminalEnabled(false);
  }
  void TearDown() override {
    engine::Statics::ResetAll();
    engine::Log::SetTerminalEnabled(true);
  }
  TempFolder dir;
  std::string file = dir.File("prefs.json");
};

TEST_F(PreferencesTest, ValuesSurviveARestartTypedAndDeletable) {
  const std::string bytes = "bin\0\xff\xfe\x80 tail"s;  // NUL and bytes that are not UTF-8
  const std::string unicode = "שלום 世界 ✂";
  Preferences::Open(file);
  Preferences::SetInt("coins", 1250);
  Preferences::SetInt("negative", -2147483647 - 1);
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetString("name", unicode);
  Preferences::SetString("blob", bytes);
  Preferences::SetString("retyped", "text");
  Preferences::SetInt("retyped", 7);  // a later Set replaces the type
  Preferences::SetString("doomed", "x");
  ASSERT_TRUE(Preferences::Save());
  Preferences::DeleteKey("doomed");
  Preferences::Close();  // saves the deletion: it is dirty

  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("coins"), 1250);
  EXPECT_EQ(Preferences::GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), unicode);
  EXPECT_EQ(Preferences::GetString("blob"), bytes);
  EXPECT_EQ(Preferences::GetInt("retyped"), 7);
  EXPECT_FALSE(Preferences::HasKey("doomed"));
  EXPECT_EQ(Preferences::GetString("doomed", "gone"), "gone");
  // Reading as another type gives the default, whatever is stored.
  EXPECT_EQ(Preferences::GetFloat("coins", 2.5f), 2.5f);
  EXPECT_EQ(Preferences::GetString("coins", "d"), "d");
  EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
  EXPECT_EQ(Preferences::GetInt("name", -1), -1);
  EXPECT_EQ(Preferences::GetInt("missing"), 0);
  EXPECT_TRUE(Preferences::HasKey("volume"));
  EXPECT_FALSE(Preferences::IsDirty());

  // The same values set in another order give the same bytes.
  const std::string saved = TempFolder::Read(file);
  Preferences::DeleteAll();
  Preferences::SetString("retyped", "x");
  Preferences::SetInt("retyped", 7);
  Preferences::SetString("blob", bytes);
  Preferences::SetString("name", unicode);
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetInt("negative", -2147483647 - 1);
  Preferences::SetInt("coins", 1250);
  ASSERT_TRUE(Preferences::Save());
  EXPECT_EQ(TempFolder::Read(file), saved);

  Preferences::DeleteAll();
  ASSERT_TRUE(Preferences::SaveIfDirty());
  Preferences::Close();
  Preferences::Open(file);
  EXPECT_FALSE(Preferences::HasKey("coins"));
  EXPECT_FALSE(Preferences::HasKey("name"));

  // What was never saved is lost when the process dies (the statics reset stands for that).
  Preferences::SetInt("unsaved", 1);
  engine::Statics::ResetAll();
  Preferences::Open(file);
  EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(PreferencesTest, UnreadableFileIsSetAsideWithItsBytesAndTheStoreStartsEmpty) {
  const std::string good = R"({"version":1,"values":{"coins":{"t":"i","v":5},"name":{"t":"s","v":"Mia"}}})";
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty file", ""},
      {"not JSON", "\0\x01garbage{"s},
      {"cut short", good.substr(0, good.size() / 2)},
      {"not an object", "[1,2,3]"},
      {"another version", R"({"version":2,"values":{"coins":{"t":"i","v":5}}})"},
      {"values not an object", R"({"version":1,"values":[]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir.path);
    std::filesystem::create_directories(dir.path);
    TempFolder::Write(file, c.bytes);
    {
      LogCapture log;
      Preferences::Open(file);
      EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs.json.corrupt-1")) << log.Dump();
    }
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(TempFolder::Read(file + ".corrupt-1"), c.bytes);

    // The store works from empty, and a second bad file does not overwrite the first one set aside.
    Preferences::SetInt("coins", 9);
    Preferences::Close();
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("coins"), 9);
    Preferences::Close();
    TempFolder::Write(file, "junk");
    LogCapture log;
    Preferences::Open(file);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs.json.corrupt-2")) << log.Dump();
    EXPECT_EQ(TempFolder::Read(file + ".corrupt-1"), c.bytes);
    EXPECT_EQ(TempFolder::Read(file + ".corrupt-2"), "junk");
    Preferences::Close();
  }
}

// One bad value in a sound file used to cost every key, and the game then took itself for a first
// open: now only that entry goes, each one dropped is named, and the file's bytes are kept aside.
TEST_F(PreferencesTest, ASoundFileKeepsEveryEntryThatReadsAndNamesEachOneDropped) {
  struct Case {
    const char* what;
    std::string bad;  // entries between two good ones
    std::vector<std::string> dropped;
  };
  const Case cases[] = {
      {"int that is text", R"("D0_Retention":{"t":"i","v":"x"})", {"D0_Retention"}},
      {"int out of range", R"("D0_Retention":{"t":"i","v":4294967296})", {"D0_Retention"}},
      {"unknown type", R"("D0_Retention":{"t":"q","v":5})", {"D0_Retention"}},
      {"bad Base64", R"("D0_Retention":{"t":"b","v":"%%%"})", {"D0_Retention"}},
      {"not an entry", R"("D0_Retention":7)", {"D0_Retention"}},
      {"no value", R"("D0_Retention":{"t":"s"})", {"D0_Retention"}},
      {"two bad entries", R"("D0_Retention":{"t":"f","v":true},"D1_Retention":null)", {"D0_Retention", "D1_Retention"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir.path);
    std::filesystem::create_directories(dir.path);
    const std::string bytes = R"({"version":1,"values":{"FirstOpen":{"t":"i","v":1},)" + c.bad +
                              R"(,"first_open_date":{"t":"s","v":"2025-03-10"}}})";
    TempFolder::Write(file, bytes);
    {
      LogCapture log;
      Preferences::Open(file);
      EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(c.dropped.size()) + 1) << log.Dump();
      for (const auto& key : c.dropped) EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"" + key + "\"")) << log.Dump();
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs.json.corrupt-1")) << log.Dump();
    }
    EXPECT_EQ(Preferences::GetInt("FirstOpen"), 1);
    EXPECT_EQ(Preferences::GetString("first_open_date"), "2025-03-10");
    for (const auto& key : c.dropped) EXPECT_FALSE(Preferences::HasKey(key));
    EXPECT_EQ(TempFolder::Read(file + ".corrupt-1"), bytes);

    // The file was rewritten with what was kept: the next start reads it without a word.
    engine::Statics::ResetAll();
    LogCapture log;
    Preferences::Open(file);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();
    EXPECT_EQ(Preferences::GetInt("FirstOpen"), 1);
    EXPECT_EQ(Preferences::GetString("first_open_date"), "2025-03-10");
    EXPECT_FALSE(std::filesystem::exists(file + ".corrupt-2"));
    Preferences::Close();
  }
}

// The value written at step n: hundreds of KB, so the write itself takes a while.
std::string BlobFor(int n) { return std::string(size_t(n % 3 + 1) * 200000, char('a' + n % 26)) + std::to_string(n); }

TEST_F(PreferencesTest, WriterKilledInTheMiddleOfSavingLeavesAFileThatLoads) {
  int last = 0;
  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      Preferences::Open(file);
      for (int n = Preferences::GetInt("n") + 1;; ++n) {
        Preferences::SetInt("n", n);
        Preferences::SetString("blob", BlobFor(n));
        Preferences::SetFloat("half", float(n) / 2);
        if (!Preferences::Save()) _exit(3);
        char done = 1;
        if (write(pipeFds[1], &done, 1) != 1) _exit(4);
      }
    }
    close(pipeFds[1]);
    // Time one save, then kill at a moment that moves across the next save from round to round.
    char c;
    ASSERT_EQ(read(pipeFds[0], &c, 1), 1) << "the writer stopped on its own";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(read(pipeFds[0], &c, 1), 1) << "the writer stopped on its own";
    const auto cycle = std::chrono::steady_clock::now() - start;
    std::this_thread::sleep_for(cycle * (round % kRounds) / kRounds);
    kill(child, SIGKILL);
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    LogCapture log;
    Preferences::Open(file);
    ASSERT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();
    const int n = Preferences::GetInt("n", -1);
    EXPECT_GT(n, last);
    EXPECT_EQ(Preferences::GetString("blob"), BlobFor(n));
    EXPECT_EQ(Preferences::GetFloat("half"), float(n) / 2);
    Preferences::Close();
    last = n;
  }
}

}  // namespace
