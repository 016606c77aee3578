#include "platform/Files.h"

#include <limits>

namespace fjelmira::platform {

std::vector<std::uint8_t> ReadWholeFile(std::string_view path) {
    return ReadFileUpTo(path, std::numeric_limits<std::size_t>::max());
}

void WriteWholeTextFile(std::string_view path, std::string_view utf8) {
    WriteWholeFile(path,
                   std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()));
}

}  // namespace fjelmira::platform
