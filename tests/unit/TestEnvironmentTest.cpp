// A case started the way every case starts finds in its environment the
// names the build's launcher gives and the platform the test main sets, and
// nothing of the shell ctest was run from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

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

std::set<std::string> NamesTheBuildGives()
{
    std::set<std::string> names { "QT_QPA_PLATFORM" };
    std::istringstream launcherNames(KARUTA_LAUNCHER_NAMES);
    for (std::string name; launcherNames >> name;)
        names.insert(name);
    return names;
}

TEST(TestEnvironment, HoldsOnlyWhatTheBuildGives)
{
    const char* temporaryFolder = std::getenv("TMPDIR");
    if (!temporaryFolder || std::string_view(temporaryFolder) != KARUTA_LAUNCHER_TMPDIR)
        GTEST_SKIP() << "not started by the build's launcher (run by hand?), so the environment is the caller's";
    EXPECT_EQ(NamesInEnvironment(), NamesTheBuildGives());
}

}
