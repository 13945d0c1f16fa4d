#pragma once

// The main window's controls and menu items, each written once here: the
// window's accessors, their class-table entries and the names and kinds of the
// layout rows are all made from these lists.

// How the window builds a control: the two slot canvas classes, the window's
// own timer class, or the framework's control of that name.
enum class ControlKind { Frame, Card, Timer, Label, TextField, TextArea, Separator, Listbox, PushButton, Canvas };

// Each control name once, in the order of its first creation, with its kind
// and the class its accessor returns. ARRAY names a control array, found by
// name and index; SINGLE a control found by name alone.
#define KARUTA_WINDOW_CONTROLS(ARRAY, SINGLE)     \
    ARRAY(CardCanvas, Frame, Canvas)              \
    ARRAY(FudaCanvas, Card, Canvas)               \
    SINGLE(StaticText1, Label, Label)             \
    SINGLE(StaticText2, Label, Label)             \
    SINGLE(StaticText3, Label, Label)             \
    SINGLE(ScoreFiled, TextField, TextField)      \
    SINGLE(StaticText4, Label, Label)             \
    SINGLE(TotalScoreField, TextField, TextField) \
    SINGLE(StaticText5, Label, Label)             \
    SINGLE(TimeField, TextField, TextField)       \
    SINGLE(MyTimer, Timer, Timer)                 \
    SINGLE(Separator1, Separator, Separator)      \
    SINGLE(StartButton, PushButton, PushButton)   \
    SINGLE(OdaiField, TextArea, TextArea)         \
    SINGLE(ListBox1, Listbox, Listbox)            \
    SINGLE(ListBox2, Listbox, Listbox)            \
    SINGLE(ListBox3, Listbox, Listbox)            \
    SINGLE(ListBox4, Listbox, Listbox)            \
    SINGLE(StaticText6, Label, Label)             \
    SINGLE(KaisuField, TextField, TextField)      \
    SINGLE(StaticText7, Label, Label)             \
    SINGLE(StaticText8, Label, Label)             \
    SINGLE(HighScoreField, TextField, TextField)  \
    SINGLE(ShogoText, Label, Label)               \
    SINGLE(Separator2, Separator, Separator)      \
    SINGLE(MyField, TextArea, TextArea)           \
    SINGLE(MyCanvas, Canvas, Canvas)

// The menu bar's items that the window finds by name, in class-table order
// (the top-level menus from the last, each followed by its entries from the
// last), with the class each accessor returns.
#define KARUTA_WINDOW_MENU_ITEMS(ITEM) \
    ITEM(UntitledMenu2, MenuItem)      \
    ITEM(EditMenu, MenuItem)           \
    ITEM(UntitledMenu3, MenuItem)      \
    ITEM(EditClear, MenuItem)          \
    ITEM(EditPaste, MenuItem)          \
    ITEM(EditCopy, MenuItem)           \
    ITEM(EditCut, MenuItem)            \
    ITEM(UntitledMenu0, MenuItem)      \
    ITEM(EditUndo, MenuItem)           \
    ITEM(FileMenu, MenuItem)           \
    ITEM(UntitledMenu4, MenuItem)      \
    ITEM(FileQuit, QuitMenuItem)       \
    ITEM(UntitledMenu1, MenuItem)      \
    ITEM(UntitledMenu5, MenuItem)
