#include <gtest/gtest.h>

#include "runtime/Exceptions.h"
#include "runtime/NewObject.h"
#include "ui/MenuItem.h"

namespace {

Ref<MenuItem> NewItem(const std::string& name)
{
    auto item = RuntimeNewObject<MenuItem>();
    item->SetName(name);
    return item;
}

class MenuTree : public testing::Test {
protected:
    void SetUp() override
    {
        bar = RuntimeNewObject<MenuBar>();
        bar->Append(NewItem("FileMenu"));
        bar->Append(NewItem("EditMenu"));
        bar->Child("FileMenu")->Append(NewItem("FileQuit"));
        bar->Child("EditMenu")->Append(NewItem("EditUndo"));
        bar->Child("EditMenu")->Append(NewItem("EditCut"));
    }
    Ref<MenuBar> bar;
};

TEST_F(MenuTree, AppendKeepsCreationOrder)
{
    ASSERT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->Item(0)->Name(), "FileMenu");
    EXPECT_EQ(bar->Item(1)->Name(), "EditMenu");
    auto edit = bar->Child("EditMenu");
    EXPECT_EQ(edit->Item(0)->Name(), "EditUndo");
    EXPECT_EQ(edit->Item(1)->Name(), "EditCut");
}

TEST_F(MenuTree, ChildLooksOnlyOneLevelDownAndLookupSearchesTheTree)
{
    EXPECT_TRUE(bar->Child("EditCut").IsNil());
    EXPECT_EQ(bar->_Lookup("EditCut"), bar->Child("EditMenu")->Item(1));
    EXPECT_EQ(bar->_Lookup("EditMenu"), bar->Child("EditMenu"));
    EXPECT_TRUE(bar->_Lookup("Nowhere").IsNil());
    EXPECT_THROW(bar->Child("Nowhere")->Append(NewItem("Orphan")), NilObjectException);
}

TEST_F(MenuTree, BadAppendsAndIndexesRaise)
{
    EXPECT_THROW(bar->Append(Nil), NilObjectException);
    EXPECT_THROW(bar->Item(2), OutOfBoundsException);
    EXPECT_THROW(bar->Item(-1), OutOfBoundsException);
}

TEST(MenuItemShortcut, SettingTheEmptyShortcutStillCountsAsSet)
{
    auto separator = NewItem("UntitledMenu0");
    auto clear = NewItem("EditClear");
    clear->SetKeyboardShortcut("");
    EXPECT_FALSE(separator->HasKeyboardShortcut());
    EXPECT_TRUE(clear->HasKeyboardShortcut());
    EXPECT_EQ(clear->KeyboardShortcut(), "");
}

TEST(MenuItemShortcut, CommandMeansControlOnThisPlatform)
{
    EXPECT_EQ(PlatformShortcutText("Cmd+Q"), "Ctrl+Q");
    EXPECT_EQ(PlatformShortcutText("Cmd+Z"), "Ctrl+Z");
    EXPECT_EQ(PlatformShortcutText(""), "");
    EXPECT_EQ(PlatformShortcutText("F5"), "F5");
}

}
