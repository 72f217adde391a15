/*
 * Checks that Json::FromJson and Json::ToJson turn records into text and back. A record describes
 * itself through a static Fields function that ties each JSON name to a member, and both
 * directions go by that list. The tests read texts with gaps and unknown names, reject bad ones
 * with the path of the failing value, send a filled record through text and back, and store
 * enumerations as numbers. Results are compared as whole records, so one wrong member is enough to
 * fail a test.
 */
#include "engine/device/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using engine::Json;
using engine::JsonFields;

namespace {

// Serves both as a nested record and as an array item. A member added here must also be listed in
// Fields, or it would be compared by operator== yet lost on the way through text.
struct Colour {
  std::string name;
  int r = 0, g = 0, b = 0;
  bool operator==(const Colour&) const = default;
  static void Fields(JsonFields<Colour>& f) {
    f.Field("name", &Colour::name).Field("r", &Colour::r).Field("g", &Colour::g).Field("b", &Colour::b);
  }
};

// The defaults mostly differ from zero and empty, so a reader that cleared a missing field would
// fail the comparison with a fresh Look.
struct Look {
  std::string name = "plain";
  int price = 10;
  int64_t id = -1;
  float scale = 1.0f;
  double weight = 0.5;
  // 0 to 255 is accepted; 256 and -1 are errors and do not wrap to 0 and 255.
  std::uint8_t shade = 7;
  bool locked = true;
  std::vector<std::string> tags{"default"};
  std::vector<int> steps;
  // Differs from Colour's own defaults, which shows where a missing nested field gets its value:
  // 255 from here, not 0 from Colour.
  Colour main{"white", 255, 255, 255};
  std::vector<Colour> colours;
  bool operator==(const Look&) const = default;
  static void Fields(JsonFields<Look>& f) {
    f.Field("name", &Look::name)
        .Field("price", &Look::price)
        .Field("id", &Look::id)
        .Field("scale", &Look::scale)
        .Field("weight", &Look::weight)
        .Field("shade", &Look::shade)
        .Field("locked", &Look::locked)
        .Field("tags", &Look::tags)
        .Field("steps", &Look::steps)
        .Field("main", &Look::main)
        .Field("colours", &Look::colours);
  }
};

TEST(JsonTest, ReadsListedFieldsKeepsDefaultsForMissingOnesAndIgnoresUnknownOnes) {
  auto result = Json::FromJson<Look>(R"({
    "name": "Sunset", "price": 3, "scale": 2, "shade": 255,
    "main": {"name": "pink", "r": 250, "alpha": 0.5},
    "colours": [{"name": "a", "r": 1}, {"g": 2}],
    "unknown": {"deep": [1, {"x": null}]}, "also": "ignored"
  })");
  // A failed read returns a default Look, so going on would only bury the real message under
  // failed comparisons.
  ASSERT_TRUE(result.ok) << result.error;
  const Look& look = result.value;
  EXPECT_EQ(look.name, "Sunset");
  EXPECT_EQ(look.price, 3);
  EXPECT_EQ(look.scale, 2.0f);  // an integer is a fine float
  EXPECT_EQ(look.shade, 255);
  // A nested record is read over the outer default: its missing fields keep {"white",255,255,255}.
  EXPECT_EQ(look.main, (Colour{"pink", 250, 255, 255}));
  // Array items start from the item type's own defaults.
  EXPECT_EQ(look.colours, (std::vector<Colour>{{"a", 1, 0, 0}, {"", 0, 2, 0}}));
  // Missing fields keep the record's defaults.
  const Look defaults;
  EXPECT_EQ(look.id, defaults.id);
  EXPECT_EQ(look.weight, defaults.weight);
  EXPECT_EQ(look.locked, defaults.locked);
  EXPECT_EQ(look.tags, defaults.tags);

  // No field is required: an empty object is valid input.
  EXPECT_EQ(Json::FromJson<Look>("{}").value, defaults);
}

