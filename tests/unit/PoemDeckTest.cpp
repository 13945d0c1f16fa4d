#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QString>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "unit/data/PoemDeckDigests.h"
#include "window/PoemDeck.h"

namespace {

using PoemDeck::kPoemCount;

std::u32string Characters(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU32String();
}

std::string Sha256(std::string_view text)
{
    QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

std::size_t CharacterCount(std::string_view text)
{
    return Characters(text).size();
}

std::vector<std::string> Rows(int listBox)
{
    std::vector<std::string> rows;
    std::string text = PoemDeck::ListBoxRows(listBox);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\r', start)) != std::string::npos; start = end + 1)
        rows.push_back(text.substr(start, end - start));
    rows.push_back(text.substr(start));
    return rows;
}

int ExpectedPromptLength(int poem)
{
    static const std::set<int> thirty = {16, 51, 53, 78, 84};
    static const std::set<int> thirtyThree = {5, 6, 8, 83};
    static const std::set<int> thirtyTwo = {1, 2, 3, 7, 10, 17, 19, 22, 25, 29, 33, 34, 39, 41, 45, 50,
                                            56, 59, 60, 61, 64, 68, 71, 72, 73, 74, 77, 79, 80, 86, 89, 92};
    if (thirty.contains(poem))
        return 30;
    if (thirtyThree.contains(poem))
        return 33;
    if (thirtyTwo.contains(poem))
        return 32;
    return 31;
}

bool AllPlainHiragana(std::string_view text)
{
    for (char32_t character : Characters(text)) {
        if (character < U'\u3042' || character > U'\u3093')
            return false;
    }
    return true;
}

}

TEST(PoemDeckPrompts, EachHasItsOwnLengthOfPlainHiragana)
{
    for (int poem = 0; poem < kPoemCount; ++poem) {
        SCOPED_TRACE(poem);
        EXPECT_EQ(CharacterCount(PoemDeck::Prompt(poem)), static_cast<std::size_t>(ExpectedPromptLength(poem)));
        EXPECT_TRUE(AllPlainHiragana(PoemDeck::Prompt(poem)));
    }
}

TEST(PoemDeckTexts, EveryPromptAndLowerVerseMatchesItsDigest)
{
    struct Column {
        const char* text;
        std::string_view (*read)(int);
        const std::array<PoemDeckDigests::Row, kPoemCount>& digests;
    };
    const Column columns[] = {
        { "prompt", PoemDeck::Prompt, PoemDeckDigests::kPrompts },
        { "lower verse", PoemDeck::LowerVerse, PoemDeckDigests::kLowerVerses },
    };
    for (const Column& column : columns) {
        for (int poem = 0; poem < kPoemCount; ++poem) {
            ASSERT_EQ(column.digests[poem].poem, poem) << "digest table of the " << column.text << "s";
            EXPECT_EQ(Sha256(column.read(poem)), column.digests[poem].sha256)
                << "the " << column.text << " of poem " << poem << " reads " << column.read(poem);
        }
    }
}

TEST(PoemDeckPrompts, TwelveAndFiftyFourDifferOnlyInTheirTenthCharacter)
{
    std::u32string twelve = Characters(PoemDeck::Prompt(12));
    std::u32string fiftyFour = Characters(PoemDeck::Prompt(54));
    ASSERT_EQ(twelve.size(), fiftyFour.size());
    EXPECT_EQ(twelve[9], U'を');
    EXPECT_EQ(fiftyFour[9], U'お');
    twelve[9] = fiftyFour[9];
    EXPECT_EQ(twelve, fiftyFour);
}

TEST(PoemDeckPrompts, NoTwoAreEqual)
{
    std::set<std::string_view> distinct;
    for (int poem = 0; poem < kPoemCount; ++poem)
        distinct.insert(PoemDeck::Prompt(poem));
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kPoemCount));
}

TEST(PoemDeckListBoxes, TextsHaveTheirStoredByteLengths)
{
    EXPECT_EQ(PoemDeck::ListBoxRows(1).size(), 11814u);
    EXPECT_EQ(PoemDeck::ListBoxRows(2).size(), 2173u);
    EXPECT_EQ(PoemDeck::ListBoxRows(3).size(), 4744u);
    EXPECT_EQ(PoemDeck::ListBoxRows(4).size(), 2164u);
}

TEST(PoemDeckListBoxes, PromptsOfTheFirstHalfLeadListBox1AndTheSecondHalfFillListBox3)
{
    std::vector<std::string> first = Rows(1);
    std::vector<std::string> third = Rows(3);
    ASSERT_EQ(first.size(), 124u);
    ASSERT_EQ(third.size(), 50u);
    for (int row = 0; row < 50; ++row) {
        EXPECT_EQ(first[row], PoemDeck::Prompt(row));
        EXPECT_EQ(third[row], PoemDeck::Prompt(row + 50));
    }
}

TEST(PoemDeckListBoxes, LaterRowsOfListBox1RepeatEarlierOnes)
{
    std::vector<std::string> rows = Rows(1);
    ASSERT_EQ(rows.size(), 124u);
    EXPECT_EQ(rows[50], PoemDeck::Prompt(0));
    EXPECT_EQ(rows[73], PoemDeck::Prompt(23));
    EXPECT_EQ(rows[74], PoemDeck::Prompt(0));
    EXPECT_EQ(rows[123], PoemDeck::Prompt(49));

    std::u32string copy = Characters(rows[99]);
    std::u32string original = Characters(rows[25]);
    ASSERT_EQ(copy.size(), original.size());
    EXPECT_EQ(copy[20], U'ち');
    EXPECT_EQ(original[20], U'に');
    copy[20] = original[20];
    EXPECT_EQ(copy, original);
}

TEST(PoemDeckListBoxes, LowerVerseBoxesHoldTheVersesOfTheirHalf)
{
    std::vector<std::string> second = Rows(2);
    std::vector<std::string> fourth = Rows(4);
    ASSERT_EQ(second.size(), 50u);
    ASSERT_EQ(fourth.size(), 50u);
    EXPECT_EQ(second[49], PoemDeck::LowerVerse(49));
    EXPECT_EQ(fourth[0], PoemDeck::LowerVerse(50));
}

TEST(PoemDeckLowerVerses, LengthsAndQuotedVerses)
{
    std::map<std::size_t, int> verseCountByLength;
    for (int poem = 0; poem < kPoemCount; ++poem) {
        SCOPED_TRACE(poem);
        EXPECT_TRUE(AllPlainHiragana(PoemDeck::LowerVerse(poem)));
        ++verseCountByLength[CharacterCount(PoemDeck::LowerVerse(poem))];
    }
    EXPECT_EQ(verseCountByLength, (std::map<std::size_t, int>{{14, 88}, {15, 11}, {16, 1}}));
    EXPECT_EQ(PoemDeck::LowerVerse(0), "わがころもではつゆにぬれつつ");
    EXPECT_EQ(PoemDeck::LowerVerse(20), "ありあけのつきをまちいでつるかな");
    EXPECT_EQ(PoemDeck::LowerVerse(50), "さしもしらじなもゆるおもひを");
}

TEST(PoemDeckLowerVerses, AreDistinctAndEndNoPrompt)
{
    std::set<std::string_view> distinct;
    for (int poem = 0; poem < kPoemCount; ++poem) {
        std::string_view verse = PoemDeck::LowerVerse(poem);
        distinct.insert(verse);
        for (int prompt = 0; prompt < kPoemCount; ++prompt)
            EXPECT_FALSE(PoemDeck::Prompt(prompt).ends_with(verse)) << "verse " << poem << ", prompt " << prompt;
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kPoemCount));
}
