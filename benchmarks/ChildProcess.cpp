#include "ChildProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

QByteArray RunChild(const char* role)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kChildFlag) + role });
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    return child.readAllStandardOutput().trimmed();
}

int RunChildRole(std::string_view role)
{
    if (role == "cold-deal-ours")
        ColdDealChild("ours");
    else if (role == "cold-deal-bare")
        ColdDealChild("bare");
    else if (role == "peak-ours")
        PeakMemoryChild("ours");
    else if (role == "peak-bare")
        PeakMemoryChild("bare");
    else
        return 2;
    std::fflush(stdout);
    return 0;
}
