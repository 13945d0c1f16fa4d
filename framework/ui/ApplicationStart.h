#pragma once

// Framework-internal: makes the widget application. Should Qt find no window
// system to show windows on (a display that does not answer or refuses us,
// say), the process ends with status 1 and one line on standard error naming
// the display, or the window system, that Qt really tried, in place of Qt's
// abort and its advice to reinstall. Qt's other start-up messages come out as
// Qt would print them.
#include <QApplication>

QApplication* NewApplicationOrExit(int& argumentCount, char** arguments);
