#include "discovery/MonitorDevice.h"

namespace fjelmira {

namespace {

// The characters Windows forbids in file names, and '&', which splits instance identifiers.
// Fixed here rather than asked of the platform, so every build names the files alike.
bool IsSeparator(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20) {
        return true;
    }
    switch (c) {
        case '"':
        case '<':
        case '>':
        case '|':
        case ':':
        case '*':
        case '?':
        case '\\':
        case '/':
        case '&':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string MonitorDevice::FileSafeName() const {
    std::string name;
    std::string part;
    const auto flush = [&] {
        if (!part.empty()) {
            if (!name.empty()) {
                name += '_';
            }
            name += part;
            part.clear();
        }
    };
    for (const char c : InstanceId) {
        if (IsSeparator(c)) {
            flush();
        } else {
            part += c;
        }
    }
    flush();
    return name;
}

}  // namespace fjelmira
