// How hard a puzzle feels, shown as marks: filled triangles for its marks, hollow ones up to
// three, so that "▲▲△" reads as two of three.
#pragma once

#include <string>
#include <vector>

#include "platform/services/calendar_date.h"

namespace trigon {

std::string difficultyMarksText(int marks);

// The marks of level `level` of the tables in use; -1 when the tables lack it.
int levelMarks(int level);

// The marks of the daily puzzle of `date` (made afresh: the caller keeps them); -1 when no
// puzzle can be made for the date.
int dailyMarks(const CalendarDate& date);

}  // namespace trigon
