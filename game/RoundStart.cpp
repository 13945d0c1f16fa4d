// A press of the start button begins the next round: wipe the mark, start the
// clock, close a finished game, deal ten poems and draw the prompt.
#include "game/GameRules.h"
#include "runtime/NewObject.h"
#include "runtime/Text.h"
#include "services/Date.h"
#include "services/Random.h"
#include "window/KarutaWindow.h"

void KarutaWindowClass::StartButton_Action(Ref<PushButton>)
{
    auto generator = RuntimeNewObject<Random>();
    auto pressedAt = RuntimeNewObject<Date>();
    MyCanvas()->Refresh(true);
    OdaiField()->SetText("");
    GameStarted = true;
    StartTime = pressedAt->TotalSeconds();
    // Round ten was started and never answered: that game ends now.
    if (Kaisu >= kRoundsPerGame)
        EndGame();
    Kaisu = Kaisu + 1;
    KaisuField()->SetText(Str(Kaisu));
    DealCards();
    OdaiNum = (*FudaNum)(generator->InRange(0, kSlotCount - 1));
}

void KarutaWindowClass::DealCards()
{
    // The deal order is poem order; only the prompt is drawn at random.
    for (int64_t j = 0; j <= 99; ++j)
        (*r)(j) = j;
    for (int64_t slot = 0; slot < kSlotCount; ++slot) {
        (*FudaNum)(slot) = (*r)(PoemDealt(Kaisu, slot));
        Fuda(slot);
    }
}
