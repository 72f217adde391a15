#pragma once
// A multicast event of the ads SDK: the engine's event under the names the SDK gives it, `+=` to
// add a handler and Invoke to raise.
#include <utility>

#include "engine/core/Event.h"

namespace platform::ads {

template <class... Args>
class Event : public engine::Event<Args...> {
 public:
  using Handler = typename engine::Event<Args...>::Handler;

  int operator+=(Handler handler) { return this->Add(std::move(handler)); }
  void Invoke(Args... args) const { this->Raise(args...); }
};

}  // namespace platform::ads
