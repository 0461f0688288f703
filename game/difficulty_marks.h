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

// The marks of the daily puzzle of `date`; -1 when no puzzle can be made for the date. The
// puzzle takes milliseconds to make: the last date's marks are kept, so that the menu shown
// again after a scene load asks no new puzzle of the same day.
int dailyMarks(const CalendarDate& date);

}  // namespace trigon
