/*
 * Checks PosixConsole when its standard streams are not a terminal. DescriptorToFile points
 * stdout, stderr or stdin at a file for one scope, and the console is made inside that scope. The
 * written files are read back only after the scope closes and the descriptors are restored.
 */
#include "platform/posix/PosixConsole.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace fjelmira::platform {
namespace {

namespace fs = std::filesystem;

// Points one standard descriptor at a file for the length of a scope, so the console under
// test sees redirected streams however the tests themselves were started.
class DescriptorToFile {
  public:
    DescriptorToFile(int descriptor, const std::string& path, int flags)
        : descriptor_(descriptor), saved_(dup(descriptor)) {
        // C stdio buffers are flushed first, so output written before the swap still reaches the
        // old target.
        std::fflush(nullptr);
        const int file = open(path.c_str(), flags, 0600);
        dup2(file, descriptor_);
        // After dup2 the standard descriptor refers to the file itself, so the descriptor from
        // open can be closed.
        close(file);
    }
    DescriptorToFile(const DescriptorToFile&) = delete;
    DescriptorToFile& operator=(const DescriptorToFile&) = delete;
    ~DescriptorToFile() {
        // The console's buffered output is flushed into the file before the original descriptor
        // returns.
        std::fflush(nullptr);
        dup2(saved_, descriptor_);
        close(saved_);
    }

  private:
    int descriptor_;
    int saved_;
};

class PosixConsoleRedirected : public ::testing::Test {
  protected:
    std::string Path(const char* name) const { return temp_ / name; }
    std::string Contents(const char* name) const {
        const auto bytes = ReadWholeFile(Path(name));
        return std::string(bytes.begin(), bytes.end());
    }

    testing::TempFolder temp_;
};

TEST_F(PosixConsoleRedirected, WritesPlainTextWithoutEscapeCodes) {
    {
        const DescriptorToFile out(STDOUT_FILENO, Path("ut.txt"), O_WRONLY | O_CREAT | O_TRUNC);
        const DescriptorToFile err(STDERR_FILENO, Path("feil.txt"), O_WRONLY | O_CREAT | O_TRUNC);
        // The console is made after both descriptors point at files.
        PosixConsole console;

        EXPECT_TRUE(console.IsOutputRedirected());
        console.Write(" Produsent      : ");
        console.SetForegroundColor(ConsoleColor::Cyan);
        console.WriteLine("Bjørn ─ æøå");
        // With output redirected, setting Cyan leaves the reported colour at Default.
        EXPECT_EQ(console.ForegroundColor(), ConsoleColor::Default);
        console.SetForegroundColor(ConsoleColor::Default);
        console.WriteErrorLine("Feil: ø");
    }

    // The output is exactly the text in UTF-8 with a newline: ø is C3 B8, ─ is E2 94 80, with no
    // escape sequences between the parts.
    EXPECT_EQ(Contents("ut.txt"),
              " Produsent      : Bj\xC3\xB8rn \xE2\x94\x80 \xC3\xA6\xC3\xB8\xC3\xA5\n");
    EXPECT_EQ(Contents("feil.txt"), "Feil: \xC3\xB8\n");
}

TEST_F(PosixConsoleRedirected, ReadKeyReturnsAtOnceWithoutATerminal) {
    WriteWholeTextFile(Path("inn.txt"), "x\n");
    // stdin reads from a file holding x and a newline.
    const DescriptorToFile in(STDIN_FILENO, Path("inn.txt"), O_RDONLY);
    PosixConsole console;

    console.ReadKey();  // a wait here would hang the test run

    // Nothing was taken from the redirected input either.
    EXPECT_EQ(lseek(STDIN_FILENO, 0, SEEK_CUR), 0);
}

}  // namespace
}  // namespace fjelmira::platform
