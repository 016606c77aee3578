// The console lines of one decoded extension block.
#pragma once

#include "decoding/EdidInfo.h"
#include "platform/Console.h"

namespace fjelmira {

// The block's title line, then the lines of its kind: a CTA-861 or DisplayID block has its own;
// any other block shows its title only.
void PrintExtension(platform::Console& console, const Extension& extension);

}  // namespace fjelmira
