#include "ui/MainThread.h"

#include <QCoreApplication>
#include <QThread>

#include "runtime/Exceptions.h"

void RequireMainThread()
{
    // Every field read checks: a thread remembers the application object it
    // has already been found to belong to (buys 3.8% of the warm deal).
    thread_local const QCoreApplication* passed = nullptr;
    auto* application = QCoreApplication::instance();
    if (application && application == passed)
        return;
    if (!application || QThread::currentThread() != application->thread())
        throw ThreadAccessingUIException("a window, control or menu was used outside the main thread");
    passed = application;
}
