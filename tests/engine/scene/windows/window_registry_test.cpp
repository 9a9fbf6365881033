// A program that names nothing of the confirmation window but its type name:
// the registry still makes one, so no linker can leave it out.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_registry.h"

namespace {

TEST(WindowRegistryAlone, MakesTheConfirmationWindowByItsTypeName)
{
    EXPECT_EQ(windowTypeRegistry().count("G_WINDOW_CONFIRM"), 1u);
    std::unique_ptr<ZCWindow> window(createWindowByType("G_WINDOW_CONFIRM"));
    EXPECT_NE(window, nullptr);
}

}  // namespace