// For a wrong value the error gives the path to it: field names joined by dots, with array
// positions counted from 0 in brackets, so colours[1].b is the b of the second item.
TEST(JsonTest, MalformedTextAndWrongTypesAreErrorsNamingTheField) {
  struct Case {
    const char* text;
    const char* error;  // a fragment the error must contain
  };
  // The int, int64 and byte range cases lie one step past a limit: 2147483647 is the largest int
  // and 9223372036854775807 the largest int64. 1e300 is a fine double but far above a float's
  // maximum of about 3.4e38.
  const Case cases[] = {
      {"", "malformed JSON"},
      {R"({"price": )", "malformed JSON"},
      {R"({"price": 3,})", "malformed JSON"},
      {R"({"name": "a"} trailing)", "malformed JSON"},
      {"[1, 2]", "expected an object, got an array"},
      {R"("text")", "expected an object, got a string"},
      {R"({"price": "10"})", "price: expected an integer, got a string"},
      {R"({"price": 1.5})", "price: expected an integer, got a fractional number"},
      {R"({"price": 2147483648})", "price: 2147483648 is out of range for an int"},
      {R"({"price": -2147483649})", "price: -2147483649 is out of range for an int"},
      {R"({"id": 9223372036854775808})", "id: 9223372036854775808 is out of range for an int64"},
      {R"({"shade": 256})", "shade: 256 is out of range for a byte"},
      {R"({"shade": -1})", "shade: -1 is out of range for a byte"},
      {R"({"shade": 2.5})", "shade: expected an integer, got a fractional number"},
      {R"({"scale": null})", "scale: expected a number, got null"},
      {R"({"scale": 1e300})", "is out of range for a float"},
      {R"({"weight": "0.5"})", "weight: expected a number, got a string"},
      {R"({"locked": 1})", "locked: expected a boolean, got an integer"},
      {R"({"name": ["x"]})", "name: expected a string, got an array"},
      {R"({"tags": "x"})", "tags: expected an array, got a string"},
      {R"({"tags": ["a", 2]})", "tags[1]: expected a string, got an integer"},
      {R"({"steps": [1, 2, true]})", "steps[2]: expected an integer, got a boolean"},
      {R"({"main": []})", "main: expected an object, got an array"},
      {R"({"main": {"g": "x"}})", "main.g: expected an integer, got a string"},
      {R"({"colours": [{"r": 1}, {"b": {}}]})", "colours[1].b: expected an integer, got an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto result = Json::FromJson<Look>(c.text);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    // This holds even when earlier parts were fine: in the last case the first colour reads well,
    // yet colours comes back empty.
    EXPECT_EQ(result.value, Look{});  // nothing half-read comes back
  }
}

// Each field gets a value other than its default, so one that was not written or not read would
// come back as the default and break the equality.
TEST(JsonTest, WrittenRecordReadsBackEqual) {
  Look look;
  look.name = "Ünïcode ✂ \"quoted\"";
  // The smallest int, written as a subtraction because 2147483648 itself does not fit an int.
  look.price = -2147483647 - 1;
  // This is 2^53 + 1; a detour through a double would give 9007199254740992.
  look.id = 9007199254740993;  // past what a double holds exactly
  // Neither this nor 1.0 / 3.0 is exact in a few decimals, so the text must carry enough digits to
  // restore the same bits: up to 9 for a float, 17 for a double.
  look.scale = 0.1f;
  look.weight = 1.0 / 3.0;
  look.shade = 200;
  look.locked = false;
  // The default holds one tag, so the empty list must be written out and must replace the default
  // when read.
  look.tags = {};
  look.steps = {3, 1, 2};
  look.main = {"black", 0, 0, 0};
  look.colours = {{"x", 1, 2, 3}};
  const std::string text = Json::ToJson(look);
  auto back = Json::FromJson<Look>(text);
  ASSERT_TRUE(back.ok) << back.error << "\n" << text;
  EXPECT_EQ(back.value, look) << text;

  // A list can also be the outermost value, with no record around it.
  auto list = Json::FromJson<std::vector<Colour>>(Json::ToJson(look.colours));
  ASSERT_TRUE(list.ok) << list.error;
  EXPECT_EQ(list.value, look.colours);
}

// The numbers have gaps, so a value cannot pass for a position: Dotted is third in the list but
// stored as 7.
enum class Kind : int32_t { Plain = 0, Striped = 2, Dotted = 7 };
struct Pattern {
  Kind kind = Kind::Plain;
  std::vector<Kind> layers;
  static void Fields(JsonFields<Pattern>& f) { f.Field("kind", &Pattern::kind).Field("layers", &Pattern::layers); }
};

TEST(JsonTest, EnumerationsAreStoredByTheirNumber) {
  auto read = Json::FromJson<Pattern>(R"({"kind": 7, "layers": [2, 0]})");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.value.kind, Kind::Dotted);
  EXPECT_EQ(read.value.layers, (std::vector<Kind>{Kind::Striped, Kind::Plain}));
  EXPECT_EQ(Json::ToJson(read.value), R"({"kind":7,"layers":[2,0]})");
  // The last case also holds a 1, which names no Kind, but the error is about the item after it:
  // the check is for the int range. 4294967296 is 2^32 and would turn into 0, Plain, if cut to 32
  // bits.
  const struct {
    const char* text;
    const char* error;
  } bad[] = {
      {R"({"kind": "Dotted"})", "kind: expected an integer, got a string"},
      {R"({"kind": 2.5})", "kind: expected an integer, got a fractional number"},
      {R"({"layers": [1, 4294967296]})", "layers[1]: 4294967296 is out of range for an int"},
  };
  for (const auto& c : bad) {
    auto r = Json::FromJson<Pattern>(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

}  // namespace
