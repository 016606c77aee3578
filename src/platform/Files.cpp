#include "platform/Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fjelmira::platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view path, const std::error_code& error) {
    throw std::runtime_error(std::string(what) + " " + std::string(path) + ": " + error.message());
}

}  // namespace

// Narrow strings are UTF-8 here; going through char8_t keeps MinGW from reading them in the
// ANSI code page, so "C:\Users\Bjørn\skjerm.bin" reaches Windows intact as UTF-16.
fs::path ToPath(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FromPath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool FileExists(std::string_view path) {
    // Windows would look past a trailing separator and find the file; a name ending in one
    // names a folder, never a file.
    const fs::path file = ToPath(path);
    if (!file.has_filename()) {
        return false;
    }
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::vector<std::uint8_t> ReadWholeFile(std::string_view path) {
    std::ifstream in(ToPath(path), std::ios::binary);
    if (!in) {
        Fail("Kan ikke lese filen", path,
             std::make_error_code(std::errc::no_such_file_or_directory));
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail("Kan ikke lese filen", path, std::make_error_code(std::errc::io_error));
    }
    return bytes;
}

void WriteWholeFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(ToPath(path), std::ios::binary | std::ios::trunc);
    if (!out) {
        Fail("Kan ikke skrive filen", path, std::make_error_code(std::errc::permission_denied));
    }
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        Fail("Kan ikke skrive filen", path, std::make_error_code(std::errc::io_error));
    }
}

void WriteWholeTextFile(std::string_view path, std::string_view utf8) {
    WriteWholeFile(path,
                   std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()));
}

void CreateDirectories(std::string_view path) {
    std::error_code error;
    fs::create_directories(ToPath(path), error);
    if (error) {
        Fail("Kan ikke opprette mappen", path, error);
    }
}

void RemoveFile(std::string_view path) {
    std::error_code error;
    if (!fs::remove(ToPath(path), error) && !error) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    if (error) {
        Fail("Kan ikke slette filen", path, error);
    }
}

std::string FullPath(std::string_view path) {
    std::error_code error;
    const fs::path full = fs::absolute(ToPath(path), error);
    if (error) {
        Fail("Ugyldig sti", path, error);
    }
    return FromPath(full.lexically_normal());
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    return FromPath(ToPath(folder) / ToPath(name));
}

std::string ParentFolder(std::string_view path) {
    return FromPath(ToPath(path).parent_path());
}

}  // namespace fjelmira::platform
