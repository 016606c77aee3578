// The one error the decoder raises: the input is too short to hold a base block.
#pragma once

#include <stdexcept>
#include <string>

namespace fjelmira {

class EdidDecodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace fjelmira
