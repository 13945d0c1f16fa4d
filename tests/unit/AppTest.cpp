#include <gtest/gtest.h>

#include "app/App.h"
#include "runtime/ClassRecord.h"
#include "runtime/NewObject.h"

TEST(AppTest, ClassRecordAddsOnlyItsConstructor)
{
    auto& record = App::StaticClassInfo();
    EXPECT_EQ(&record, &App::StaticClassInfo());
    EXPECT_EQ(record.parent, &Application::StaticClassInfo());
    ASSERT_EQ(record.classTable.size(), 14u);
    EXPECT_EQ(record.classTable.front(), "AddTrayItem");
    EXPECT_EQ(record.classTable.back(), "App.Constructor");
    EXPECT_EQ(record.methods.size(), 18u);
    EXPECT_EQ(record.properties.size(), 28u);
    ASSERT_EQ(record.eventTable.size(), 10u);
    for (auto& entry : record.eventTable)
        EXPECT_FALSE(entry.handler) << entry.event;
    EXPECT_TRUE(record.fields.empty());
}

TEST(AppTest, NewAppIsAnApplication)
{
    Ref<Object> application = RuntimeNewObject<App>();
    EXPECT_FALSE(Cast<Application>(application).IsNil());
}
