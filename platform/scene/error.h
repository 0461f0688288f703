// The engine's small error hierarchy: raised on the data path, caught at every call boundary.
#pragma once
#include <stdexcept>
#include <string>

namespace trigon {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A key missing from a table ("Levels" has no member "12").
class MissingKeyError : public Error {
 public:
  using Error::Error;
};

// An index outside a list (a level beyond the solution table, a colour child that is not there).
class IndexError : public Error {
 public:
  using Error::Error;
};

// A table that was never loaded, or a scene reference that was never set or is gone.
class MissingError : public Error {
 public:
  using Error::Error;
};

}  // namespace trigon
