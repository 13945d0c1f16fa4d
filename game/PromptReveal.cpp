// The one-second tick: reveals the prompt by the clock while a round runs and
// keeps the time and score fields in step with the game.
#include "game/GameRules.h"
#include "runtime/NewObject.h"
#include "runtime/Text.h"
#include "services/Date.h"
#include "window/KarutaWindow.h"

void KarutaWindowClass::MyTimer_Action(Ref<::Timer>)
{
    if (GameStarted)
        RevealPrompt();
    TimeField()->SetText(Str(MyTime));
    ScoreFiled()->SetText(Str(MyPoint));
    TotalScoreField()->SetText(Str(TotalPoint));
}

void KarutaWindowClass::RevealPrompt()
{
    // Worked out afresh from the clock, so a late tick never shifts the count.
    OKtime = RuntimeNewObject<Date>()->TotalSeconds();
    MyTime = OKtime - StartTime;
    OdaiField()->SetText(Left((*OdaiString)(OdaiNum), RevealedCharacterCount(MyTime)));
}
