/*
 * Thin forms over the file calls: an unlimited read, the temporary name for a replacing write, and
 * a text write that passes the UTF-8 bytes on unchanged.
 */
#include "platform/Files.h"

#include <limits>
#include <string>

namespace fjelmira::platform {

std::vector<std::uint8_t> ReadWholeFile(std::string_view path) {
    return ReadFileUpTo(path, std::numeric_limits<std::size_t>::max());
}

std::string NewFileNameBeside(std::string_view target, unsigned long processId, int attempt) {
    // Process 4021, attempt 2 gives .fjelmira-4021-2.tmp in target's folder.
    return JoinPath(ParentFolder(target), ".fjelmira-" + std::to_string(processId) + "-" +
                                              std::to_string(attempt) + ".tmp");
}

void WriteWholeTextFile(std::string_view path, std::string_view utf8) {
    WriteWholeFile(path,
                   std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()));
}

}  // namespace fjelmira::platform
