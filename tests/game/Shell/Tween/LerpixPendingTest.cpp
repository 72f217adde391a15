#include "Scripts/Shell/Tween/LerpixPending.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/TestWorld.h"

using engine::GameObject;
using engine::Table;
using engine::Value;

namespace {

Table For(GameObject* go, const std::string& id) {
  Table t;
  t.Set("id", id);
  t.Set("target", Value(static_cast<engine::Object*>(go)));
  return t;
}

std::string IdOf(const Table* t) { return t ? t->Get("id").AsString() : "none"; }

// Several objects with several tables each: each object finds its newest, removal by id takes
// only that object's table, and the tables of an object that is gone are swept out.
TEST(LerpixPendingTest, EachObjectFindsAndLosesOnlyItsOwnTables) {
  engine::TestWorld world;
  GameObject *a = nullptr, *b = nullptr;
  world.StartWithScene("Main", [&] {
    a = GameObject::Create("A");
    b = GameObject::Create("B");
  });
  LerpixPending pending;
  pending.PushFront(For(a, "a1"));
  pending.PushFront(For(b, "b1"));
  pending.PushFront(For(a, "a2"));
  pending.PushFront(For(b, "shared"));
  pending.PushFront(For(a, "shared"));
  EXPECT_EQ(IdOf(pending.NewestFor(a)), "shared");
  EXPECT_EQ(IdOf(pending.NewestFor(b)), "shared");

  pending.Remove("shared", a);
  EXPECT_EQ(IdOf(pending.NewestFor(a)), "a2");
  EXPECT_EQ(IdOf(pending.NewestFor(b)), "shared") << "b keeps its table of the same id";
  pending.Remove("a1", b);
  EXPECT_EQ(pending.size(), 4u) << "an id of another object removes nothing";

  // Newest first, as launched.
  std::vector<std::string> order;
  for (const Table& t : pending) order.push_back(t.Get("id").AsString());
  EXPECT_EQ(order, (std::vector<std::string>{"shared", "a2", "b1", "a1"}));

  engine::Destroy(b);
  world.Step();
  pending.RemoveGone();
  EXPECT_EQ(pending.size(), 2u);
  EXPECT_EQ(IdOf(pending.NewestFor(a)), "a2");
}

}  // namespace
