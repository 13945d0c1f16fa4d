// A deal, the start button's Action: the mark wiped at once, the prompt
// emptied, the round shown and ten card pictures put in their slots, from
// the state an answer leaves (the whole prompt and a mark).
// Cold deal: 21 fresh child processes a side, ten first deals each, every picture decoded and kept.
// Warm deal: one process a side, the 100 pictures already decoded and held, bare's round field showing its start as ours does; timed until the cards are queued for repaint, the repaint itself untimed.
#include <QImage>
#include <array>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

#include "BareRound.h"
#include "BareWindow.h"
#include "ChildProcess.h"
#include "GameSession.h"
#include "Pairs.h"
#include "game/GameRules.h"
#include "graphics/Picture.h"
#include "graphics/TestSeams.h"

namespace {

long MinorPageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Each cold sample is a fresh child process on either side, whose ten rounds
// are ten cold deals (the picture accessors keep what they load for life).
void ColdDealSide(benchmark::State& state, const char* role)
{
    double allFaults = 0;
    for (auto _ : state) {
        double seconds = 0;
        double faults = 0;
        if (std::sscanf(RunChild(role).constData(), "%lf %lf", &seconds, &faults) != 2) {
            state.SkipWithError("the cold deal child failed");
            break;
        }
        state.SetIterationTime(seconds / kRoundsPerGame);
        allFaults += faults / kRoundsPerGame;
    }
    state.counters["page_faults"] = benchmark::Counter(allFaults, benchmark::Counter::kAvgIterations);
}

void ColdDealOurs(benchmark::State& state)
{
    ColdDealSide(state, "cold-deal-ours");
}

void ColdDealBare(benchmark::State& state)
{
    ColdDealSide(state, "cold-deal-bare");
}

// The same ten cold deals in bare Qt, which keeps every picture it decodes
// as the game does.
void ColdDealBareChild()
{
    BareWindow window(QImage(ResourcePath("Green.bmp")));
    window.show();
    ProcessPendingEvents();
    std::vector<QImage> kept;
    kept.reserve(100);
    double seconds = 0;
    long faults = 0;
    for (int round = 0; round < kRoundsPerGame; ++round) {
        long faultsBefore = MinorPageFaults();
        seconds += Measured([&] {
            std::array<QImage, 10> pictures;
            for (int slot = 0; slot < 10; ++slot)
                pictures[slot] = QImage(ResourcePath(CardFileName(round * 10 + slot)));
            kept.insert(kept.end(), pictures.begin(), pictures.end());
            DealBare(window, round + 1, pictures);
        });
        faults += MinorPageFaults() - faultsBefore;
        AnswerBare(window, 0);
    }
    std::printf("%.9f %ld\n", seconds, faults);
}

void WarmDealOurs(benchmark::State& state)
{
    GameSession session;
    // One whole game first, so that every picture is in the cache.
    for (int round = 1; round <= 10; ++round) {
        session.Window()->StartButton()->Push();
        session.AnswerRight(3.0);
    }
    ProcessPendingEvents();
    for (auto _ : state) {
        TimeIteration(state, [&] { session.Window()->StartButton()->Push(); });
        session.AnswerRight(3.0);
        ProcessPendingEvents();
    }
}

void WarmDealBare(benchmark::State& state)
{
    BareWindow window(QImage(ResourcePath("Green.bmp")));
    window.show();
    std::array<std::array<QImage, 10>, 10> rounds;
    for (int poem = 0; poem < 100; ++poem)
        rounds[poem / 10][poem % 10] = QImage(ResourcePath(CardFileName(poem)));
    AnswerBare(window, 0);
    int round = 0;
    for (auto _ : state) {
        TimeIteration(state, [&] { DealBare(window, round + 1, rounds[round]); });
        round = (round + 1) % 10;
        AnswerBare(window, 0);
    }
}

}

// Round r of the first game deals poems 10(r-1) to 10r-1, none dealt before.
// The loader is wrapped only to count the loads, which proves each deal cold.
// Prints the seconds of the ten deals and the page faults they caused.
void ColdDealChild(std::string_view side)
{
    if (side == "bare") {
        ColdDealBareChild();
        return;
    }
    int loads = 0;
    RuntimeSetPictureLoader([&loads](const std::string& fileName) {
        ++loads;
        return LoadPictureFromResources(fileName);
    });
    double seconds = 0;
    long faults = 0;
    bool allCold = true;
    {
        GameSession session;
        ProcessPendingEvents();
        for (int round = 1; round <= kRoundsPerGame && allCold; ++round) {
            loads = 0;
            long faultsBefore = MinorPageFaults();
            seconds += Measured([&] { session.Window()->StartButton()->Push(); });
            faults += MinorPageFaults() - faultsBefore;
            allCold = loads == 10;
            session.AnswerRight(3.0);
            ProcessPendingEvents();
        }
    }
    RuntimeSetPictureLoader(nullptr);
    if (allCold)
        std::printf("%.9f %ld\n", seconds, faults);
}

void RegisterDealPairs()
{
    RegisterPair("ColdDeal", ColdDealOurs, ColdDealBare, { .iterations = 1, .samples = 21, .countedIterations = 1 },
        benchmark::kMicrosecond);
    RegisterPair("WarmDeal", WarmDealOurs, WarmDealBare, { .countedIterations = 20 }, benchmark::kMicrosecond);
}
