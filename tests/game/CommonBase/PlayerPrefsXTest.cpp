/*
 * Checks how a list of strings is kept as one text preference and read back. Tests write through
 * PlayerPrefsX and look at the raw text in the store, or plant raw text there and read it through
 * PlayerPrefsX. Captured log lines are the second thing compared: a refusal or an unusable value
 * gives exactly one error, a good or missing value none. The store is shared static state, so it
 * is reset around each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommonBase/PlayerPrefsX.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/device/Preferences.h"

namespace {

using Strings = std::vector<std::string>;

// n counts copies, not units: 128 copies of kGrin are 256 UTF-16 units in 512 bytes.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

const std::string kGrin = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
const std::string kEAcute = "\xC3\xA9";        // U+00E9, one unit in two bytes

// The store in memory, fresh for every test.
class PlayerPrefsXTest : public ::testing::Test {
 protected:
  // The store is emptied here and again in TearDown, so a key left by one test can't turn up in
  // another; the missing-key test depends on that.
  void SetUp() override {
    engine::Log::SetTerminalEnabled(false);
    engine::Statics::ResetAll();
  }
  void TearDown() override { engine::Statics::ResetAll(); }
  // Tests clear this just before the call they check, so the counts cover that call alone.
  engine::LogCapture logs;
};

TEST_F(PlayerPrefsXTest, ListsAreStoredAsBase64LengthHeaderBarAndTheTextsJoined) {
  struct Case {
    const char* name;
    Strings value;
    std::string stored;
  };
  // The texts are cut apart by the lengths in the header, so bars inside them need no escaping;
  // the first bar ends the header, as Base64 has no bar of its own. Lengths count UTF-16 units:
  // kGrin (four bytes) and kEAcute + "x" (three bytes) are both two units and get the same header.
  const Case cases[] = {
      {"two texts", {"ab", "c"}, "AwIB|abc"},
      {"empty list", {}, "Aw==|"},
      {"empty texts", {"", "x", ""}, "AwABAA==|x"},
      {"bars inside texts", {"a|b", "|"}, "AwMB|a|b|"},
      {"outside the basic plane counts two units", {kGrin}, "AwI=|" + kGrin},
      {"two-byte character counts one unit", {kEAcute + "x"}, "AwI=|" + kEAcute + "x"},
      {"255 units", {Repeat("x", 255)}, "A/8=|" + Repeat("x", 255)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(PlayerPrefsX::SetStringArray("album_path", c.value));
    // The exact text is compared as well as the round trip, because a changed format that still
    // reads itself back would lose lists stored earlier.
    EXPECT_EQ(engine::Preferences::GetString("album_path"), c.stored);
    EXPECT_EQ(PlayerPrefsX::GetStringArray("album_path"), c.value);
  }
  EXPECT_EQ(logs.Entries().size(), 0u) << logs.Dump();
}

TEST_F(PlayerPrefsXTest, LongTextsRoundTripUpTo255UnitsWhateverTheirBytes) {
  // The first text is 127 * 2 + 1 = 255 units in 509 bytes, the second 255 units in 510 bytes. A
  // limit counted in bytes would refuse both.
  const Strings value{Repeat(kGrin, 127) + "a", Repeat(kEAcute, 255), "/sdcard/DCIM/Salon/photo_0001.png"};
  ASSERT_TRUE(PlayerPrefsX::SetStringArray("album_path", value));
  EXPECT_EQ(PlayerPrefsX::GetStringArray("album_path"), value);
}

TEST_F(PlayerPrefsXTest, ARefusedListLogsTheFirstOffenceAndKeepsTheOldValue) {
  const std::string nullMsg = "Can't save null entries in the string array when setting album_path";
  const std::string longMsg = "Strings cannot be longer than 255 characters when setting album_path";
  struct Case {
    const char* name;
    // Optional entries let a row hold an absent string, which a plain list of strings can't
    // express.
    std::vector<std::optional<std::string>> value;
    std::string message;
  };
  // Entries are judged in order and the first bad one picks the message, so the same two faults in
  // swapped order give different messages. 128 characters of two units make 256, one over the
  // limit.
  const Case cases[] = {
      {"256 units", {"ok", Repeat("x", 256)}, longMsg},
      {"128 characters outside the basic plane", {Repeat(kGrin, 128)}, longMsg},
      {"absent after a fine entry", {"ok", std::nullopt}, nullMsg},
      {"absent before a long one", {std::nullopt, Repeat("x", 300)}, nullMsg},
      {"long before an absent one", {Repeat("x", 300), std::nullopt}, longMsg},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each row, so the last check proves that this row's refusal left the old
    // value alone.
    ASSERT_TRUE(PlayerPrefsX::SetStringArray("album_path", Strings{"ab", "c"}));
    logs.Clear();
    EXPECT_FALSE(PlayerPrefsX::SetStringArray("album_path", c.value));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(logs.Count(c.message), 1) << logs.Dump();
    EXPECT_EQ(engine::Preferences::GetString("album_path"), "AwIB|abc");
  }
  // Nothing stored under a key that had no value.
  EXPECT_FALSE(PlayerPrefsX::SetStringArray("fresh", {std::optional<std::string>{}}));
  EXPECT_FALSE(engine::Preferences::HasKey("fresh"));
}

// The album appends by reading the list, adding a path and writing it back: a path that is not
// UTF-8 would be stored, read back as a damaged value, and the next append would write a list
// holding only its own entry.
TEST_F(PlayerPrefsXTest, AnEntryThatIsNotUtf8IsRefusedAndTheAlbumKeepsItsList) {
  const std::string message = "Strings must be UTF-8 text when setting album_path";
  // The second path holds a two-byte character, so text outside ASCII is shown to be accepted
  // while broken bytes are refused.
  const Strings album{"/gallery/Salon/photo_1.png", "/gallery/Salon/photo_" + kEAcute + ".png"};
  ASSERT_TRUE(PlayerPrefsX::SetStringArray("album_path", album));
  const std::string stored = engine::Preferences::GetString("album_path");
  struct Case {
    const char* name;
    std::string entry;
  };
  // The overlong, surrogate and past-the-end rows have well-formed lead and continuation bytes, so
  // a check of byte shapes alone would let them through.
  const Case cases[] = {
      {"stray continuation byte", "photo_\x9F.png"},
      {"character cut short", "photo_\xF0\x9F\x98"},
      {"overlong form", "\xC0\xAF"},
      {"surrogate written as UTF-8", "\xED\xA0\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80"},
      {"byte that never starts a character", "a\xFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row appends as the album does. The list read here still has both paths only if the
    // refusals before it wrote nothing.
    Strings list = PlayerPrefsX::GetStringArray("album_path");
    list.push_back(c.entry);
    logs.Clear();
    EXPECT_FALSE(PlayerPrefsX::SetStringArray("album_path", list));
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(logs.Count(message), 1) << logs.Dump();
    EXPECT_EQ(engine::Preferences::GetString("album_path"), stored);
    EXPECT_EQ(PlayerPrefsX::GetStringArray("album_path"), album);
  }
  // The next good photo joins the whole list.
  Strings list = PlayerPrefsX::GetStringArray("album_path");
  list.push_back("/gallery/Salon/photo_3.png");
  ASSERT_TRUE(PlayerPrefsX::SetStringArray("album_path", list));
  EXPECT_EQ(PlayerPrefsX::GetStringArray("album_path"), list);
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(PlayerPrefsXTest, UnusableStoredValuesReadAsAnEmptyListWithAnError) {
  const std::string corrupt = "Corrupt preference file for album_path";
  struct Case {
    const char* name;
    std::string stored;
    std::string message;
  };
  // The whole body must be UTF-8, even past the last text the header announces, and that is
  // checked before the element kind: the last row has both faults and reports corruption. A length
  // of 1 can't split kGrin, whose two units belong together.
  const Case cases[] = {
      {"no bar", "AwIBabc", corrupt},
      {"fewer than four characters before the bar", "Aw=|abc", corrupt},
      {"bar first", "|abc", corrupt},
      {"not Base64", "A@==|abc", corrupt},
      {"Base64 of the wrong length", "AwIBA|abc", corrupt},
      {"padding inside", "A=IB|abc", corrupt},
      {"another element kind", "AQI=|ab", "album_path is not a string array"},
      {"header announces more than the body holds", "AwIC|abc", corrupt},
      {"length ends inside a pair of units", "AwE=|" + kGrin, corrupt},
      {"stray continuation byte in a text", "AwE=|\x9F", corrupt},
      {"character cut short", "AwE=|\xF0\x9F\x98", corrupt},
      {"overlong form", "AwE=|\xC0\xAF", corrupt},
      {"surrogate written as UTF-8", "AwE=|\xED\xA0\x80", corrupt},
      {"past U+10FFFF", "AwI=|\xF4\x90\x80\x80", corrupt},
      {"not UTF-8 after the last text", "AwE=|a\xFF", corrupt},
      {"not UTF-8 and another element kind", "AQI=|a\xFF", corrupt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Planted straight into the store, since SetStringArray writes only well-formed values.
    engine::Preferences::SetString("album_path", c.stored);
    logs.Clear();
    EXPECT_TRUE(PlayerPrefsX::GetStringArray("album_path").empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(logs.Count(c.message), 1) << logs.Dump();
    // Reading never repairs or drops the stored value.
    EXPECT_EQ(engine::Preferences::GetString("album_path"), c.stored);
    // A caller about to add to the list can tell this from an empty one.
    EXPECT_EQ(PlayerPrefsX::ReadStringArray("album_path"), std::nullopt);
  }
}

TEST_F(PlayerPrefsXTest, MissingKeyIsEmptyWithoutALineAndTrailingTextIsIgnored) {
  EXPECT_TRUE(PlayerPrefsX::GetStringArray("album_path").empty());
  // A missing key gives a present but empty list, unlike an unusable value, which gives nullopt.
  EXPECT_EQ(PlayerPrefsX::ReadStringArray("album_path"), Strings{});
  EXPECT_EQ(logs.Entries().size(), 0u);
  // The header announces one unit, so "a" is read and "bc" is ignored without an error, because it
  // is still valid UTF-8.
  engine::Preferences::SetString("album_path", "AwE=|abc");
  EXPECT_EQ(PlayerPrefsX::GetStringArray("album_path"), Strings{"a"});
  EXPECT_EQ(logs.Entries().size(), 0u);
}

}  // namespace
