// The control and menu item accessors: each looks its control or item up
// anew, by name, and returns it through the checked cast.
#include "runtime/NewObject.h"
#include "window/KarutaWindow.h"

#define KARUTA_ARRAY_ACCESSOR(Name, Kind, Declared)                        \
    Ref<::Declared> KarutaWindowClass::Name(int64_t index)                \
    {                                                                      \
        return Cast<::Declared>(_ControlByNameIndex(#Name, index));        \
    }

#define KARUTA_ACCESSOR(Name, Kind, Declared)                              \
    Ref<::Declared> KarutaWindowClass::Name()                             \
    {                                                                      \
        return Cast<::Declared>(_ControlByName(#Name));                    \
    }

KARUTA_WINDOW_CONTROLS(KARUTA_ARRAY_ACCESSOR, KARUTA_ACCESSOR)

#undef KARUTA_ACCESSOR
#undef KARUTA_ARRAY_ACCESSOR

#define KARUTA_MENU_ITEM_ACCESSOR(Name, Declared)                          \
    Ref<::Declared> KarutaWindowClass::Name()                             \
    {                                                                      \
        return Cast<::Declared>(MenuBar()->_Lookup(#Name));                \
    }

KARUTA_WINDOW_MENU_ITEMS(KARUTA_MENU_ITEM_ACCESSOR)

#undef KARUTA_MENU_ITEM_ACCESSOR
