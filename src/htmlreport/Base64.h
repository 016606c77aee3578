// Standard Base64 (RFC 4648): the usual alphabet, "=" padding, no line breaks.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace fjelmira {

std::string Base64Encode(std::span<const std::uint8_t> bytes);

}  // namespace fjelmira
