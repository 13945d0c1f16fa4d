#include <gtest/gtest.h>

#include "runtime/ClassRecord.h"
#include "ui/Canvas.h"
#include "window/CardCanvas.h"
#include "window/FudaCanvas.h"

TEST(SlotCanvasRecordTest, BothClassesKeepCanvasOperationsWithTheirConstructors)
{
    for (auto* record : { &CardCanvas::StaticClassInfo(), &FudaCanvas::StaticClassInfo() }) {
        SCOPED_TRACE(record->name);
        EXPECT_EQ(record->parent, &Canvas::StaticClassInfo());
        // The parameterless constructor stands where the inherited one did; the
        // one taking the slot number comes last.
        EXPECT_EQ(record->classTable,
            (std::vector<std::string> { "Close", "AcceptFileDrop", "AcceptMacDataDrop", "AcceptPictureDrop",
                "AcceptRawDataDrop", "AcceptTextDrop", "Constructor", "DrawInto", "Invalidate", "Invalidate",
                "RectControl", "Refresh", "RefreshRect", "SetFocus", "TrueWindow", "_AddMenuHandler",
                "_DependencyList", "_Move", "Event_CreatePane", "Scroll", "Constructor" }));
        ASSERT_EQ(record->methods.size(), 2u);
        EXPECT_TRUE(record->methods[0].parameterTypes.empty());
        EXPECT_EQ(record->methods[1].parameterTypes, std::vector<std::string> { "Integer" });
        EXPECT_TRUE(record->fields.empty());
        EXPECT_EQ(record->EventHandler("Paint"), nullptr) << "the window's handlers are bound, not the class's";
    }
}
