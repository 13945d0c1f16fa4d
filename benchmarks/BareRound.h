#pragma once

#include <QImage>
#include <array>

class BareWindow;

// A round of the game as bare Qt shows it.
// The start button's work: the mark wiped at once, the prompt emptied, the
// round shown and ten card pictures put in their slots.
void DealBare(BareWindow& window, int round, const std::array<QImage, 10>& pictures);
// What our answer leaves for the next deal: the whole prompt of `poem` and a
// mark, repainted.
void AnswerBare(BareWindow& window, int poem);
