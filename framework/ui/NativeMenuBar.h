#pragma once

// Framework-internal: shows a MenuBar tree as the Qt menu bar of a window.
// Both installers raise ThreadAccessingUIException off the main thread.
#include "runtime/Ref.h"
#include "ui/MenuItem.h"

class QMainWindow;

void InstallNativeMenuBar(QMainWindow& window, const Ref<MenuBar>& bar);
// For a window that shows no bar: the bar's shortcuts alone, so that Quit and
// the other shortcuts answer in every window.
void InstallMenuShortcuts(QMainWindow& window, const Ref<MenuBar>& bar);
