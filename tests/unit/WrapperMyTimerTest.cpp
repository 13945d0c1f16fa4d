#include <gtest/gtest.h>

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
