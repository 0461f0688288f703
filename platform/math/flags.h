// One yes or no per item, a byte each. std::vector<bool> packs them into bits, and its code for
// that costs the browser build 1.5 KB of gzipped wasm (and each access a shift and a mask).
#pragma once
#include <vector>

namespace trigon {

using Flags = std::vector<unsigned char>;

}  // namespace trigon
