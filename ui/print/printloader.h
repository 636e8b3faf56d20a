// SPDX-License-Identifier: MIT
#pragma once

#include "ui/print/printcommand.h"

namespace pelorin {

// Print's command, from the print library loaded on the first call; null,
// with the reason on the console, where the library cannot be loaded.
PrintCommand printCommand();

} // namespace pelorin
