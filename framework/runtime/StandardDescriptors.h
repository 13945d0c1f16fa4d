#pragma once

// Opens /dev/null for each of standard input, output and error that the
// process was started without (`karuta 2>&-`, as some launchers do). Called
// first thing in the process: otherwise the next file opened, the X
// connection say, takes the free number and whatever is written as standard
// error lands in it.
void OpenClosedStandardDescriptors();
