#include "window/KarutaWindowEvents.h"

#include <type_traits>

#include "runtime/NewObject.h"
#include "window/KarutaWindow.h"

namespace {

struct EventBinding {
    std::string_view control;
    void (*bind)(const Ref<Control>& control, KarutaWindowClass& window);
};

// The framework class of the control a handler answers: the class its first
// parameter refers to.
template <class Class, class Result, class... Rest>
std::type_identity<Class> ControlClassOf(Result (KarutaWindowClass::*)(Ref<Class>, Rest...));

// One row a bound event: the control's name, which must name one of the
// window's accessors, then its event bound to the window's handler, for the
// control cast to the class the handler takes.
#define BIND(control, event, handler)                                                       \
    EventBinding                                                                            \
    {                                                                                       \
        (static_cast<void>(&KarutaWindowClass::control), #control),                         \
            [](const Ref<Control>& found, KarutaWindowClass& window) {                      \
                using Class = decltype(ControlClassOf(&KarutaWindowClass::handler))::type;  \
                Cast<Class>(found)->event.Bind(window, &KarutaWindowClass::handler);        \
            }                                                                               \
    }

const EventBinding kBindings[] = {
    BIND(CardCanvas, Open, CardCanvas_Open),
    BIND(CardCanvas, Paint, CardCanvas_Paint),
    BIND(FudaCanvas, MouseDown, FudaCanvas_MouseDown),
    BIND(FudaCanvas, Open, FudaCanvas_Open),
    BIND(FudaCanvas, Paint, FudaCanvas_Paint),
    BIND(ScoreFiled, Open, ScoreFiled_Open),
    BIND(TotalScoreField, Open, TotalScoreField_Open),
    BIND(MyTimer, Action, MyTimer_Action),
    BIND(StartButton, Action, StartButton_Action),
    BIND(KaisuField, Open, KaisuField_Open),
    BIND(HighScoreField, Open, HighScoreField_Open),
};

#undef BIND

}

void BindControlEvents(KarutaWindowClass& window, std::string_view name, const std::function<Ref<Control>()>& findControl)
{
    for (auto& binding : kBindings) {
        if (binding.control == name)
            binding.bind(findControl(), window);
    }
}
