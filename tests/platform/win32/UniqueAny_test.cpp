/*
 * Checks UniqueAny's ownership rules with a fake traits type whose closings are recorded in a
 * shared list, then checks the Win32 handle aliases against a real kernel object. The fixture
 * clears the list before each test, so the expected close order is exact for every test.
 */
#include "platform/win32/UniqueAny.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/Handles.h"

namespace fjelmira::platform {
namespace {

// A resource of plain numbers, where -1 is "nothing", whose closings are recorded.
std::vector<int>& Closed() {
    // A function-local static, so every FakeTraits::Close call lands in one list that the
    // fixture's SetUp empties.
    static std::vector<int> closed;
    return closed;
}

struct FakeTraits {
    using Value = int;
    static Value None() noexcept { return -1; }
    static bool IsOwned(Value value) noexcept { return value >= 0; }
    static void Close(Value value) noexcept { Closed().push_back(value); }
};

using UniqueFake = UniqueAny<FakeTraits>;

class UniqueAnyTest : public ::testing::Test {
  protected:
    void SetUp() override { Closed().clear(); }
};

TEST_F(UniqueAnyTest, ClosesWhatItOwnsOnceAtTheEndOfTheScope) {
    {
        const UniqueFake empty;
        // Only 7 gets recorded: the empty wrapper holds -1, which IsOwned rejects, so it closes
        // nothing.
        const UniqueFake owner(7);
        EXPECT_FALSE(empty);
        EXPECT_TRUE(owner);
        EXPECT_EQ(owner.Get(), 7);
    }
    EXPECT_EQ(Closed(), std::vector<int>{7});
}

TEST_F(UniqueAnyTest, MovingHandsOverOwnership) {
    {
        UniqueFake first(1);
        UniqueFake second(std::move(first));
        EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): the moved-from state is the point
        UniqueFake third(3);
        // Move-assignment closes third's own 3 before it takes 1, and the check below shows this;
        // second is left empty.
        third = std::move(second);
        EXPECT_EQ(Closed(), std::vector<int>{3});
        EXPECT_EQ(third.Get(), 1);
    }
    // At the end of the scope only third owns anything, so 1 follows 3 and the moved-from wrappers
    // add nothing.
    EXPECT_EQ(Closed(), (std::vector<int>{3, 1}));
}

TEST_F(UniqueAnyTest, ResetReleaseAndPut) {
    UniqueFake owner(1);
    owner.Reset(2);
    EXPECT_EQ(Closed(), std::vector<int>{1});

    EXPECT_EQ(owner.Release(), 2);
    EXPECT_FALSE(owner);

    owner.Reset(4);
    // Put closes the held 4 at once and hands out the slot for a new value, the out-parameter
    // pattern AddSubkey uses with RegCreateKeyExW.
    int* slot = owner.Put();
    EXPECT_EQ(Closed(), (std::vector<int>{1, 4}));
    *slot = 5;
    EXPECT_EQ(owner.Get(), 5);
    owner.Reset();
    EXPECT_EQ(Closed(), (std::vector<int>{1, 4, 5}));
}

TEST(UniqueHandle, BothFailureValuesOwnNothing) {
    EXPECT_FALSE(UniqueHandle(nullptr));
    // Win32 calls report failure with null or with INVALID_HANDLE_VALUE depending on the call, so
    // both must count as empty.
    EXPECT_FALSE(UniqueHandle(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(UniqueHkey());
}

TEST(UniqueHandle, ClosesTheKernelObject) {
    UniqueHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(event);
    const HANDLE raw = event.Get();
    event.Reset();

    DWORD flags = 0;
    // GetHandleInformation fails on a closed handle, so this shows that Reset really closed the
    // event.
    EXPECT_FALSE(GetHandleInformation(raw, &flags));
}

}  // namespace
}  // namespace fjelmira::platform
