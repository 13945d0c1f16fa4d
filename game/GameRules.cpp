#include "game/GameRules.h"

#include "runtime/Text.h"

namespace {

struct TitleBand {
    int64_t lowestTotal;
    const char* title;
};

// Tried from the top; the first band whose lower bound the total reaches wins.
constexpr TitleBand TitleTable[] = {
    { 100, "大歌聖" },
    { 90, "歌聖" },
    { 80, "六歌仙" },
    { 70, "三十六歌仙" },
    { 60, "左大臣" },
    { 50, "右大臣" },
    { 40, "大納言" },
    { 30, "中納言" },
    { 10, "さきもり" },
};

constexpr const char* kTitleBelowAllBands = "詠み人知らず";

}

int64_t PointsForElapsed(double elapsedSeconds)
{
    return static_cast<int64_t>(20.0 - elapsedSeconds);
}

int64_t RevealedCharacterCount(double elapsedSeconds)
{
    return static_cast<int64_t>(elapsedSeconds);
}

std::string TitleForTotal(int64_t total)
{
    for (auto& band : TitleTable) {
        if (total >= band.lowestTotal)
            return band.title;
    }
    return kTitleBelowAllBands;
}

std::string EndOfGameMessage(int64_t total, const std::string& title)
{
    return "ゲーム終了です。" + Chr(13) + "あなたの総得点は" + Str(total) + "です。" + Chr(13) + "あなたの称号は" + title
        + "です。";
}

int64_t PoemDealt(int64_t round, int64_t slot)
{
    return (round - 1) * kSlotCount + slot;
}
