#include <gtest/gtest.h>

#include "runtime/ClassRecord.h"
#include "runtime/NewObject.h"
#include "window/_wrapper_MyTimer.h"

TEST(WrapperMyTimerTest, HoldsItsWindowWeakly)
{
    auto timer = RuntimeNewObject<_wrapper_MyTimer>();
    EXPECT_TRUE(timer->Window().IsNil());

    auto first = RuntimeNewObject<Window>();
    auto second = RuntimeNewObject<Window>();
    timer->_SetWindow(first);
    EXPECT_EQ(timer->Window(), first);
    timer->_SetWindow(second);
    EXPECT_EQ(timer->Window(), second);

    EXPECT_EQ(second->ReferenceCount(), 1);
    second.Reset();
    EXPECT_TRUE(timer->Window().IsNil());
}

TEST(WrapperMyTimerTest, IndexStartsAtZero)
{
    auto timer = RuntimeNewObject<_wrapper_MyTimer>();
    EXPECT_EQ(timer->_Index(), 0);
    timer->_SetIndex(3);
    EXPECT_EQ(timer->_Index(), 3);
    // The registry files the timer by the control's own Index: no array member.
    EXPECT_EQ(timer->Control::Index(), Control::kNoIndex);
}

TEST(WrapperMyTimerTest, RecordAddsThePaneChildOperationsAfterTheTimers)
{
    auto& record = _wrapper_MyTimer::StaticClassInfo();
    EXPECT_EQ(record.parent, &Timer::StaticClassInfo());
    EXPECT_EQ(record.classTable,
        (std::vector<std::string> { "addActionNotificationReceiver", "removeActionNotificationReceiver", "Reset",
            "_CallAction", "_SetWindow", "Window", "_Index", "_SetIndex", "Constructor" }));
    EXPECT_EQ(record.interfaces, (std::vector<std::string> { "actionSource", "_PaneChild" }));
    auto hidden = [](auto& member) { return !member.attributes.empty() && member.attributes[0].name == "Hidden"; };
    std::vector<bool> methodsHidden;
    for (auto& method : record.methods)
        methodsHidden.push_back(hidden(method));
    EXPECT_EQ(methodsHidden, (std::vector<bool> { true, false, true, true, false }));
    ASSERT_EQ(record.fields.size(), 2u);
    EXPECT_FALSE(hidden(record.fields[0])) << "Index";
    EXPECT_TRUE(hidden(record.fields[1])) << "ownerWindow";
}
