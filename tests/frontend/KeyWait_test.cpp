/*
 * Checks WaitForKey: a blank line, the dark gray prompt, one key read, and then the console colour
 * back at its default.
 */
#include <gtest/gtest.h>

#include "frontend/Program.h"
#include "support/FakeConsole.h"

namespace fjelmira {
namespace {

TEST(WaitForKey, EmptyLineThenDarkGrayPromptThenOneKey) {
    testing::FakeConsole console;
    Program::WaitForKey(console);
    EXPECT_EQ(console.Out(), "\n{DarkGray} Trykk en tast for å lukke ...\n");
    EXPECT_EQ(console.Transcript(), "\n Trykk en tast for å lukke ...\n[key]\n");
    EXPECT_EQ(console.CurrentColor(), platform::ConsoleColor::Default);
}

}  // namespace
}  // namespace fjelmira
