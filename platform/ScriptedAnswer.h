#pragma once
// How a stand-in answers one kind of call: the answers a test queued, each once and in order;
// then the answer a test set, for every call from then on; then the device profile's.
#include <deque>
#include <optional>
#include <utility>

namespace platform {

template <class T>
class ScriptedAnswer {
 public:
  void Queue(T answer) { queued.push_back(std::move(answer)); }
  void Set(T answer) { standing = std::move(answer); }
  // Back to the profile's answer.
  void Clear() {
    queued.clear();
    standing.reset();
  }

  // The answer to the call being made now; `fromProfile()` is asked only when no test scripted one.
  template <class FromProfile>
  T Next(FromProfile&& fromProfile) {
    if (!queued.empty()) {
      T answer = std::move(queued.front());
      queued.pop_front();
      return answer;
    }
    if (standing) return *standing;
    return std::forward<FromProfile>(fromProfile)();
  }

 private:
  std::deque<T> queued;
  std::optional<T> standing;
};

}  // namespace platform
