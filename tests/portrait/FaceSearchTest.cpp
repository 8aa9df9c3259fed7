#include "Form2Fixture.h"
#include "Form2State.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The face search of the image settings window: which rows a text finds, and
// which face a picked row chooses.

namespace {

using portrait::FaceCategory;

int entryOf(FaceCategory category, int position)
{
    return (category == FaceCategory::Alternate ? portrait::AlternateFaceFirstEntry : 0) + position;
}

void search(portrait::Form2& window, const std::string& text)
{
    window.Text1.setText(text);
    window.Command1.click();
}

// A row of the result and the face that picking it must choose.
struct Pick {
    int row;
    FaceCategory category;
    int position;
};

struct SearchCase {
    const char* name;
    const char* text;
    int rowCount;
    std::vector<std::pair<int, std::string>> rowsSeen;  // row, its text
    std::vector<Pick> picks;                            // in the order the player picks them
};

void PrintTo(const SearchCase& search, std::ostream* out)
{
    *out << search.name;
}

const std::vector<SearchCase> Searches = {
    {"NameOfAHistoricalAndAnAlternateFace", "張飛", 2, {{0, "0001 張飛"}, {1, "1001 張飛"}},
     {{0, FaceCategory::Historical, 1}, {1, FaceCategory::Alternate, 0}, {0, FaceCategory::Historical, 1}}},
    {"NumberOfTheFirstAlternateFace", "1001", 1, {{0, "1001 張飛"}}, {{0, FaceCategory::Alternate, 0}}},
    {"NameOfTheFirstHistoricalFace", "楊奉", 1, {{0, "0000 楊奉"}}, {{0, FaceCategory::Historical, 0}}},
    // Position and face number part from the first gap of the historical list on.
    {"NameOfTheLastAlternateFace", "貂蟬", 2, {{0, "0566 貂蟬"}, {1, "1566 貂蟬"}},
     {{1, FaceCategory::Alternate, 24}, {0, FaceCategory::Historical, 553}}},
    // Every historical number holds a 0; of the alternate ones, 21 do.
    {"DigitOfManyNumbers", "0", 786, {{0, "0000 楊奉"}, {764, "0833 蕭何"}, {765, "1001 張飛"}, {785, "1091 周瑜"}},
     {{765, FaceCategory::Alternate, 0},
      {764, FaceCategory::Historical, 764},
      {785, FaceCategory::Alternate, 20},
      {0, FaceCategory::Historical, 0}}},
    {"NumberOfANewOfficerFace", "2000", 0, {}, {}},
    {"FullWidthDigit", "０", 0, {}, {}},
    {"NameAsTheOtherBuildsSpellIt", "孔胄", 0, {}, {}},
};

class FaceSearch : public Form2Fixture, public ::testing::WithParamInterface<SearchCase> {};

// The window opens on a new-officer face, which no search finds, so that
// every pick has to switch the category and disable the new-officer list.
TEST_P(FaceSearch, ListsEveryMatchAndEachPickChoosesItsOwnFace)
{
    const SearchCase& searchCase = GetParam();
    portrait::Form2& window = open("2000");
    window.Text1.setText(searchCase.text);
    const Form2Choice beforeSearch = choiceOf(window);

    window.Command1.click();
    const Form2SearchResult found = searchResultOf(window);
    window.Command1.click();

    EXPECT_EQ(searchResultOf(window), found) << "the same search again";
    ASSERT_EQ(found.rows.size(), static_cast<std::size_t>(searchCase.rowCount));
    EXPECT_EQ(found.hits.size(), found.rows.size());
    EXPECT_EQ(found.pickedRow, -1);
    for (const auto& [row, text] : searchCase.rowsSeen)
        EXPECT_EQ(found.rows.at(row), text) << "row " << row;
    EXPECT_EQ(choiceOf(window), beforeSearch) << "a search chooses nothing";
    EXPECT_TRUE(host.messages.empty());

    for (std::size_t pick = 0; pick < searchCase.picks.size(); ++pick) {
        const auto [row, category, position] = searchCase.picks[pick];
        SCOPED_TRACE("row " + std::to_string(row));
        // A fresh mark, so that only a preview read for this pick shows it.
        markGameFace(entryOf(category, position), static_cast<std::uint8_t>(0x60 + pick));
        window.List1.choose(row);
        const Form2Choice chosen = choiceOf(window);
        EXPECT_EQ(chosen.optionsOn, std::vector{category});
        EXPECT_EQ(chosen.listsEnabled, std::vector{category});
        EXPECT_EQ(listOf(window, category).listIndex(), position);
        EXPECT_EQ(shownMark(), 0x60 + static_cast<int>(pick)) << "the preview ends on the picked face";
        EXPECT_EQ(window.List1.items(), found.rows);
        EXPECT_EQ(window.List1.listIndex(), row);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, FaceSearch, ::testing::ValuesIn(Searches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form2Fixture, ASearchReplacesTheLastResultWhole)
{
    portrait::Form2& window = open("0001");
    search(window, "0");
    window.List1.choose(3);
    search(window, "張飛");
    search(window, "貂蟬");

    EXPECT_EQ(searchResultOf(window),
              (Form2SearchResult{{"0566 貂蟬", "1566 貂蟬"},
                                 {{FaceCategory::Historical, 553}, {FaceCategory::Alternate, 24}},
                                 -1}));
    window.List1.choose(1);
    EXPECT_EQ(window.Combo2.listIndex(), 24);

    search(window, "2000");
    EXPECT_EQ(searchResultOf(window), Form2SearchResult{});
}

// A pick leaves whatever category was on for the picked face's own.
TEST_F(Form2Fixture, APickFromAnyCategoryChoosesTheFacesOwnCategoryOnly)
{
    addPlayerFaceFile("San11Face01.fce", 3000, 2);
    for (const char* openedOn : {"2000", "3001", "1001", "0001"}) {
        SCOPED_TRACE(openedOn);
        portrait::Form2& window = open(openedOn);
        search(window, "楊奉");
        window.List1.choose(0);
        const Form2Choice chosen = choiceOf(window);
        EXPECT_EQ(chosen.optionsOn, std::vector{FaceCategory::Historical});
        EXPECT_EQ(chosen.listsEnabled, std::vector{FaceCategory::Historical});
        EXPECT_EQ(window.Combo1.listIndex(), 0);
        EXPECT_TRUE(window.Command3.enabled());
    }
}

// "搜尋" can be pressed exactly while the box holds a character; the box
// takes four characters, typed or pasted.
TEST_F(Form2Fixture, SearchButtonFollowsTheBoxOfAtMostFourCharacters)
{
    struct Edit {
        std::string edited;
        int cursor;
        std::string kept;
        bool searchEnabled;
    };
    const Edit edits[] = {
        {"a", 1, "a", true},
        {"", 0, "", false},
        {"張飛關羽趙雲", 6, "張飛關羽", true},  // pasted
        {"張飛關羽x", 5, "張飛關羽", true},     // a fifth character typed
        {"張飛關", 3, "張飛關", true},
        {" ", 1, " ", true},  // a blank is a character to search for
        {"", 0, "", false},
    };
    portrait::Form2& window = open("0001");
    EXPECT_FALSE(window.Command1.enabled());
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.edited);
        EXPECT_EQ(window.Text1.takePlayerEdit(edit.edited, edit.cursor).text, edit.kept);
        EXPECT_EQ(window.Text1.text(), edit.kept);
        EXPECT_EQ(window.Command1.enabled(), edit.searchEnabled);
    }
}

// Names are found only as the build's list spells them.
TEST_F(Form2Fixture, FindsANameInTheSpellingOfTheBuild)
{
    mainWindow.Text9.setText("0001");
    struct Spelling {
        const BuildSettings& build;
        const char* found;
        const char* otherSpelling;
    };
    for (const Spelling& spelling : {Spelling{velmorineSettings(), "0057 孔胄", "孔伷"},
                                     Spelling{velmoraSettings(), "0057 孔伷", "孔胄"}}) {
        SCOPED_TRACE(spelling.found);
        portrait::Form2 window(host, spelling.build, registry, mainWindow.Text9, mainWindow);
        window.show();
        EXPECT_EQ(window.Combo1.item(57), spelling.found);
        search(window, std::string(spelling.found).substr(5));
        EXPECT_EQ(window.List1.items(), std::vector<std::string>{spelling.found});
        search(window, spelling.otherSpelling);
        EXPECT_TRUE(window.List1.items().empty());
    }
}

}  // namespace
