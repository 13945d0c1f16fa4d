// Peak resident memory: three whole games in our window, against a bare Qt
// window holding the same 101 decoded pictures. Each side runs in a child
// process of its own, so that the two peaks do not mix.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BareWindow.h"
#include "ChildProcess.h"
#include "GameSession.h"
#include "Pairs.h"
#include "window/PoemDeck.h"

namespace {

long PeakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:" && status >> value)
            return value;
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Every round shown and answered, a few ticks of the reveal in between.
void PlayThreeGames()
{
    GameSession session;
    for (int round = 1; round <= 30; ++round) {
        session.Window()->StartButton()->Push();
        ProcessPendingEvents();
        for (int tick = 0; tick < 3; ++tick) {
            session.AdvanceClock(1.0);
            session.Window()->MyTimer()->_CallAction();
            ProcessPendingEvents();
        }
        session.AnswerRight(0.5);
        ProcessPendingEvents();
    }
}

void ShowPicturesInBareWindow()
{
    QImage cloth(ResourcePath("Green.bmp"));
    BareWindow window(cloth);
    window.show();
    std::vector<QImage> pictures;
    for (int poem = 0; poem < 100; ++poem)
        pictures.emplace_back(ResourcePath(CardFileName(poem)));
    for (int round = 0; round < 30; ++round) {
        for (int slot = 0; slot < 10; ++slot)
            window.cards[slot]->SetPicture(pictures[round % 10 * 10 + slot]);
        window.prompt->setPlainText(QString::fromUtf8(PoemDeck::Prompt(round % 100)));
        window.round->setText(QString::number(round % 10 + 1));
        ProcessPendingEvents();
    }
}

void PeakOfChild(benchmark::State& state, const char* role)
{
    for (auto _ : state) {
        long kilobytes = RunChild(role).toLong();
        if (kilobytes <= 0) {
            state.SkipWithError("the child process reported no peak");
            break;
        }
        state.counters[kPeakCounter] = double(kilobytes);
    }
}

}

void PeakMemoryChild(std::string_view side)
{
    if (side == "ours")
        PlayThreeGames();
    else
        ShowPicturesInBareWindow();
    std::printf("%ld\n", PeakResidentKilobytes());
}

void RegisterPeakMemoryPair()
{
    benchmark::RegisterBenchmark("PeakMemory/ours", [](benchmark::State& state) { PeakOfChild(state, "peak-ours"); })
        ->Iterations(1);
    benchmark::RegisterBenchmark("PeakMemory/bare", [](benchmark::State& state) { PeakOfChild(state, "peak-bare"); })
        ->Iterations(1);
}
