// Opening the main window: its playing size, the starting values, the poem
// deck loaded out of the hidden list boxes, and the fonts.
#include "runtime/Text.h"
#include "window/KarutaWindow.h"

void KarutaWindowClass::Event_Open()
{
    SetHeight(510);
    SetWidth(570);
    MyPoint = 0;
    TotalPoint = 0;
    HighScore = 0;
    MyFont = "平成明朝";
    Kaisu = 0;
    shogo = "なし";
    ShogoText()->SetText(shogo);
    for (int64_t poem = 0; poem <= 49; ++poem)
        (*OdaiString)(poem) = ListBox1()->List(poem);
    for (int64_t poem = 50; poem <= 99; ++poem)
        (*OdaiString)(poem) = ListBox3()->List(poem - 50);
    OdaiField()->SetTextFont(MyFont);
    StartButton()->SetTextFont(MyFont);
    StaticText1()->SetTextFont(MyFont);
    StaticText2()->SetTextFont(MyFont);
}

void KarutaWindowClass::ScoreFiled_Open(Ref<::TextField>)
{
    ScoreFiled()->SetText(Str(MyPoint));
}

void KarutaWindowClass::TotalScoreField_Open(Ref<::TextField>)
{
    TotalScoreField()->SetText(Str(TotalPoint));
}

void KarutaWindowClass::KaisuField_Open(Ref<::TextField>)
{
    KaisuField()->SetText(Str(Kaisu));
}

void KarutaWindowClass::HighScoreField_Open(Ref<::TextField>)
{
    HighScoreField()->SetText(Str(HighScore));
}
