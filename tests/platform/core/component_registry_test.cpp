#include "platform/core/component_registry.h"

#include <gtest/gtest.h>

#include "platform/core/behaviour.h"

namespace gs {
namespace {

struct First : Behaviour {};
struct Second : Behaviour {};

ComponentType typeNamed(const char* name, std::type_index type) {
    ComponentType t;
    t.name = name;
    t.type = type;
    return t;
}

// Two components registered under one name would make scene data ambiguous:
// the second is refused and kept as a problem for the engine to report.
TEST(ComponentRegistry, ASecondRegistrationOfANameIsAProblemAndTheFirstStays) {
    ComponentRegistry registry;
    EXPECT_TRUE(registry.add(typeNamed("Puck", typeid(First))));
    EXPECT_TRUE(registry.problems().empty());
    EXPECT_FALSE(registry.add(typeNamed("Puck", typeid(Second))));
    ASSERT_EQ(registry.problems().size(), 1u);
    EXPECT_EQ(registry.problems()[0], "the component type 'Puck' is registered twice");
    ASSERT_NE(registry.find("Puck"), nullptr);
    EXPECT_EQ(registry.find("Puck")->type, std::type_index(typeid(First)));
    const Second second;
    EXPECT_EQ(registry.typeOf(second), nullptr) << "the refused type is not known by its C++ type either";
}

TEST(ComponentRegistry, TheProgramsOwnTypesAreRegisteredOnce) {
    EXPECT_TRUE(componentTypes().problems().empty());
    EXPECT_NE(findComponentType("Camera"), nullptr);
}

}  // namespace
}  // namespace gs
