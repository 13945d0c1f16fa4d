// A press on a card answers the running round: judge it, mark it, score it,
// and close the game after its tenth round.
#include "game/GameRules.h"
#include "runtime/NewObject.h"
#include "runtime/Text.h"
#include "services/Date.h"
#include "window/FudaCanvas.h"
#include "window/KarutaWindow.h"

bool KarutaWindowClass::FudaCanvas_MouseDown(Ref<Canvas> me, int64_t, int64_t)
{
    // A press while no round runs answers nothing.
    if (!GameStarted)
        return false;
    try {
        auto slot = Cast<::FudaCanvas>(me)->Index();
        Seikai = (*FudaNum)(slot) == OdaiNum;
        OKtime = RuntimeNewObject<Date>()->TotalSeconds();
        MyTime = OKtime - StartTime;
        OdaiField()->SetText((*OdaiString)(OdaiNum));
        GameStarted = false;
        JudgeMark();
        MyPoint = Seikai ? PointsForElapsed(MyTime) : 0;
        TimeField()->SetText(Str(MyTime));
        ScoreFiled()->SetText(Str(MyPoint));
        TotalPoint = TotalPoint + MyPoint;
        TotalScoreField()->SetText(Str(TotalPoint));
        if (!(TotalPoint < HighScore)) {
            HighScore = TotalPoint;
            HighScoreField()->SetText(Str(HighScore));
        }
        if (Kaisu >= kRoundsPerGame)
            EndGame();
    } catch (...) {
        // The press handler drops every failure without a report, the
        // framework's exceptions and the standard library's alike.
    }
    return false;
}

void KarutaWindowClass::JudgeMark()
{
    MyCanvas()->Graphics()->SetForeColor(RGB(255, 0, 0, 0));
    if (Seikai) {
        MyCanvas()->Graphics()->DrawOval(0, 0, 50, 50);
    } else {
        MyCanvas()->Graphics()->DrawLine(0, 0, 50, 50);
        MyCanvas()->Graphics()->DrawLine(0, 50, 50, 0);
    }
}
