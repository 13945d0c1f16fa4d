#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include "runtime/Runtime.h"

// Runs the framework's loop, but ends it after ten seconds should nothing
// else end it, so that a broken quit fails the test instead of hanging the
// suite. True when the loop ended without the guard.
inline bool RunLoopEndingOnItsOwn()
{
    bool guardFired = false;
    QObject guard;
    QTimer::singleShot(10000, &guard, [&guardFired] {
        guardFired = true;
        QCoreApplication::exit(99);
    });
    _RuntimeRun();
    return !guardFired;
}
