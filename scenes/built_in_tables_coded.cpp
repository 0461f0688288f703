// The built-in level tables as the level codes written from data/ when the browser build is made.
#include "level/coded_level_tables.h"
#include "platform/resources/embedded.h"
#include "platform/resources/resources.h"
#include "scenes/built_in_tables.h"

namespace trigon {

void addBuiltInTables(Resources& resources) {
  resources.addEmbedded(kLevelCodesResource, embedded::resource_level_codes());
}

}  // namespace trigon
