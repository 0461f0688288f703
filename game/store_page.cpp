// The store page comes from the build (TRIGON_STORE_URL), so no address is made up here.
#include "game/store_page.h"

#ifndef TRIGON_STORE_URL
#define TRIGON_STORE_URL ""
#endif

namespace trigon {

const char* const kStorePage = TRIGON_STORE_URL;

}  // namespace trigon
