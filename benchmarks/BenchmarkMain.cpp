// Our game's work against bare Qt 6 doing the same visible work, headless,
// with a table of the ratios at the end (instruction counts from the file
// that KARUTA_INSTRUCTIONS names, when set). With --rounds-table=<file> it
// only prints the table over the rounds whose figures that file holds.
#include <QApplication>
#include <iostream>
#include <string_view>

#include "ChildProcess.h"
#include "Pairs.h"
#include "RatioReporter.h"

namespace {

constexpr std::string_view kRoundsTableFlag = "--rounds-table=";

QtMessageHandler qtReport = nullptr;

// The offscreen platform warns of every window feature it lacks.
void DropOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        qtReport(type, context, message);
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtReport = qInstallMessageHandler(DropOffscreenWarnings);
    std::string_view flag = argc == 2 ? argv[1] : "";
    if (flag.starts_with(kRoundsTableFlag))
        return PrintRoundsTable(std::string(flag.substr(kRoundsTableFlag.size())), std::cout) ? 0 : 1;
    if (flag.starts_with(kChildFlag) && RunFirstPaintRole(flag.substr(kChildFlag.size()), argc, argv))
        return 0;
    QApplication application(argc, argv);
    if (flag.starts_with(kChildFlag))
        return RunChildRole(flag.substr(kChildFlag.size()));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RegisterWindowBuildPair();
    RegisterDealPairs();
    RegisterTimerTickPair();
    RegisterSlotPaintPair();
    RegisterPeakMemoryPair();
    RegisterIdleCpuPair();
    RegisterExecToPaintPair();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
