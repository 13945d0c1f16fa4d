#include "ui/NativeMenuBar.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "runtime/Runtime.h"
#include "ui/MainThread.h"

namespace {

constexpr const char* kInstallationName = "nativeMenuBarInstallation";

// Lives as a child of the window for as long as the Qt menus show the tree:
// it keeps the items alive and owns the actions, so replacing it withdraws
// the old shortcuts from the window.
class MenuBarInstallation : public QObject {
public:
    MenuBarInstallation(QMainWindow& window, Ref<MenuBar> bar)
        : QObject(&window)
        , bar_(std::move(bar))
    {
        setObjectName(kInstallationName);
    }

    QAction* NewAction(const Ref<MenuItem>& item)
    {
        auto* action = new QAction(QString::fromStdString(item->Text()), this);
        if (!item->KeyboardShortcut().empty()) {
            action->setShortcut(
                QKeySequence(QString::fromStdString(PlatformShortcutText(item->KeyboardShortcut())),
                    QKeySequence::PortableText));
        }
        action->setVisible(item->Visible());
        QObject::connect(action, &QAction::triggered, this,
            [item] { RuntimeInvokeProgramCode([&item] { item->PerformAction(); }); });
        return action;
    }

private:
    Ref<MenuBar> bar_;
};

bool IsShown(const MenuItem& item)
{
    return !item.Text().empty();
}

bool IsSeparator(const MenuItem& item)
{
    return item.Text() == "-";
}

void AddEntries(QMenu& menu, const MenuItem& parent, MenuBarInstallation& installation, QMainWindow& window)
{
    for (int64_t i = 0; i < parent.Count(); ++i) {
        auto item = parent.Item(i);
        if (!IsShown(*item))
            continue;
        if (IsSeparator(*item)) {
            menu.addSeparator();
        } else if (item->Count() > 0) {
            auto* submenu = menu.addMenu(QString::fromStdString(item->Text()));
            submenu->menuAction()->setVisible(item->Visible());
            AddEntries(*submenu, *item, installation, window);
        } else {
            auto* action = installation.NewAction(item);
            menu.addAction(action);
            // Shortcuts keep working while the bar itself is hidden.
            window.addAction(action);
        }
    }
}

void AddShortcuts(const MenuItem& parent, MenuBarInstallation& installation, QMainWindow& window)
{
    for (int64_t i = 0; i < parent.Count(); ++i) {
        auto item = parent.Item(i);
        if (!IsShown(*item) || IsSeparator(*item))
            continue;
        if (item->Count() > 0)
            AddShortcuts(*item, installation, window);
        else if (!item->KeyboardShortcut().empty())
            window.addAction(installation.NewAction(item));
    }
}

void WithdrawInstallation(QMainWindow& window)
{
    delete window.findChild<QObject*>(kInstallationName, Qt::FindDirectChildrenOnly);
}

}

void InstallNativeMenuBar(QMainWindow& window, const Ref<MenuBar>& bar)
{
    RequireMainThread();
    WithdrawInstallation(window);
    auto* menuBar = new QMenuBar(&window);
    window.setMenuBar(menuBar);
    if (!bar)
        return;
    auto* installation = new MenuBarInstallation(window, bar);
    for (int64_t i = 0; i < bar->Count(); ++i) {
        auto menuItem = bar->Item(i);
        if (!IsShown(*menuItem))
            continue;
        auto* menu = menuBar->addMenu(QString::fromStdString(menuItem->Text()));
        menu->menuAction()->setVisible(menuItem->Visible());
        AddEntries(*menu, *menuItem, *installation, window);
    }
}

void InstallMenuShortcuts(QMainWindow& window, const Ref<MenuBar>& bar)
{
    RequireMainThread();
    WithdrawInstallation(window);
    // A bar shown before goes with its menus.
    if (window.menuWidget())
        window.setMenuWidget(nullptr);
    if (!bar)
        return;
    auto* installation = new MenuBarInstallation(window, bar);
    for (int64_t i = 0; i < bar->Count(); ++i) {
        if (IsShown(*bar->Item(i)))
            AddShortcuts(*bar->Item(i), *installation, window);
    }
}
