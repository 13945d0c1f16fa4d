#include "ui/FrameworkStartup.h"

#include <QApplication>

#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "runtime/Delegate.h"
#include "runtime/Runtime.h"
#include "runtime/WeakRef.h"
#include "services/Date.h"
#include "services/FileType.h"
#include "services/Random.h"
#include "ui/Application.h"
#include "ui/ApplicationStart.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Listbox.h"
#include "ui/MenuItem.h"
#include "ui/PaneChild.h"
#include "ui/PushButton.h"
#include "ui/TextArea.h"
#include "ui/TextField.h"
#include "ui/Timer.h"
#include "ui/Window.h"

namespace {

// Every framework class a program may use, from every layer; the widget layer
// is the one that sees them all.
constexpr ClassRecordBuilder kFrameworkClasses[] = {
    &Object::StaticClassInfo,
    &Delegate::StaticClassInfo,
    &Application::StaticClassInfo,
    &Window::StaticClassInfo,
    &PaneChildClassInfo,
    &Control::StaticClassInfo,
    &RectControl::StaticClassInfo,
    &Canvas::StaticClassInfo,
    &Label::StaticClassInfo,
    &TextField::StaticClassInfo,
    &TextArea::StaticClassInfo,
    &PushButton::StaticClassInfo,
    &Listbox::StaticClassInfo,
    &Timer::StaticClassInfo,
    &MenuItem::StaticClassInfo,
    &MenuBar::StaticClassInfo,
    &QuitMenuItem::StaticClassInfo,
    &FileType::StaticClassInfo,
    &WeakRef::StaticClassInfo,
    &Picture::StaticClassInfo,
    &Graphics::StaticClassInfo,
    &Random::StaticClassInfo,
    &Date::StaticClassInfo,
};

// QApplication keeps a reference to the argument count for its whole life;
// the application object itself lives until the process exits.
int qtArgumentCount = 0;
QApplication* ownApplication = nullptr;

}

void RuntimeInit(int argumentCount, char** arguments, char** /*environment*/, char** /*platformStrings*/)
{
    RuntimeSetFrameworkClasses(kFrameworkClasses);
    if (!QCoreApplication::instance()) {
        qtArgumentCount = argumentCount;
        ownApplication = NewApplicationOrExit(qtArgumentCount, arguments);
    }
    // Whether closing the last window quits is the framework's own decision.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}
