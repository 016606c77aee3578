/*
 * Checks Win32Console when its standard handles are files instead of a console. StdHandleToFile
 * swaps a standard handle for a file within a scope, the console is made inside that scope, and
 * the files are read back after the scope closes. Output must be UTF-8 with CR LF line ends and no
 * colour, and ReadKey must neither block nor consume input.
 */
#include "platform/win32/Win32Console.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Utf16.h"
#include "support/TempFolder.h"

namespace fjelmira::platform {
namespace {

namespace fs = std::filesystem;

// Points one of the process's standard handles at a file for the length of a scope, so the
// console under test sees redirected output however the tests themselves were started.
class StdHandleToFile {
  public:
    // Members are initialised in declaration order, so saved_ takes the current handle before
    // CreateFileW runs; OPEN_ALWAYS creates a missing file and opens an existing one, such as the
    // input the ReadKey test writes first.
    StdHandleToFile(DWORD which, const std::string& path)
        : which_(which),
          saved_(GetStdHandle(which)),
          file_(CreateFileW(Utf8ToWide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {
        SetStdHandle(which_, file_.Get());
    }
    StdHandleToFile(const StdHandleToFile&) = delete;
    StdHandleToFile& operator=(const StdHandleToFile&) = delete;
    // The body restores the saved handle before file_ is destroyed and closes the file, so the
    // process is never left with a closed handle as a standard handle.
    ~StdHandleToFile() { SetStdHandle(which_, saved_); }

    bool IsOpen() const { return static_cast<bool>(file_); }

  private:
    DWORD which_;
    HANDLE saved_;
    UniqueHandle file_;
};

class Win32ConsoleRedirected : public ::testing::Test {
  protected:
    std::string Path(const char* name) const { return temp_ / name; }
    std::string Contents(const char* name) const {
        const auto bytes = ReadWholeFile(Path(name));
        return std::string(bytes.begin(), bytes.end());
    }

    testing::TempFolder temp_;
};

TEST_F(Win32ConsoleRedirected, WritesTheUtf8BytesWithCrLfAndNoColour) {
    {
        const StdHandleToFile out(STD_OUTPUT_HANDLE, Path("ut.txt"));
        const StdHandleToFile err(STD_ERROR_HANDLE, Path("feil.txt"));
        ASSERT_TRUE(out.IsOpen());
        ASSERT_TRUE(err.IsOpen());
        // Declared last, so it is destroyed first, while both redirections still hold.
        Win32Console console;

        console.UseUtf8Output();
        EXPECT_TRUE(console.IsOutputRedirected());
        console.Write(" Produsent      : ");
        console.SetForegroundColor(ConsoleColor::Cyan);
        console.WriteLine("Bjørn ─ æøå \xF0\x9F\x98\x80");
        // With output redirected, the requested Cyan is not kept, and nothing but text reaches the
        // file.
        EXPECT_EQ(console.ForegroundColor(), ConsoleColor::Default);
        console.SetForegroundColor(ConsoleColor::Default);
        console.WriteLine("");
        console.WriteErrorLine("Feil: ø");
    }

    // Read outside the scope, once the handles are restored and the files closed; each WriteLine
    // adds CR LF, the empty one included.
    EXPECT_EQ(Contents("ut.txt"),
              " Produsent      : Bj\xC3\xB8rn \xE2\x94\x80 \xC3\xA6\xC3\xB8\xC3\xA5 "
              "\xF0\x9F\x98\x80\r\n\r\n");
    EXPECT_EQ(Contents("feil.txt"), "Feil: \xC3\xB8\r\n");
}

TEST_F(Win32ConsoleRedirected, ReadKeyReturnsAtOnceWithoutConsoleInput) {
    WriteWholeTextFile(Path("inn.txt"), "x\r\n");
    const StdHandleToFile in(STD_INPUT_HANDLE, Path("inn.txt"));
    ASSERT_TRUE(in.IsOpen());
    Win32Console console;

    console.ReadKey();  // a wait here would hang the test run

    // Nothing was taken from the redirected input either.
    LARGE_INTEGER position{};
    // Moving by zero from the current position reports where the file pointer is; 0 means ReadKey
    // took none of the bytes.
    ASSERT_TRUE(SetFilePointerEx(GetStdHandle(STD_INPUT_HANDLE), {}, &position, FILE_CURRENT));
    EXPECT_EQ(position.QuadPart, 0);
}

}  // namespace
}  // namespace fjelmira::platform
