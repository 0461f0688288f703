// A recorded frame written as a PNG file, drawn off screen with Cairo: the screenshots of the
// native hosts.
#pragma once
#include <string>

namespace trigon::draw {

class DrawList;

// False, after one logged error, when the file could not be written.
bool writeScreenshot(const DrawList& frame, const std::string& path);

}  // namespace trigon::draw
