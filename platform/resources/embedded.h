// Files embedded into the executable at build time (see cmake/Embed.cmake).
#pragma once
#include <string_view>

namespace trigon::embedded {
std::string_view font_dejavu_sans();
std::string_view font_dejavu_sans_bold();
std::string_view resource_levels();
std::string_view resource_solution_data();
std::string_view resource_level_codes();  // the browser build only
}  // namespace trigon::embedded
