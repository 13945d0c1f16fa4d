#include "ui/MainThread.h"

#include <QCoreApplication>
#include <QThread>

#include "runtime/Exceptions.h"

void RequireMainThread()
{
    auto* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        throw ThreadAccessingUIException("a window, control or menu was used outside the main thread");
}
