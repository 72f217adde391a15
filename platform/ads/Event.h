#pragma once
// A multicast event of the ads SDK. Handlers are added and removed by token; raising runs a copy
// of the list, so a handler may remove itself or add others while it runs.
#include <functional>
#include <utility>
#include <vector>

namespace platform::ads {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    int token = nextToken++;
    handlers.emplace_back(token, std::move(handler));
    return token;
  }
  int operator+=(Handler handler) { return Add(std::move(handler)); }
  void Remove(int token) {
    std::erase_if(handlers, [token](const auto& h) { return h.first == token; });
  }
  void Clear() { handlers.clear(); }
  bool Empty() const { return handlers.empty(); }
  int Count() const { return static_cast<int>(handlers.size()); }

  void Invoke(Args... args) const {
    auto copy = handlers;
    for (auto& [token, h] : copy)
      if (h) h(args...);
  }

 private:
  int nextToken = 1;
  std::vector<std::pair<int, Handler>> handlers;
};

}  // namespace platform::ads
