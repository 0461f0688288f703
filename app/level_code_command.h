// --level-code: the code of a level of the tables in use, or of a daily puzzle, on stdout.
#pragma once
#include <ostream>

#include "app/options.h"

namespace trigon::app {

// Returns the exit status: 0 with the code printed, 2 with a message on `err`.
int printLevelCode(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace trigon::app
