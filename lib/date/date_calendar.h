// The pop-up month calendar of the date field (F5, and SPDATE's calendar-only mode): a box
// at the top right of the screen showing one month of the years the field takes (1969-1999
// and 2011-2068, FullYear of century.h), in which the user picks a day with the arrow keys
// and changes month with Page Up and Page Down. Year in and out is the two-digit year.
#pragma once

// The weekday of a date (four-digit year, 1900 on), 0 for Sunday to 6 for Saturday.
int WeekdayOf(int fullYear, int month, int day);

// Shows the month of (year, month) with day chosen, lets the user pick, and gives back the
// date picked. True when the calendar was left with Esc, false for Enter. What the box
// covered is restored.
bool PickCalendarDate(int& year, int& month, int& day);
