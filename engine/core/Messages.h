/*
 * Turns member function pointers into callables that take a Component and a Value, and keeps them
 * in one name-sorted table per class. A class's table starts as a copy of its base's table, then
 * its own DeclareMessages adds entries or replaces inherited ones, so a lookup never has to walk
 * up the class chain. The table is built on first use and is const from then on. The macros add
 * the static builder and the virtual Messages() that reaches it through a Component pointer.
 */
#pragma once
// Methods a behaviour lets others call by name (SendMessage, Invoke, tween callbacks, animation
// events, the native-ad plugin's answers). A class lists them in
//   static void DeclareMessages(engine::MessageMap<MyClass>& m) { m.Add("Hide", &MyClass::Hide); }
// and the ENGINE_COMPONENT macro folds the base class's list in.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class Component;

namespace detail {
struct MessageEntry {
  std::string name;
  std::function<void(Component*, const Value&)> call;
};
// Sorted by name for lookups without allocation.
struct MessageTable {
  std::vector<MessageEntry> entries;
  // Returns null when the name is not listed. With entries Hide and Show, a search for Open lands
  // on Show, the first name not below it, and the equality test then rejects it. The pointer goes
  // into the vector, so a later Put may invalidate it.
  const MessageEntry* Find(std::string_view name) const {
    auto it = std::lower_bound(entries.begin(), entries.end(), name,
                               [](const MessageEntry& e, std::string_view n) { return std::string_view(e.name) < n; });
    return it != entries.end() && it->name == name ? &*it : nullptr;
  }
  // Inserts at the sorted position that Find relies on. Names are unique: a second Add with the
  // same name replaces the first, even if its parameter type differs, so a method cannot be
  // overloaded by name.
  void Put(MessageEntry e) {
    auto it = std::lower_bound(entries.begin(), entries.end(), e.name,
                               [](const MessageEntry& x, const std::string& n) { return x.name < n; });
    if (it != entries.end() && it->name == e.name)
      *it = std::move(e);  // a subclass's method replaces its base's
    else
      entries.insert(it, std::move(e));
  }
};
}  // namespace detail

template <class T>
class MessageMap {
 public:
  explicit MessageMap(detail::MessageTable& t) : table(t) {}
  void Add(std::string name, void (T::*fn)()) {
    Put(std::move(name), [fn](T* self, const Value&) { (self->*fn)(); });
  }
  void Add(std::string name, void (T::*fn)(const Value&)) {
    Put(std::move(name), [fn](T* self, const Value& v) { (self->*fn)(v); });
  }
  void Add(std::string name, void (T::*fn)(Value)) {
    Put(std::move(name), [fn](T* self, const Value& v) { (self->*fn)(v); });
  }
  void Add(std::string name, void (T::*fn)(int)) {
    Put(std::move(name), [fn](T* self, const Value& v) { (self->*fn)(v.AsInt()); });
  }
  void Add(std::string name, void (T::*fn)(float)) {
    Put(std::move(name), [fn](T* self, const Value& v) { (self->*fn)(v.AsFloat()); });
  }
  void Add(std::string name, void (T::*fn)(bool)) {
    Put(std::move(name), [fn](T* self, const Value& v) { (self->*fn)(v.AsBool()); });
  }
  void Add(std::string name, void (T::*fn)(std::string)) {
    Put(std::move(name), [fn](T* self, const Value& v) { (self->*fn)(v.AsString()); });
  }
  void Add(std::string name, void (T::*fn)(const std::string&)) {
    Put(std::move(name), [fn](T* self, const Value& v) { (self->*fn)(v.AsString()); });
  }

 private:
  template <class F>
  void Put(std::string name, F f) {
    // The cast is unchecked, so an entry must be called on a component that really is a T. That
    // holds for a table taken from the component's own Messages(), whose entries come from its
    // class and its bases.
    table.Put(detail::MessageEntry{std::move(name), [f](Component* c, const Value& v) { f(static_cast<T*>(c), v); }});
  }
  detail::MessageTable& table;
};

namespace detail {
// False for a class that merely inherits DeclareMessages: the inherited function takes a
// MessageMap of the base, which a MessageMap<T> does not convert to. The base's entries arrive
// through the copied table instead.
template <class T>
concept DeclaresOwnMessages = requires(MessageMap<T>& m) {
  T::DeclareMessages(m);
};

template <class T, class Base>
const MessageTable& BuildMessageTable() {
  static const MessageTable table = [] {
    MessageTable t;
    // Copied before T's own methods are added, so that T's entries win. A base without
    // StaticMessageTable leaves the table empty at this point.
    if constexpr (requires { Base::StaticMessageTable(); }) t = Base::StaticMessageTable();
    if constexpr (DeclaresOwnMessages<T>) {
      MessageMap<T> m(t);
      T::DeclareMessages(m);
    }
    return t;
  }();
  return table;
}
}  // namespace detail

}  // namespace engine

// Declares a component class that is never attached itself, only its subclasses: its type name
// and its by-name methods.
#define ENGINE_ABSTRACT_COMPONENT(Type, BaseType)                                                  \
 public:                                                                                           \
  using Super [[maybe_unused]] = BaseType;                                                         \
  const char* TypeName() const override { return #Type; }                                          \
  static const ::engine::detail::MessageTable& StaticMessageTable() {                              \
    return ::engine::detail::BuildMessageTable<Type, BaseType>();                                  \
  }                                                                                                \
  const ::engine::detail::MessageTable& Messages() const override { return StaticMessageTable(); } \
                                                                                                   \
 private:

// Declares a component class: its type name, its by-name methods, and copying for Instantiate.
#define ENGINE_COMPONENT(Type, BaseType)                                                                         \
  ENGINE_ABSTRACT_COMPONENT(Type, BaseType)                                                                      \
 public:                                                                                                         \
  std::unique_ptr<::engine::Component> CloneComponent() const override { return std::make_unique<Type>(*this); } \
                                                                                                                 \
 private:
