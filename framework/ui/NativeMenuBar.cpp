// Placeholder until the Qt menus are built.
#include "ui/NativeMenuBar.h"

void InstallNativeMenuBar(QMainWindow&, const Ref<MenuBar>&) { }
