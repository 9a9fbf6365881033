#include <gtest/gtest.h>

#include <string>

#include "engine/core/platform/message_box.h"

namespace {
std::string gCaption;
std::string gText;
void record(const char* caption, const char* text) {
    gCaption = caption;
    gText = text;
}
}  // namespace

TEST(MessageBox, HandlerReceivesTheBoxAndCanBeRemoved) {
    plat::MessageBoxHandler previous = plat::setMessageBoxHandler(record);
    plat::showMessageBox("Warning", "No sound");
    EXPECT_EQ(gCaption, "Warning");
    EXPECT_EQ(gText, "No sound");
    EXPECT_EQ(plat::setMessageBoxHandler(previous), &record);
    // Without a handler and without a display the box is only written out.
    gCaption.clear();
    plat::showMessageBox("Error", "written only");
    EXPECT_TRUE(gCaption.empty());
}
