// The built-in level tables as the JSON files of data/.
#include "platform/resources/embedded.h"
#include "platform/resources/resources.h"
#include "scenes/built_in_tables.h"

namespace trigon {

void addBuiltInTables(Resources& resources) {
  resources.addEmbedded("Levels", embedded::resource_levels());
  resources.addEmbedded("SolutionData", embedded::resource_solution_data());
}

}  // namespace trigon
