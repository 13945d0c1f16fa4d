#pragma once

// Initialises the framework: the first call of the process, with main's four
// arguments unchanged. Makes the widget application unless one exists, and
// hands the runtime the framework's own classes, whose records
// RuntimePerformInitializers builds before the program's.
void RuntimeInit(int argumentCount, char** arguments, char** environment, char** platformStrings);
