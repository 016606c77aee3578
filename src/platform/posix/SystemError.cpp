/*
 * Turns an errno value into the generic category's text and throws it with a context in front.
 */
#include "platform/posix/SystemError.h"

#include <stdexcept>
#include <system_error>

namespace fjelmira::platform {

std::string SystemMessage(int error) {
    return std::generic_category().message(error);
}

void ThrowSystemError(std::string_view context, int error) {
    throw std::runtime_error(std::string(context) + ": " + SystemMessage(error));
}

}  // namespace fjelmira::platform
