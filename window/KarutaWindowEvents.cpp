#include "window/KarutaWindowEvents.h"

#include "runtime/NewObject.h"
#include "window/KarutaWindow.h"

namespace {

struct EventBinding {
    std::string_view control;
    void (*bind)(const Ref<Control>& control, KarutaWindowClass& window);
};

// One row a bound event: the control's name, then its event bound to the
// window's handler, for the control cast to its framework class.
#define BIND(control, Class, event, handler)                                              \
    EventBinding                                                                          \
    {                                                                                     \
        #control, [](const Ref<Control>& found, KarutaWindowClass& window) {              \
            Cast<Class>(found)->event.Bind(window, &KarutaWindowClass::handler);          \
        }                                                                                 \
    }

const EventBinding kBindings[] = {
    BIND(CardCanvas, Canvas, Open, CardCanvas_Open),
    BIND(CardCanvas, Canvas, Paint, CardCanvas_Paint),
    BIND(FudaCanvas, Canvas, MouseDown, FudaCanvas_MouseDown),
    BIND(FudaCanvas, Canvas, Open, FudaCanvas_Open),
    BIND(FudaCanvas, Canvas, Paint, FudaCanvas_Paint),
    BIND(ScoreFiled, TextField, Open, ScoreFiled_Open),
    BIND(TotalScoreField, TextField, Open, TotalScoreField_Open),
    BIND(MyTimer, Timer, Action, MyTimer_Action),
    BIND(StartButton, PushButton, Action, StartButton_Action),
    BIND(KaisuField, TextField, Open, KaisuField_Open),
    BIND(HighScoreField, TextField, Open, HighScoreField_Open),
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
