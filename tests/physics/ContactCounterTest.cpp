#include <gtest/gtest.h>

#include "TestEngine.h"
#include "core/GameObject.h"
#include "physics/ContactCounter.h"

namespace {

// An object touching with three colliders begins once and ends once; an exit of an object no
// longer counted is not a last one.
TEST(ContactCounter, CountsAnObjectOnceHoweverManyOfItsCollidersTouch) {
  TestEngine t;
  ASSERT_TRUE(t.Load(R"({"objects": [{"name": "Hero"}, {"name": "Other"}]})"));
  GameObject& hero = *GameObject::Find("/Hero");
  GameObject& other = *GameObject::Find("/Other");
  ContactCounter counter;

  EXPECT_TRUE(counter.Enter(hero));
  EXPECT_FALSE(counter.Enter(hero));
  EXPECT_FALSE(counter.Enter(hero));
  EXPECT_TRUE(counter.Enter(other));
  EXPECT_EQ(counter.Count(hero), 3);
  EXPECT_FALSE(counter.Exit(hero));
  EXPECT_FALSE(counter.Exit(hero));
  EXPECT_TRUE(counter.Exit(hero));
  EXPECT_EQ(counter.Count(hero), 0);
  EXPECT_FALSE(counter.Exit(hero)) << "not counted any more";
  EXPECT_TRUE(counter.Enter(hero)) << "a new contact begins again";
  EXPECT_TRUE(counter.Exit(other));
}

}  // namespace
