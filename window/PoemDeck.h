#pragma once

#include <string>
#include <string_view>

// The hundred poems: for each poem number 0 to 99 its prompt (the whole poem)
// and its lower verse, in hiragana; and the rows of the four hidden list boxes
// that hold them in the main window's layout.
namespace PoemDeck {

inline constexpr int kPoemCount = 100;

std::string_view Prompt(int poem);
std::string_view LowerVerse(int poem);

// All rows of a list box (1 to 4) joined by single CRs, as its layout holds them.
std::string ListBoxRows(int listBox);

}
