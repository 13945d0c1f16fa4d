#include <gtest/gtest.h>

#include <algorithm>

#include "app/MenuBar1.h"
#include "runtime/ClassRecord.h"

TEST(MenuBar1Test, OneSharedInstance)
{
    auto first = MenuBar1();
    EXPECT_EQ(first, MenuBar1());
    EXPECT_EQ(first->Count(), 4);
}

struct MenuItemCase {
    const char* name;
    const char* menu; // "" for a top-level menu
    const char* caption;
    const char* shortcut; // nullptr: never set
};

class MenuBar1ItemTest : public testing::TestWithParam<MenuItemCase> { };

TEST_P(MenuBar1ItemTest, ItemStandsWhereItBelongsWithItsCaptionShortcutAndFlags)
{
    auto& expected = GetParam();
    auto bar = MenuBar1();
    auto item = *expected.menu ? bar->Child(expected.menu)->Child(expected.name) : bar->Child(expected.name);
    ASSERT_FALSE(item.IsNil()) << expected.name;
    EXPECT_EQ(item->Text(), expected.caption);
    EXPECT_TRUE(item->AutoEnable());
    EXPECT_TRUE(item->Visible());
    EXPECT_EQ(item->HasKeyboardShortcut(), expected.shortcut != nullptr);
    if (expected.shortcut) {
        EXPECT_EQ(item->KeyboardShortcut(), expected.shortcut);
    }
    EXPECT_EQ(bar->_Lookup(expected.name), item);
}

INSTANTIATE_TEST_SUITE_P(Items, MenuBar1ItemTest,
    testing::Values(MenuItemCase { "UntitledMenu1", "", "", "" },
        MenuItemCase { "UntitledMenu5", "UntitledMenu1", "", "" },
        MenuItemCase { "FileMenu", "", "ファイル(&F)", "" },
        MenuItemCase { "FileQuit", "FileMenu", "終了(&X)", "Cmd+Q" },
        MenuItemCase { "UntitledMenu4", "FileMenu", "", "" }, MenuItemCase { "EditMenu", "", "編集(&E)", "" },
        MenuItemCase { "EditUndo", "EditMenu", "取り消し", "Cmd+Z" },
        MenuItemCase { "UntitledMenu0", "EditMenu", "-", nullptr },
        MenuItemCase { "EditCut", "EditMenu", "カット", "Cmd+X" },
        MenuItemCase { "EditCopy", "EditMenu", "コピー", "Cmd+C" },
        MenuItemCase { "EditPaste", "EditMenu", "貼り付け", "Cmd+V" },
        MenuItemCase { "EditClear", "EditMenu", "クリア", "" },
        MenuItemCase { "UntitledMenu3", "EditMenu", "", "" }, MenuItemCase { "UntitledMenu2", "", "", "" }));

TEST(MenuBar1Test, MenusAndEntriesStandInTableOrder)
{
    auto bar = MenuBar1();
    auto names = [](const Ref<MenuItem>& menu) {
        std::vector<std::string> result;
        for (int64_t i = 0; i < menu->Count(); ++i)
            result.push_back(menu->Item(i)->Name());
        return result;
    };
    EXPECT_EQ(names(bar), (std::vector<std::string> { "UntitledMenu1", "FileMenu", "EditMenu", "UntitledMenu2" }));
    EXPECT_EQ(names(bar->Child("FileMenu")), (std::vector<std::string> { "FileQuit", "UntitledMenu4" }));
    EXPECT_EQ(names(bar->Child("EditMenu")),
        (std::vector<std::string> {
            "EditUndo", "UntitledMenu0", "EditCut", "EditCopy", "EditPaste", "EditClear", "UntitledMenu3" }));
    EXPECT_EQ(bar->Child("UntitledMenu2")->Count(), 0);
}

TEST(MenuBar1Test, QuitEntryIsTheFrameworksQuitItem)
{
    EXPECT_NE(dynamic_cast<QuitMenuItem*>(MenuBar1()->_Lookup("FileQuit").Get()), nullptr);
    EXPECT_EQ(dynamic_cast<QuitMenuItem*>(MenuBar1()->_Lookup("EditUndo").Get()), nullptr);
}

TEST(MenuBar1Test, ClassRecordPutsItsConstructorInTheInheritedPlace)
{
    auto& record = MenuBar1Class::StaticClassInfo();
    EXPECT_EQ(&record, &MenuBar1()->ClassInfo());
    EXPECT_EQ(record.methods.size(), 29u + 4u);
    EXPECT_EQ(std::count(record.classTable.begin(), record.classTable.end(), "MenuBar1.Constructor"), 1);
    EXPECT_EQ(record.classTable.back(), "Untitled3");
    EXPECT_EQ(record.properties.size(), 16u);
}
