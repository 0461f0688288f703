// A table read from a resource's text, kept for the process: a scene load that finds the text
// it read before (the menu shown again after a level) takes the table read then rather than
// parsing the text again. A changed text is read anew; a read that raises keeps nothing.
#pragma once
#include <optional>
#include <string>
#include <utility>

#include "platform/services/mutex.h"

namespace trigon {

template <class Table>
class KeptTableRead {
 public:
  // The table of `text`; `read` makes it when the text is new, naming what it left out in its
  // argument, which is handed on in `skipped` each time.
  template <class Read>
  std::optional<Table> get(const std::optional<std::string>& text, std::string* skipped,
                           Read&& read) {
    const std::lock_guard<Mutex> hold(lock_);
    if (!text || !text_ || *text_ != *text) {
      std::string left;
      std::optional<Table> table = read(&left);
      table_ = std::move(table);
      skipped_ = std::move(left);
      text_ = text;
    }
    if (skipped) *skipped = skipped_;
    return table_;
  }

 private:
  Mutex lock_;
  std::optional<std::string> text_;
  std::optional<Table> table_;
  std::string skipped_;
};

}  // namespace trigon
