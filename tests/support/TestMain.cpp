#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need one application object for the whole run; the offscreen
// platform keeps them headless. The build only lists the tests, which needs
// no window system: Qt would make itself a runtime folder for nothing.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
