#include "platform/Files.h"

namespace fjelmira::platform {

void WriteWholeTextFile(std::string_view path, std::string_view utf8) {
    WriteWholeFile(path,
                   std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()));
}

}  // namespace fjelmira::platform
