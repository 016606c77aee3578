// The message of the failure an action throws, or "(no failure)".
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace fjelmira::testing {

inline std::string FailureMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no failure)";
}

}  // namespace fjelmira::testing
