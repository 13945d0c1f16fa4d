#pragma once

#include <cstdint>
#include <string>

#include "graphics/Graphics.h"
#include "graphics/Rect.h"
#include "plugin/Separator.h"
#include "runtime/Array.h"
#include "runtime/Ref.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/Listbox.h"
#include "ui/MenuItem.h"
#include "ui/PushButton.h"
#include "ui/TextArea.h"
#include "ui/TextField.h"
#include "ui/Timer.h"
#include "ui/Window.h"
#include "window/KarutaWindowControlList.h"

// The game's main window: it owns the controls and holds the whole game
// state; its methods are the game's handlers.
class KarutaWindow : public Window {
public:
    static const ClassRecord& StaticClassInfo();
    const ClassRecord& ClassInfo() const override { return StaticClassInfo(); }

    static void __Init(Object& window);
    static void __Exit(Object& window);

    // Window events.
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void Event_Open();

    // Controls, found again by name at every call: CardCanvas(index),
    // FudaCanvas(index), then StaticText1() to MyCanvas(), as the list names them.
#define KARUTA_DECLARE_ARRAY_ACCESSOR(Name, Kind, Declared) Ref<::Declared> Name(int64_t index);
#define KARUTA_DECLARE_ACCESSOR(Name, Kind, Declared) Ref<::Declared> Name();
    KARUTA_WINDOW_CONTROLS(KARUTA_DECLARE_ARRAY_ACCESSOR, KARUTA_DECLARE_ACCESSOR)
#undef KARUTA_DECLARE_ACCESSOR
#undef KARUTA_DECLARE_ARRAY_ACCESSOR

    // Control event handlers.
    void CardCanvas_Open(Ref<Canvas> me);
    void CardCanvas_Paint(Ref<Canvas> me, Ref<Graphics> g, Ref<Array<Rect>> areas);
    bool FudaCanvas_MouseDown(Ref<Canvas> me, int64_t x, int64_t y);
    void FudaCanvas_Open(Ref<Canvas> me);
    void FudaCanvas_Paint(Ref<Canvas> me, Ref<Graphics> g, Ref<Array<Rect>> areas);
    void ScoreFiled_Open(Ref<::TextField> me);
    void TotalScoreField_Open(Ref<::TextField> me);
    void MyTimer_Action(Ref<::Timer> sender);
    void StartButton_Action(Ref<PushButton> me);
    void KaisuField_Open(Ref<::TextField> me);
    void HighScoreField_Open(Ref<::TextField> me);

    // Menu items, found by name in the window's menu bar.
#define KARUTA_DECLARE_MENU_ITEM_ACCESSOR(Name, Declared) Ref<::Declared> Name();
    KARUTA_WINDOW_MENU_ITEMS(KARUTA_DECLARE_MENU_ITEM_ACCESSOR)
#undef KARUTA_DECLARE_MENU_ITEM_ACCESSOR

    // Shows poem FudaNum(n)'s card in slot n.
    void Fuda(int64_t n);
    // Closes a finished game: clears the table, awards the title, reports it.
    void EndGame();

    // The game state, in declaration order.
    int64_t n = 0;
    int64_t OdaiNum = 0;
    Ref<Array<int64_t>> FudaNum;
    bool Seikai = false;
    int64_t MyPoint = 0;
    int64_t TotalPoint = 0;
    double OKtime = 0.0;
    double StartTime = 0.0;
    double MyTime = 0.0;
    bool GameStarted = false;
    Ref<Array<std::string>> OdaiString;
    Ref<Array<std::string>> FudaString;
    bool Eclick = false;
    std::string MyFont;
    int64_t Kaisu = 0;
    std::string shogo;
    int64_t HighScore = 0;
    bool OkClick = false;
    Ref<Array<int64_t>> r;
    Ref<Array<int64_t>> k;
    Ref<Array<int64_t>> Memory;
    Ref<Array<int64_t>> Great;
    Ref<Array<int64_t>> GTO;

private:
    void CreateControlNumber(int number);
    void DealCards();
    void RevealPrompt();
    void JudgeMark();
};

using KarutaWindowClass = KarutaWindow;

// The shared instance: the live main window, or a new one (created, laid out
// and opened) when there is none.
Ref<KarutaWindowClass> KarutaWindow();
