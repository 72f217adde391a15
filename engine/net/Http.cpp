/*
 * Runs each GET on its own thread and hands the result to the main thread. Get adds a Worker to a
 * shared list, and its thread calls Fetch, which blocks in libcurl until the transfer ends. The
 * mutex guards the list, while the atomic flags let threads signal without it: done marks a worker
 * ready to join, and aborting makes Progress stop running transfers.
 */
#include "engine/net/Http.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Statics.h"
#include "engine/net/CurlLibrary.h"

namespace engine {
namespace {

struct Worker {
  std::thread thread;
  std::atomic<bool> done{false};
};

struct State {
  std::mutex mutex;
  // A list keeps each Worker at a fixed address, which the running thread's reference to its own
  // entry needs.
  std::list<Worker> workers;
  std::atomic<bool> aborting{false};
  // No worker may outlive the process's statics.
  ~State() {
    aborting = true;
    for (Worker& w : workers)
      if (w.thread.joinable()) w.thread.join();
  }
};

State& Workers() {
  static State s;
  return s;
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  // A smaller count would make libcurl fail the transfer with a write error.
  return size * count;
}

int Progress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return Workers().aborting ? 1 : 0; }

HttpResult Fetch(const std::string& url, double timeoutSeconds) {
  HttpResult result;
  std::string why;
  const CurlLibrary* lib = CurlLibrary::Get(why);
  if (!lib) {
    result.error = true;
    result.errorText = "no HTTP library: " + why;
    return result;
  }
  CURL* curl = lib->easyInit();
  if (!curl) {
    result.error = true;
    result.errorText = "could not start a request";
    return result;
  }
  char errorBuffer[CURL_ERROR_SIZE] = {};
  lib->easySetopt(curl, CURLOPT_URL, url.c_str());
  lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
  lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easySetopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  lib->easySetopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  lib->easySetopt(curl, CURLOPT_WRITEDATA, &result.text);
  // libcurl calls Progress only when this option is 0; otherwise a running transfer would not
  // notice aborting.
  lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  if (timeoutSeconds > 0) {
    // A timeout of 0.0004 s becomes 0 ms in the cast, which CURLOPT_TIMEOUT_MS takes as no limit,
    // so the least is 1 ms.
    const long ms = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0));
    lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, ms);
    lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ms);
  }
  const CURLcode code = lib->easyPerform(curl);
  lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
  if (code != CURLE_OK) {
    result.error = true;
    result.errorText = errorBuffer[0] ? errorBuffer : lib->easyStrerror(code);
  } else if (result.status >= 400) {
    // The transfer itself worked, so a 404 keeps its body in text and gets "HTTP 404" here.
    result.error = true;
    result.errorText = "HTTP " + std::to_string(result.status);
  }
  lib->easyCleanup(curl);
  return result;
}

// Joins workers that are done; the caller holds the mutex.
void Reap(State& s) {
  for (auto it = s.workers.begin(); it != s.workers.end();) {
    if (it->done) {
      it->thread.join();
      it = s.workers.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

void Http::Get(const std::string& url, double timeoutSeconds, Callback callback) {
  static StaticReset reset{[] { Http::Shutdown(); }};
  State& s = Workers();
  std::lock_guard lock(s.mutex);
  Reap(s);
  Worker& w = s.workers.emplace_back();
  w.thread = std::thread([&w, url, timeoutSeconds, callback = std::move(callback)]() mutable {
    HttpResult result = Fetch(url, timeoutSeconds);
    if (!Workers().aborting) {
      MainThread::Post([url, callback = std::move(callback), result = std::move(result)] {
        if (result.error) Log::Warningf("GET {} failed: {}", url, result.errorText);
        if (callback) callback(result);
      });
    }
    // Set last, so that the join in Reap has almost nothing left to wait for.
    w.done = true;
  });
}

void Http::Shutdown() {
  State& s = Workers();
  std::lock_guard lock(s.mutex);
  s.aborting = true;
  // Neither Fetch nor the worker's lambda locks this mutex, so joining while holding it does not
  // block them.
  for (Worker& w : s.workers) w.thread.join();
  s.workers.clear();
  s.aborting = false;
}

int Http::InFlight() {
  State& s = Workers();
  std::lock_guard lock(s.mutex);
  int n = 0;
  for (const Worker& w : s.workers) n += w.done ? 0 : 1;
  return n;
}

}  // namespace engine
