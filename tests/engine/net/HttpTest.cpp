/*
 * Sends real requests through Http::Get to a small server on the loopback interface and checks
 * what the callback receives on success, an error status, a refused connection, a time-out and a
 * shutdown. The server answers on its own threads, while callbacks wait in the MainThread queue
 * until the test drains it. That queue and Http are shared by the process, so the fixture cleans
 * up both around each test.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainThread::Clear();
    server.Get("/hello",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("hello, salon", "text/plain"); });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Sleeps past the client's time-out, but lets the test end without waiting it out.
      const auto until = Clock::now() + std::chrono::seconds(5);
      while (!released && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.set_content("late", "text/plain");
    });
    // The system picks a free port, and binding before the thread starts means port is set by the
    // time Url needs it.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    // This comes first so that a /slow handler leaves its loop; otherwise stopping the server and
    // joining its thread could wait for it for up to five seconds.
    released = true;
    Http::Shutdown();
    server.stop();
    thread.join();
    MainThread::Clear();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Runs the main-thread queue until the request answers or a real-time deadline passes.
  std::optional<HttpResult> Fetch(const std::string& url, double timeout, std::chrono::seconds deadline) {
    std::optional<HttpResult> got;
    Http::Get(url, timeout, [&](const HttpResult& r) { got = r; });
    const auto end = Clock::now() + deadline;
    while (!got && Clock::now() < end) {
      // The callback runs in here, on the test's own thread, so got needs no lock.
      MainThread::Drain();
      if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return got;
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  // Set by the test thread and read by a handler on a server thread, hence atomic.
  std::atomic<bool> released{false};
};

TEST_F(HttpTest, OkAnswerCarriesTheBody) {
  const auto r = Fetch(Url("/hello"), 5.0, std::chrono::seconds(5));
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->error);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->text, "hello, salon");
  EXPECT_EQ(r->errorText, "");
}

// No route matches /missing, so the server itself answers 404. Status is set because an answer did
// arrive; a refused connection or a time-out leaves it at 0.
TEST_F(HttpTest, StatusFrom400IsAnErrorWithTheStatusSet) {
  LogCapture log;
  const auto r = Fetch(Url("/missing"), 5.0, std::chrono::seconds(5));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->error);
  EXPECT_EQ(r->status, 404);
  EXPECT_EQ(r->errorText, "HTTP 404");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "/missing"));
}

TEST_F(HttpTest, RefusedConnectionIsAnError) {
  // A port that was just free: bound without listening, then released.
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zeroed, so the port asked for is 0 and bind picks a free one, which getsockname then writes
  // back into addr.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
  const int freePort = ntohs(addr.sin_port);
  ::close(sock);
  const auto r = Fetch("http://127.0.0.1:" + std::to_string(freePort) + "/", 5.0, std::chrono::seconds(5));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->error);
  EXPECT_EQ(r->status, 0);
  EXPECT_FALSE(r->errorText.empty());
}

TEST_F(HttpTest, SlowServerTimesOut) {
  const auto start = Clock::now();
  // The client gives up after 0.1 s, while the handler holds its answer for up to 5 s and Fetch
  // waits for 4 s. Ending in under 3 s shows that the client's own limit was the one that acted.
  const auto r = Fetch(Url("/slow"), 0.1, std::chrono::seconds(4));
  ASSERT_TRUE(r) << "no answer before the deadline";
  EXPECT_TRUE(r->error);
  EXPECT_EQ(r->status, 0);
  EXPECT_NE(r->errorText.find("timed out"), std::string::npos) << r->errorText;
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
}

TEST_F(HttpTest, ShutdownAbortsWhatIsInFlightAndPostsNothing) {
  bool called = false;
  Http::Get(Url("/slow"), 0.0, [&](const HttpResult&) { called = true; });
  EXPECT_EQ(Http::InFlight(), 1);
  Http::Shutdown();
  EXPECT_EQ(Http::InFlight(), 0);
  // A callback already in the queue would run now, so called staying false shows that none was
  // posted.
  MainThread::Drain();
  EXPECT_FALSE(called);
  // And requests work again after it.
  const auto r = Fetch(Url("/hello"), 5.0, std::chrono::seconds(5));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text, "hello, salon");
}

}  // namespace
}  // namespace engine
