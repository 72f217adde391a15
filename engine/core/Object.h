#pragma once
// Base of everything that lives in a scene, and the weak handle game code keeps to it.
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; ptr reads null once the object is gone.
struct Life {
  Object* ptr = nullptr;
};
// While an object tree is being copied, handles into the original tree are redirected to the copy.
std::shared_ptr<Life> RemapLife(const std::shared_ptr<Life>& life);
}  // namespace detail

class Object {
 public:
  Object();
  // A copy is a new object (fresh id); during Instantiate it takes the life block prepared for it.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return instanceId; }
  const std::shared_ptr<detail::Life>& Life() const { return life; }

 private:
  int instanceId;
  std::shared_ptr<detail::Life> life;
};

// Weak handle to a scene object: null once the object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : life(p ? static_cast<const Object*>(p)->Life() : nullptr), cached(p) {}
  Ref(const Ref& o) : life(detail::RemapLife(o.life)), cached(life == o.life ? o.cached : nullptr) {}
  Ref(Ref&& o) noexcept : life(std::move(o.life)), cached(o.cached) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : life(detail::RemapLife(o.RawLife())) {}
  Ref& operator=(const Ref& o) {
    if (this == &o) return *this;
    life = detail::RemapLife(o.life);
    cached = life == o.life ? o.cached : nullptr;
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    life = std::move(o.life);
    cached = o.cached;
    return *this;
  }
  Ref& operator=(T* p) {
    life = p ? static_cast<const Object*>(p)->Life() : nullptr;
    cached = p;
    return *this;
  }

  // The pointer is worked out once per handle: a life block names one object for good.
  T* get() const {
    if (!life || !life->ptr) return nullptr;
    if (!cached) {
      if constexpr (std::is_same_v<T, Object>) {
        cached = life->ptr;
      } else {
        cached = dynamic_cast<T*>(life->ptr);
      }
    }
    return cached;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  // Same target (both null counts as the same).
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(AsObject()) == static_cast<const void*>(o.AsObject());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  Object* AsObject() const { return life ? life->ptr : nullptr; }
  const std::shared_ptr<detail::Life>& RawLife() const { return life; }
  void Reset() {
    life.reset();
    cached = nullptr;
  }

 private:
  std::shared_ptr<detail::Life> life;
  mutable T* cached = nullptr;
};

template <class T>
Ref<T> MakeRef(T* p) {
  return Ref<T>(p);
}

}  // namespace engine
