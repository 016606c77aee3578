// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "platform/Files.h"
#include "support/FsPath.h"

namespace fjelmira::testing {

class TempFolder {
  public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "fjelmira-";
        if (test != nullptr) {
            name += std::string(test->test_suite_name()) + "-" + test->name();
        }
        for (char& c : name) {
            const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9') || c == '-';
            if (!keep) {
                c = '_';
            }
        }
        // Builds of several configurations may run the same test at the same time.
        name += "-" + std::to_string(std::random_device{}());
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path() const { return FromFsPath(path_); }
    std::string operator/(std::string_view name) const { return platform::JoinPath(Path(), name); }

    // Writes a file in the folder and returns its path.
    std::string File(std::string_view name, std::span<const std::uint8_t> bytes) const {
        const std::string file = *this / name;
        platform::WriteWholeFile(file, bytes);
        return file;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace fjelmira::testing
