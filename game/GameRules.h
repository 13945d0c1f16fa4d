#pragma once

#include <cstdint>
#include <string>

// The rules of the game that need no window: pure and small.

inline constexpr int kSlotCount = 10;
inline constexpr int kRoundsPerGame = 10;

// Points of a right card: 20 less the elapsed seconds, truncated toward zero,
// with no bound either way.
int64_t PointsForElapsed(double elapsedSeconds);

// How many characters of the prompt show after that many seconds: the whole
// seconds elapsed, truncated toward zero.
int64_t RevealedCharacterCount(double elapsedSeconds);

// The title a game's total earns.
std::string TitleForTotal(int64_t total);

// The three lines of the end-of-game message, joined by CRs.
std::string EndOfGameMessage(int64_t total, const std::string& title);

// The poem that round `round` (1 to 10) deals into slot `slot` (0 to 9).
int64_t PoemDealt(int64_t round, int64_t slot);
