/*
 * Checks MonitorDevice::FileSafeName, which turns a device instance identifier into a name usable
 * as a file name. Backslashes, the characters Windows forbids in file names, '&' and control
 * characters split the identifier. Empty parts are dropped, the rest are joined with '_', and
 * letters outside ASCII are kept. The last test shows that the whole instance identifier, not the
 * hardware identifier, decides the name.
 */
#include "discovery/MonitorDevice.h"

#include <gtest/gtest.h>

namespace fjelmira {
namespace {

struct FileSafeCase {
    const char* InstanceId;
    const char* Expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const FileSafeCase& c, std::ostream* os) {
    *os << c.InstanceId;
}

class FileSafeNameTest : public ::testing::TestWithParam<FileSafeCase> {};

TEST_P(FileSafeNameTest, SplitsAtSeparatorsAndDropsEmptyParts) {
    MonitorDevice device;
    device.InstanceId = GetParam().InstanceId;
    EXPECT_EQ(device.FileSafeName(), GetParam().Expected);
}

// Here "1&&2&" splits into 1, empty, 2 and empty, and dropping the empties gives "1_2" with no
// doubled or trailing underscore. An identifier made only of separators gives an empty name.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileSafeNameTest,
    ::testing::Values(FileSafeCase{.InstanceId = R"(DISPLAY\ABC1234\5&1a2b3c4d&0&UID4352)",
                                   .Expected = "DISPLAY_ABC1234_5_1a2b3c4d_0_UID4352"},
                      FileSafeCase{.InstanceId = R"(DISPLAY\DEL\1&&2&)",
                                   .Expected = "DISPLAY_DEL_1_2"},
                      FileSafeCase{.InstanceId = R"(\/&:*?"<>|)", .Expected = ""},
                      FileSafeCase{.InstanceId = "A\tB\x01"
                                                 "C",
                                   .Expected = "A_B_C"},
                      FileSafeCase{.InstanceId = "Skjerm-Bjørn.1", .Expected = "Skjerm-Bjørn.1"}));

// The two identifiers differ only in the trailing UID0 and UID1. The names can stay apart only
// because the whole instance identifier goes into them, while the shared HardwareId plays no part.
TEST(MonitorDevice, TwoInstancesOfOneModelGetDifferentFileNames) {
    MonitorDevice first{.InstanceId = R"(DISPLAY\GSM5B08\1&8713bca&0&UID0)",
                        .HardwareId = "GSM5B08"};
    MonitorDevice second{.InstanceId = R"(DISPLAY\GSM5B08\1&8713bca&0&UID1)",
                         .HardwareId = "GSM5B08"};
    EXPECT_NE(first.FileSafeName(), second.FileSafeName());
}

}  // namespace
}  // namespace fjelmira
