#include "Form1Fixture.h"

#include "officer/RecordBytes.h"

#include <ostream>
#include <string>

// Another program writing the officer file while the window is open: a second
// copy of the editor on the same file, or the game.

namespace {

using officer::Form1;
using testing_support::Form1Fixture;
using testing_support::namedRecord;
using testing_support::ScriptedHost;
namespace R = officer::OfficerRecord;

// A second copy of the editor on the fixture's file, with its roster open.
struct OtherWindow {
    explicit OtherWindow(Form1Fixture& fixture) : form(host, fixture.build, fixture.home.registry())
    {
        form.load();
        form.Command1.click();
    }

    ScriptedHost host;
    Form1 form;
};

TEST(OtherWriterTest, NewOfficerTakesTheFirstSlotFreeInTheFileAndRefreshesTheRowsThatChanged)
{
    Form1Fixture fixture;
    fixture.putSlot(2, namedRecord({'L', 'i'}, {'u'}));
    Form1& form = fixture.startAndOpenRoster();
    OtherWindow other(fixture);
    other.form.Command3.click();             // the other copy makes its officer in slot 0
    fixture.putSlot(2, EmptySlotTemplate()); // and the game empties slot 2
    const auto otherOfficer = fixture.slot(0);

    form.Command3.click();

    EXPECT_EQ(fixture.slot(0), otherOfficer) << "the other copy's officer is kept";
    EXPECT_EQ(fixture.slot(1), velmoraSettings().NewOfficerTemplate());
    EXPECT_EQ(form.List1.listIndex(), 1);
    EXPECT_EQ(form.List1.item(0), "婠婠");
    EXPECT_EQ(form.List1.item(2), "(No Data)");
    EXPECT_TRUE(fixture.host.messages.empty());
}

// "刪除新武將" and "儲存變更" on a slot another program wrote since this
// window loaded it.
struct StaleCase {
    const char* name;
    void (*act)(Form1&);
    std::string ending;
    // Whether the slot holds what this window's action writes.
    bool (*writtenHere)(const OfficerRecordBytes& slot);
    std::string rowAfterWrite;
};

void PrintTo(const StaleCase& c, std::ostream* out)
{
    *out << c.name;
}

const StaleCase StaleCases[] = {
    {"Delete", [](Form1& form) { form.Command5.click(); }, "仍要刪除嗎？",
     [](const OfficerRecordBytes& slot) { return slot == EmptySlotTemplate(); }, "(No Data)"},
    {"Save",
     [](Form1& form) {
         form.Text4.setText("77");
         form.Command2.click();
     },
     "要以畫面上的資料覆蓋嗎？",
     [](const OfficerRecordBytes& slot) {
         return slot[R::Leadership.offset] == 77 && slot[0] == 'L' && slot[1] == 'i' && slot[2] == 0;
     },
     "Liu"},
};

class OtherWriterStaleSlotTest : public ::testing::TestWithParam<StaleCase> {};

TEST_P(OtherWriterStaleSlotTest, AsksNamingTheOfficerNowInTheSlotAndWritesOnlyOnYes)
{
    const StaleCase& c = GetParam();
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        Form1Fixture fixture;
        fixture.putSlot(1, namedRecord({'L', 'i'}, {'u'}));
        Form1& form = fixture.startAndOpenRoster();
        form.List1.setListIndex(1);
        // A second copy renames the officer and saves.
        OtherWindow other(fixture);
        other.form.List1.setListIndex(1);
        other.form.Text1.setText("Zh");
        other.form.Command2.click();
        const auto fileBefore = fixture.fileBytes();

        fixture.host.yesNoAnswers = {yes};
        c.act(form);

        ASSERT_EQ(fixture.host.messages.size(), 1u);
        EXPECT_EQ(fixture.host.messages[0].text,
                  "第 2 個武將欄位自上次讀取後已被其他程式改寫，現在是「Zhu」。\r" + c.ending);
        EXPECT_EQ(fixture.host.messages[0].title, "訊息");
        EXPECT_EQ(fixture.host.messages[0].style, controls::MessageStyle::Question);
        if (!yes) {
            EXPECT_EQ(fixture.fileBytes(), fileBefore);
            EXPECT_EQ(form.Text1.text(), "Li") << "the pages are kept";
            EXPECT_TRUE(form.Command2.enabled());
            EXPECT_EQ(form.List1.item(1), "Zhu") << "the row shows what the question named";
            continue;
        }
        EXPECT_TRUE(c.writtenHere(fixture.slot(1)));
        EXPECT_EQ(form.List1.item(1), c.rowAfterWrite);
        // What this window wrote itself is replaced without a question.
        form.Command5.click();
        EXPECT_EQ(fixture.host.messages.size(), 1u);
        EXPECT_EQ(fixture.slot(1), EmptySlotTemplate());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherWriterStaleSlotTest, ::testing::ValuesIn(StaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OtherWriterTest, ChangesToOtherSlotsAskNothing)
{
    Form1Fixture fixture;
    fixture.putSlot(1, namedRecord({'L', 'i'}, {'u'}));
    Form1& form = fixture.startAndOpenRoster();
    form.List1.setListIndex(1);
    fixture.putSlot(2, namedRecord({'Z', 'h'}, {'u'}));

    form.Text4.setText("77");
    form.Command2.click();
    EXPECT_EQ(fixture.slot(1)[R::Leadership.offset], 77);
    form.Command5.click();
    EXPECT_EQ(fixture.slot(1), EmptySlotTemplate());
    EXPECT_TRUE(fixture.host.messages.empty());
}

}  // namespace
