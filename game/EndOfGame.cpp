// The end of a game: clear the table, award the title and report the result.
#include "app/MessageWindow.h"
#include "game/GameRules.h"
#include "window/KarutaWindow.h"

void KarutaWindowClass::EndGame()
{
    Kaisu = 0;
    for (int64_t slot = 0; slot < kSlotCount; ++slot)
        FudaCanvas(slot)->SetBackdrop(Nil);
    OdaiField()->SetText("");
    shogo = TitleForTotal(TotalPoint);
    MessageWindow()->Message()->SetText(EndOfGameMessage(TotalPoint, shogo));
    MessageWindow()->Show();
    ShogoText()->SetText(shogo);
    TotalPoint = 0;
}
