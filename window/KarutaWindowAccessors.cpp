// The control and menu item accessors: each looks its control or item up
// anew, by name, and returns it through the checked cast.
#include "runtime/NewObject.h"
#include "window/KarutaWindow.h"

#define CONTROL_ACCESSOR(Name, Type)                        \
    Ref<Type> KarutaWindowClass::Name()                     \
    {                                                       \
        return Cast<Type>(_ControlByName(#Name));           \
    }

Ref<Canvas> KarutaWindowClass::CardCanvas(int64_t index)
{
    return Cast<Canvas>(_ControlByNameIndex("CardCanvas", index));
}

Ref<Canvas> KarutaWindowClass::FudaCanvas(int64_t index)
{
    return Cast<Canvas>(_ControlByNameIndex("FudaCanvas", index));
}

CONTROL_ACCESSOR(StaticText1, ::Label)
CONTROL_ACCESSOR(StaticText2, ::Label)
CONTROL_ACCESSOR(StaticText3, ::Label)
CONTROL_ACCESSOR(ScoreFiled, ::TextField)
CONTROL_ACCESSOR(StaticText4, ::Label)
CONTROL_ACCESSOR(TotalScoreField, ::TextField)
CONTROL_ACCESSOR(StaticText5, ::Label)
CONTROL_ACCESSOR(TimeField, ::TextField)
CONTROL_ACCESSOR(MyTimer, ::Timer)
CONTROL_ACCESSOR(Separator1, ::Separator)
CONTROL_ACCESSOR(StartButton, PushButton)
CONTROL_ACCESSOR(OdaiField, TextArea)
CONTROL_ACCESSOR(ListBox1, Listbox)
CONTROL_ACCESSOR(ListBox2, Listbox)
CONTROL_ACCESSOR(ListBox3, Listbox)
CONTROL_ACCESSOR(ListBox4, Listbox)
CONTROL_ACCESSOR(StaticText6, ::Label)
CONTROL_ACCESSOR(KaisuField, ::TextField)
CONTROL_ACCESSOR(StaticText7, ::Label)
CONTROL_ACCESSOR(StaticText8, ::Label)
CONTROL_ACCESSOR(HighScoreField, ::TextField)
CONTROL_ACCESSOR(ShogoText, ::Label)
CONTROL_ACCESSOR(Separator2, ::Separator)
CONTROL_ACCESSOR(MyField, TextArea)
CONTROL_ACCESSOR(MyCanvas, Canvas)

#undef CONTROL_ACCESSOR

#define MENU_ITEM_ACCESSOR(Name, Type)                    \
    Ref<Type> KarutaWindowClass::Name()                   \
    {                                                     \
        return Cast<Type>(MenuBar()->_Lookup(#Name));     \
    }

MENU_ITEM_ACCESSOR(UntitledMenu2, MenuItem)
MENU_ITEM_ACCESSOR(EditMenu, MenuItem)
MENU_ITEM_ACCESSOR(UntitledMenu3, MenuItem)
MENU_ITEM_ACCESSOR(EditClear, MenuItem)
MENU_ITEM_ACCESSOR(EditPaste, MenuItem)
MENU_ITEM_ACCESSOR(EditCopy, MenuItem)
MENU_ITEM_ACCESSOR(EditCut, MenuItem)
MENU_ITEM_ACCESSOR(UntitledMenu0, MenuItem)
MENU_ITEM_ACCESSOR(EditUndo, MenuItem)
MENU_ITEM_ACCESSOR(FileMenu, MenuItem)
MENU_ITEM_ACCESSOR(UntitledMenu4, MenuItem)
MENU_ITEM_ACCESSOR(FileQuit, QuitMenuItem)
MENU_ITEM_ACCESSOR(UntitledMenu1, MenuItem)
MENU_ITEM_ACCESSOR(UntitledMenu5, MenuItem)

#undef MENU_ITEM_ACCESSOR
