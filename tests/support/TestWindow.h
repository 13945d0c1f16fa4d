#pragma once

// A window class of the tests' own, with an event table whose handlers run
// what the test hands them and log the events in order.
#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "runtime/ClassRecord.h"
#include "runtime/Exceptions.h"
#include "runtime/NewObject.h"
#include "runtime/Runtime.h"
#include "runtime/TestSeams.h"
#include "ui/QtWindow.h"
#include "ui/Window.h"

class TestWindow : public Window {
public:
    static const ClassRecord& StaticClassInfo()
    {
        return RuntimeClassRecord("TestWindow.TestWindow", [] {
            ClassRecord record;
            record.parent = &Window::StaticClassInfo();
            record.eventTable = {
                { "Layout", [](Object& window) { static_cast<TestWindow&>(window).Handle("Layout"); } },
                { "CreateControls", [](Object& window) { static_cast<TestWindow&>(window).Handle("CreateControls"); } },
                { "Open", [](Object& window) { static_cast<TestWindow&>(window).Handle("Open"); } },
            };
            return record;
        });
    }
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    std::function<void(TestWindow&)> layout;
    std::function<void(TestWindow&)> createControls;
    std::function<void(TestWindow&)> open;
    std::vector<std::string> log;

private:
    void Handle(const std::string& event)
    {
        log.push_back(event);
        auto& handler = event == "Layout" ? layout : event == "CreateControls" ? createControls : open;
        if (handler)
            handler(*this);
    }
};

// Fails the test on any exception that reaches the framework's report, and
// closes every window the test left open.
class WindowTestBase : public testing::Test {
protected:
    void SetUp() override
    {
        RuntimeSetUnhandledExceptionReporter(
            [](std::exception_ptr exception) { ADD_FAILURE() << "unhandled: " << DescribeException(exception); });
    }

    void TearDown() override
    {
        for (auto& window : RuntimeLiveWindows())
            window->Close();
        QCoreApplication::sendPostedEvents();
        RuntimeSetUnhandledExceptionReporter(nullptr);
    }

    // A window built from the handlers given, with its native window shown.
    static Ref<TestWindow> OpenWindow(std::function<void(TestWindow&)> createControls = {}, int width = 200,
        int height = 150)
    {
        auto window = RuntimeNewObject<TestWindow>();
        window->SetWidth(width);
        window->SetHeight(height);
        window->createControls = std::move(createControls);
        window->Constructor();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window->Native()));
        return window;
    }

    // Runs the event loop until the condition holds or two seconds pass.
    static bool WaitUntil(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 200 && !condition(); ++i)
            QTest::qWait(10);
        return condition();
    }
};
