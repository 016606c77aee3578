// An HTML report page cut into its lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fjelmira::testing {

// The page cut at CR LF; every line of a report ends with one, the last included.
inline std::vector<std::string> PageLines(const std::string& page) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = page.find("\r\n"); end != std::string::npos;
         end = page.find("\r\n", start)) {
        lines.push_back(page.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, page.size()) << "text after the last CR LF";
    return lines;
}

}  // namespace fjelmira::testing
