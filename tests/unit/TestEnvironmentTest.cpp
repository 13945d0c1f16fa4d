// A case started the way every case starts finds in its environment the
// names the build's launcher gives and the platform the test main sets, and
// nothing of the shell ctest was run from.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>

#include "ProcessOfItsOwn.h"
#include "TestLauncher.h"

namespace {

std::set<std::string> NamesInEnvironment()
{
    std::set<std::string> names;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view setting(*entry);
        names.emplace(setting.substr(0, setting.find('=')));
    }
    return names;
}

// The launcher is env, its options, then NAME=value words.
std::set<std::string> NamesTheBuildGives()
{
    std::set<std::string> names { "QT_QPA_PLATFORM" };
    for (std::string_view word : kTestLauncher)
        if (word.find('=') != std::string_view::npos)
            names.emplace(word.substr(0, word.find('=')));
    return names;
}

bool StartedByTheLauncher()
{
    const char* temporaryFolder = std::getenv("TMPDIR");
    for (std::string_view word : kTestLauncher)
        if (temporaryFolder && word == "TMPDIR=" + std::string(temporaryFolder))
            return true;
    return false;
}

TEST(TestEnvironment, HoldsOnlyWhatTheBuildGives)
{
    // Run by hand, the environment is the caller's: the case runs again as
    // ctest starts it.
    if (!StartedByTheLauncher()) {
        QStringList command;
        for (const char* word : kTestLauncher)
            command << QString::fromUtf8(word);
        ExpectTheTestPassesInAProcessStartedBy(command << QCoreApplication::applicationFilePath(),
            QProcessEnvironment::systemEnvironment());
        return;
    }
    EXPECT_EQ(NamesInEnvironment(), NamesTheBuildGives());
}

}
