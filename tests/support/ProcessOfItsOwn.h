#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <gtest/gtest.h>

#include <string>

// The picture accessors keep what they load in slots that live as long as the
// process and that nothing empties. A test that needs slots that
// nothing has filled yet begins with RUN_IN_A_PROCESS_OF_ITS_OWN(): the test
// binary starts itself again for this one test, the test passes when that run
// passes it, and here it ends. In the new process the macro does nothing and
// the test goes on from a start where every slot is empty, as long as nothing
// before the macro (the fixture's SetUp included) calls an accessor.
#define RUN_IN_A_PROCESS_OF_ITS_OWN()     \
    do {                                  \
        if (RanInAProcessOfItsOwn())      \
            return;                       \
    } while (false)

inline QString CurrentTestName()
{
    auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromStdString(std::string(test->test_suite_name()) + "." + test->name());
}

// Runs the current test alone in a new process, started by COMMAND (a
// program and its first arguments, this test binary among them), and expects
// it to pass there: not fail, not skip.
inline void ExpectTheTestPassesInAProcessStartedBy(QStringList command, const QProcessEnvironment& environment)
{
    QString name = CurrentTestName();
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QString program = command.takeFirst();
    child.start(program, command << "--gtest_filter=" + name << "--gtest_color=no");
    bool finished = child.waitForFinished(300000);
    QString output = QString::fromLocal8Bit(child.readAll());
    bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && output.contains("[  PASSED  ] 1 test.") && !output.contains("[  SKIPPED ]");
    EXPECT_TRUE(passed) << "the test in a process of its own:\n" << output.toStdString();
}

// True when the current test ran in a new process and has been judged by it;
// false in that new process.
inline bool RanInAProcessOfItsOwn()
{
    static const char* const kMarker = "KARUTA_TEST_IN_A_PROCESS_OF_ITS_OWN";
    QString name = CurrentTestName();
    if (qEnvironmentVariable(kMarker) == name)
        return false;

    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kMarker, name);
    ExpectTheTestPassesInAProcessStartedBy({ QCoreApplication::applicationFilePath() }, environment);
    return true;
}
