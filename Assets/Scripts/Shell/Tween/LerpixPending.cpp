/*
 * Keeps the launched tables in a list and indexes them by the target's instance id. The index
 * stores list iterators, which stay valid while other entries come and go, so PushFront and Erase
 * must change both together.
 */
#include "Scripts/Shell/Tween/LerpixPending.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::Table;

namespace {
const engine::Value* TargetValue(const Table& t) { return LerpixPending::Entry(t, "target"); }
}  // namespace

const engine::Value* LerpixPending::Entry(const Table& t, std::string_view key) {
  for (const auto& [k, v] : t.Items())
    if (k == key) return &v;
  return nullptr;
}

GameObject* LerpixPending::ObjectOf(const engine::Value& v) {
  engine::Object* o = v.AsObject();
  if (auto* go = dynamic_cast<GameObject*>(o)) return go;
  if (auto* c = dynamic_cast<engine::Component*>(o)) return c->gameObject();
  return nullptr;
}

void LerpixPending::PushFront(Table table) {
  const engine::Value* v = TargetValue(table);
  const GameObject* go = v ? ObjectOf(*v) : nullptr;
  // The object is resolved before the table is moved from. Its id is stored because Erase must
  // still find the index entry once the object is gone.
  entries.push_front({std::move(table), go != nullptr, go ? go->GetInstanceID() : 0});
  // New entries go to the back here, so lookups walk the vector in reverse to meet the newest
  // first.
  if (go) byTarget[go->GetInstanceID()].push_back(entries.begin());
}

const Table* LerpixPending::NewestFor(const GameObject* target) const {
  if (!target) return nullptr;
  auto found = byTarget.find(target->GetInstanceID());
  if (found == byTarget.end()) return nullptr;
  // Instance ids are never reused, so the object named there is this one while it exists.
  for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) {
    const engine::Value* v = TargetValue((*it)->table);
    if (v && ObjectOf(*v) == target) return &(*it)->table;
  }
  return nullptr;
}

void LerpixPending::Remove(const std::string& id, const GameObject* target) {
  if (!target) return;
  auto found = byTarget.find(target->GetInstanceID());
  if (found == byTarget.end()) return;
  for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) {
    const engine::Value* v = Entry((*it)->table, "id");
    if (!v) continue;
    // An id not stored as a string is compared by its text form.
    const bool same = v->Is<std::string>() ? v->Get<std::string>() == id : v->AsString() == id;
    if (same) {
      Erase(*it);
      // Erase changes the vector being walked and may drop it altogether, so the loop can't
      // continue.
      return;
    }
  }
}

void LerpixPending::RemoveGone() {
  for (auto it = entries.begin(); it != entries.end();) {
    const engine::Value* v = TargetValue(it->table);
    // Taken first, since erasing invalidates the current iterator.
    auto next = std::next(it);
    if (!v || !ObjectOf(*v)) Erase(it);
    it = next;
  }
}

void LerpixPending::clear() {
  entries.clear();
  byTarget.clear();
}

void LerpixPending::Erase(List::iterator it) {
  // Entries added without a live object were never indexed and only leave the list.
  if (it->named) {
    auto found = byTarget.find(it->target);
    if (found != byTarget.end()) {
      std::erase(found->second, it);
      // Dropping empty vectors keeps the map from growing with the ids of past objects.
      if (found->second.empty()) byTarget.erase(found);
    }
  }
  entries.erase(it);
}
