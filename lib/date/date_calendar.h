// The pop-up month calendar of the date field (F5, and SPDATE's calendar-only mode): a box
// at the top right of the screen showing one month of 1900 to 1999, in which the user picks
// a day with the arrow keys and changes month with Page Up and Page Down.
#pragma once

// The weekday of a date of the 1900s (year 0-99), 0 for Sunday to 6 for Saturday.
int WeekdayOf(int year, int month, int day);

// Shows the month of (year, month) with day chosen, lets the user pick, and gives back the
// date picked. True when the calendar was left with Esc, false for Enter. What the box
// covered is restored.
bool PickCalendarDate(int& year, int& month, int& day);
