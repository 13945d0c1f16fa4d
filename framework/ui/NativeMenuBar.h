#pragma once

// Framework-internal: shows a MenuBar tree as the Qt menu bar of a window.
#include "runtime/Ref.h"
#include "ui/MenuItem.h"

class QMainWindow;

void InstallNativeMenuBar(QMainWindow& window, const Ref<MenuBar>& bar);
