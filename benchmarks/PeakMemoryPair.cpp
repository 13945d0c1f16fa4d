// Peak memory: a fresh child process a side, three whole games against a bare window holding the same 101 decoded pictures.
#include <QPlainTextEdit>
#include <cstdio>
#include <string>
#include <vector>

#include "BareWindow.h"
#include "ChildProcess.h"
#include "GameSession.h"
#include "Pairs.h"
#include "window/PoemDeck.h"
#include "ProcessStatus.h"

namespace {

long PeakResidentKilobytes()
{
    return ProcessStatusField("VmHWM:");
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

// The same rounds in bare Qt: pictures decoded on first use and kept, the
// same ticks and the same answer (texts and a mark).
void ShowPicturesInBareWindow()
{
    BareWindow window(QImage(ResourcePath("Green.bmp")));
    window.show();
    QImage mark(50, 50, QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    std::vector<QImage> pictures(100);
    for (int round = 0; round < 30; ++round) {
        auto poem = QString::fromUtf8(PoemDeck::Prompt(round % 10 * 10));
        window.mark->SetPicture(QImage());
        window.mark->repaint();
        window.prompt->setPlainText("");
        ShowInField(window.round, QString::number(round % 10 + 1));
        for (int slot = 0; slot < 10; ++slot) {
            QImage& picture = pictures[round % 10 * 10 + slot];
            if (picture.isNull())
                picture = QImage(ResourcePath(CardFileName(round % 10 * 10 + slot)));
            window.cards[slot]->SetPicture(picture);
        }
        ProcessPendingEvents();
        for (int tick = 1; tick <= 3; ++tick) {
            window.prompt->setPlainText(poem.left(tick));
            ShowInField(window.time, QString::number(tick));
            ShowInField(window.score, QString::number(0));
            ShowInField(window.total, QString::number(0));
            ProcessPendingEvents();
        }
        window.prompt->setPlainText(poem);
        window.mark->SetPicture(mark);
        ShowInField(window.time, QString::number(3.5));
        ShowInField(window.score, QString::number(10));
        ShowInField(window.total, QString::number(round * 10));
        ProcessPendingEvents();
    }
}

void PeakOfChild(benchmark::State& state, const char* role)
{
    for (auto _ : state) {
        long kilobytes = 0;
        double seconds = 0;
        if (std::sscanf(RunChild(role).constData(), "%ld %lf", &kilobytes, &seconds) != 2 || kilobytes <= 0) {
            state.SkipWithError("the child process reported no peak");
            break;
        }
        state.SetIterationTime(seconds);
        state.counters[kPeakCounter] = double(kilobytes);
    }
}

}

void PeakMemoryChild(std::string_view side)
{
    double seconds = Measured(side == "ours" ? PlayThreeGames : ShowPicturesInBareWindow);
    std::printf("%ld %.9f\n", PeakResidentKilobytes(), seconds);
}

void RegisterPeakMemoryPair()
{
    RegisterPair("PeakMemory", [](benchmark::State& state) { PeakOfChild(state, "peak-ours"); },
        [](benchmark::State& state) { PeakOfChild(state, "peak-bare"); },
        { .iterations = 1, .samples = 3, .countedIterations = 1 }, benchmark::kMillisecond);
}
