#pragma once
// A multicast callback. Raise runs the handlers as they were when it began: one removed during the
// raise still runs in it, one added does not. An empty handler is skipped. Raise does not catch.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // Copies of an event start without handlers: handlers belong to the one they were added to.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  int Add(Handler h) { return AddEntry(std::move(h), {}); }
  // A handler on an object's method can be removed by naming the same object and method.
  template <class T>
  int Add(T* obj, void (T::*method)(Args...)) {
    return AddEntry([obj, method](Args... a) { (obj->*method)(a...); }, Identity(obj, method));
  }
  void Remove(int token) {
    Mutate([&](std::vector<Entry>& v) {
      for (auto it = v.begin(); it != v.end(); ++it)
        if (it->token == token) {
          v.erase(it);
          return;
        }
    });
  }
  template <class T>
  void Remove(T* obj, void (T::*method)(Args...)) {
    std::string id = Identity(obj, method);
    Mutate([&](std::vector<Entry>& v) {
      // Removes the last added, as multicast delegates do.
      for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (it->identity == id) {
          v.erase(std::next(it).base());
          return;
        }
    });
  }
  bool HasHandlers() const { return entries && !entries->empty(); }
  size_t HandlerCount() const { return entries ? entries->size() : 0; }
  void Clear() { entries.reset(); }

  void Raise(Args... args) const {
    auto snapshot = entries;
    if (!snapshot) return;
    for (auto& e : *snapshot)
      if (e.fn) e.fn(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Entry {
    int token;
    Handler fn;
    std::string identity;
  };

  template <class T, class M>
  static std::string Identity(T* obj, M method) {
    std::string id(sizeof(obj) + sizeof(method), '\0');
    std::memcpy(id.data(), &obj, sizeof(obj));
    std::memcpy(id.data() + sizeof(obj), &method, sizeof(method));
    return id;
  }

  int AddEntry(Handler h, std::string identity) {
    int token = ++nextToken;
    Mutate([&](std::vector<Entry>& v) { v.push_back(Entry{token, std::move(h), std::move(identity)}); });
    return token;
  }

  // Copy on write, so a raise in progress keeps its own list.
  template <class F>
  void Mutate(F&& f) {
    auto copy = entries ? std::make_shared<std::vector<Entry>>(*entries) : std::make_shared<std::vector<Entry>>();
    f(*copy);
    entries = std::move(copy);
  }

  std::shared_ptr<const std::vector<Entry>> entries;
  int nextToken = 0;
};

}  // namespace engine
