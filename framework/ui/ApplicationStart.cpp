#include "ui/ApplicationStart.h"

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;
const char* programName = "";

void PassOnHeldMessages()
{
    std::lock_guard lock(heldLock);
    for (auto& message : held) {
        QMessageLogContext context(
            message.file.constData(), message.line, message.function.constData(), message.category.constData());
        passOn(message.type, context, message.text);
    }
    held.clear();
}

[[noreturn]] void ExitWithoutWindowSystem()
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QByteArray display = qgetenv("DISPLAY");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        std::fprintf(stderr, "%s: cannot show a window: the window system \"%s\" did not start\n", programName,
            platform.constData());
    else if (display.isEmpty())
        std::fprintf(stderr, "%s: cannot show a window: no display (DISPLAY is not set)\n", programName);
    else
        std::fprintf(stderr, "%s: cannot show a window: display \"%s\" does not answer\n", programName,
            display.constData());
    std::fflush(stderr);
    // Nothing is saved and the application is half made: leave at once.
    _exit(1);
}

// While the application is made, Qt's messages wait: a start that fails
// shows one line of ours alone, a start that succeeds shows them as Qt would.
// The fatal message that no platform plugin could start is the one a missing
// window system gives; any other fatal one ends the process as Qt would.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin")))
        ExitWithoutWindowSystem();
    if (type == QtFatalMsg) {
        PassOnHeldMessages();
        passOn(type, context, text);
        return;
    }
    std::lock_guard lock(heldLock);
    held.push_back({ type, context.file, context.line, context.function, context.category, text });
}

}

QApplication* NewApplicationOrExit(int& argumentCount, char** arguments)
{
    if (argumentCount > 0 && arguments[0]) {
        const char* slash = std::strrchr(arguments[0], '/');
        programName = slash ? slash + 1 : arguments[0];
    }
    passOn = qInstallMessageHandler(&HoldMessage);
    auto* application = new QApplication(argumentCount, arguments);
    qInstallMessageHandler(passOn);
    PassOnHeldMessages();
    return application;
}
