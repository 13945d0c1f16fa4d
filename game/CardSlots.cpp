// The card slots' pictures: the green cloth at open, a poem's card at each
// deal, and the backdrop stretched over the canvas at every paint.
#include "game/CardPictureOfPoem.h"
#include "game/Pictures.h"
#include "window/KarutaWindow.h"

void KarutaWindowClass::Fuda(int64_t n)
{
    auto poem = (*FudaNum)(n);
    if (poem < 0 || poem > 99)
        return;
    auto card = FudaCanvas(n);
    if (!card)
        RaiseNilObjectException();
    card->SetBackdrop(CardPictureOfPoem(poem));
}

namespace {

void ShowGreenCloth(const Ref<Canvas>& canvas)
{
    canvas->SetBackdrop(Green());
}

void PaintBackdropStretched(const Ref<Canvas>& canvas, const Ref<Graphics>& g)
{
    auto picture = canvas->Backdrop();
    if (!picture)
        return;
    g->DrawPicture(picture, 0, 0, canvas->Width(), canvas->Height(), 0, 0, picture->Width(), picture->Height());
}

}

void KarutaWindowClass::CardCanvas_Open(Ref<Canvas> me)
{
    ShowGreenCloth(me);
}

void KarutaWindowClass::FudaCanvas_Open(Ref<Canvas> me)
{
    ShowGreenCloth(me);
}

void KarutaWindowClass::CardCanvas_Paint(Ref<Canvas> me, Ref<Graphics> g, Ref<Array<Rect>>)
{
    PaintBackdropStretched(me, g);
}

void KarutaWindowClass::FudaCanvas_Paint(Ref<Canvas> me, Ref<Graphics> g, Ref<Array<Rect>>)
{
    PaintBackdropStretched(me, g);
}
