#include "engine/net/CurlLibrary.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A library that is not there, or one that is not libcurl, gives no functions and says why; the
// game's own requests (HttpTest) go through the library the first of them loads.
TEST(CurlLibraryTest, ALibraryThatCannotServeIsRefusedWithTheReason) {
  struct Case {
    const char* file;
    const char* why;
  };
  const Case cases[] = {
      {"libno-such-curl.so.9", "libno-such-curl.so.9"},
      {"libz.so.1", "libz.so.1: curl_global_init is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    EXPECT_EQ(CurlLibrary::Open(c.file, error), nullptr);
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  std::string error;
  const CurlLibrary* curl = CurlLibrary::Get(error);
  ASSERT_NE(curl, nullptr) << error;
  EXPECT_STREQ(curl->easyStrerror(CURLE_OK), "No error");
}

}  // namespace
}  // namespace engine
