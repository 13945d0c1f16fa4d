#include "ui/ApplicationStart.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "ui/DisplayProbe.h"

namespace {

// A null file, function or category stays null: Qt prints "unknown", or no
// category at all, for those.
using HeldText = std::optional<QByteArray>;

HeldText Hold(const char* text)
{
    return text ? HeldText(text) : std::nullopt;
}

const char* Held(const HeldText& text)
{
    return text ? text->constData() : nullptr;
}

struct HeldMessage {
    QtMsgType type;
    HeldText file;
    int line;
    HeldText function;
    HeldText category;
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
        QMessageLogContext context(Held(message.file), message.line, Held(message.function), Held(message.category));
        passOn(message.type, context, message.text);
    }
    held.clear();
}

// What Qt's own messages say it tried: the display its X client could not
// reach, and the window systems that did not start.
struct TriedWindowSystems {
    std::optional<QString> display;
    QStringList others;
};

TriedWindowSystems WhatWasTried()
{
    static const QRegularExpression plugin(QStringLiteral("Qt platform plugin \"([^\"]*)\""));
    static const QLatin1String noConnection("could not connect to display ");
    TriedWindowSystems tried;
    std::lock_guard lock(heldLock);
    for (auto& message : held) {
        if (message.text.startsWith(noConnection))
            tried.display = message.text.mid(noConnection.size());
        else if (auto match = plugin.match(message.text); match.hasMatch())
            tried.others.append(match.captured(1));
    }
    if (tried.display)
        tried.others.removeAll(QStringLiteral("xcb"));
    tried.others.removeDuplicates();
    return tried;
}

QString DisplayFault(const QString& display)
{
    if (display.isEmpty())
        return QStringLiteral("no display (DISPLAY is not set)");
    // The X client library has printed the server's reason itself already.
    if (DisplayAcceptsConnections(display.toStdString()))
        return QStringLiteral("display \"%1\" refused the connection").arg(display);
    return QStringLiteral("display \"%1\" does not answer").arg(display);
}

QString WhyNoWindowSystem()
{
    auto tried = WhatWasTried();
    QStringList faults;
    if (!tried.others.isEmpty()) {
        QString names = QLatin1Char('"') + tried.others.join(QLatin1String("\", \"")) + QLatin1Char('"');
        faults.append(tried.others.size() == 1 ? QStringLiteral("the window system %1 did not start").arg(names)
                                               : QStringLiteral("the window systems %1 did not start").arg(names));
    }
    if (tried.display)
        faults.append(DisplayFault(*tried.display));
    // Qt's own messages were filtered out: there is nothing more to say.
    if (faults.isEmpty())
        return QStringLiteral("no window system could start");
    return faults.join(QLatin1String(", and "));
}

[[noreturn]] void ExitWithoutWindowSystem()
{
    std::fprintf(stderr, "%s: cannot show a window: %s\n", programName, qPrintable(WhyNoWindowSystem()));
    std::fflush(stderr);
    // Nothing is saved and the application is half made: leave at once.
    _exit(1);
}

// As Qt reads QT_FATAL_WARNINGS and QT_FATAL_CRITICALS: a count from one up,
// or any text that is no number, makes one of the coming messages fatal; any
// of them may be the one.
bool FatalityAsked(const char* variable)
{
    QByteArray value = qgetenv(variable);
    bool number = false;
    int count = value.toInt(&number, 0);
    return !value.isEmpty() && (!number || count > 0);
}

// Qt versions differ on whether QT_FATAL_WARNINGS takes in critical
// messages: passed on early, such a message only loses its wait.
bool MayTurnFatal(QtMsgType type)
{
    if (type == QtFatalMsg)
        return true;
    bool warnings = FatalityAsked("QT_FATAL_WARNINGS");
    return (type == QtWarningMsg && warnings)
        || (type == QtCriticalMsg && (warnings || FatalityAsked("QT_FATAL_CRITICALS")));
}

// While the application is made, Qt's messages wait: a start that fails
// shows one line of ours alone, a start that succeeds shows them as Qt would.
// The fatal message that no platform plugin could start is the one a missing
// window system gives. A message Qt may make fatal after this handler
// returns goes out at once, after those held: Qt aborts without a word else.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin")))
        ExitWithoutWindowSystem();
    if (MayTurnFatal(type)) {
        PassOnHeldMessages();
        passOn(type, context, text);
        return;
    }
    std::lock_guard lock(heldLock);
    held.push_back({ type, Hold(context.file), context.line, Hold(context.function), Hold(context.category), text });
}

const char* ExecutableName()
{
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof path))
        return "";
    static const std::string whole(path, static_cast<size_t>(length));
    return whole.c_str() + whole.rfind('/') + 1;
}

// Qt takes a scale factor below zero as it stands: every window then has a
// negative pixel ratio and a backing store with no image, and the first
// immediate repaint writes through a null pointer.
void ExitOnNegativeScale()
{
    bool number = false;
    QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (scale.toDouble(&number) < 0 && number) {
        std::fprintf(stderr, "%s: cannot show a window: the scale factor QT_SCALE_FACTOR=%s is below zero\n",
            programName, scale.constData());
        std::exit(1);
    }
}

}

QApplication* NewApplicationOrExit(int& argumentCount, char** arguments)
{
    if (argumentCount > 0 && arguments[0]) {
        const char* slash = std::strrchr(arguments[0], '/');
        programName = slash ? slash + 1 : arguments[0];
    }
    // Started with no name of its own (an empty argument list, say), it
    // names itself after the file it runs from.
    if (*programName == '\0')
        programName = ExecutableName();
    ExitOnNegativeScale();
    passOn = qInstallMessageHandler(&HoldMessage);
    auto* application = new QApplication(argumentCount, arguments);
    qInstallMessageHandler(passOn);
    PassOnHeldMessages();
    return application;
}
