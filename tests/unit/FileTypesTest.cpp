#include <gtest/gtest.h>

#include "app/FileTypes.h"
#include "runtime/TestSeams.h"

TEST(FileTypesTest, RegistersOnePlainTextType)
{
    FileTypes::_Initialize();
    auto& registered = RuntimeRegisteredFileTypes();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].name, "text");
    EXPECT_EQ(registered[0].macType, "TEXT");
    EXPECT_EQ(registered[0].macCreator, "V*ev");
    EXPECT_EQ(registered[0].extensions, "");
    EXPECT_EQ(registered[0].uti, "");

    // A setter withdraws the registration; converting registers the new values.
    FileTypes::pText->SetMacCreator("ttxt");
    EXPECT_TRUE(RuntimeRegisteredFileTypes().empty());
    EXPECT_EQ(FileTypes::pText->Operator_Convert(), "text");
    ASSERT_EQ(RuntimeRegisteredFileTypes().size(), 1u);
    EXPECT_EQ(RuntimeRegisteredFileTypes()[0].macCreator, "ttxt");
    RuntimeDeregisterFileType("text");
    FileTypes::pText.Reset();
}
