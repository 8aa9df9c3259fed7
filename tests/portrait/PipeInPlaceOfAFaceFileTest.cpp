#include "Form2Fixture.h"

#include "support/PipeFixtures.h"

#include <gtest/gtest.h>

// A pipe where a face or picture file is expected is looked at like a file
// that cannot be read: the preview is cleared, nothing is said and the
// window goes on answering. An ordinary open of a pipe would wait for a
// writer for ever.

namespace {

class PipeInPlaceOfAFaceFile : public Form2Fixture {
protected:
    testing_support::HangGuard hangGuard;
};

TEST_F(PipeInPlaceOfAFaceFile, TheFaceArchiveShowsNoFace)
{
    testing_support::replaceWithPipe(pathOf(GameFile::FaceArchive));
    portrait::Form2& window = open("12");

    EXPECT_TRUE(window.Option1.value());
    EXPECT_EQ(shownMark(), -1);
    window.Option2.setValue(true);
    EXPECT_EQ(shownMark(), -1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PipeInPlaceOfAFaceFile, APlayerFaceFileIsNotListedOrShowsNoFaceOnceSwapped)
{
    addPlayerFaceFile(std::string(AddedFaceFileName), 3000, 3);
    testing_support::replaceWithPipe(faceDataFolder() / "San11Face00.fce");
    portrait::Form2& window = open("3001");
    EXPECT_EQ(window.File1, std::vector<std::string>{std::string(AddedFaceFileName)}) << "the pipe is no file";
    ASSERT_TRUE(window.Option4.value());
    ASSERT_EQ(shownMark(), 0x41);

    testing_support::replaceWithPipe(pathOf(GameFile::AddedFace));
    window.Combo5.choose(2);

    EXPECT_EQ(shownMark(), -1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PipeInPlaceOfAFaceFile, TheResourceArchiveShowsNoCritPicture)
{
    testing_support::replaceWithPipe(pathOf(GameFile::ResourceArchive));
    open("0000");
    form->Command3.click();
    portrait::Form3* window = form->openCritPictureWindow();
    ASSERT_NE(window, nullptr);

    window->Combo1.choose(6);

    EXPECT_EQ(window->Combo1.listIndex(), 6);
    EXPECT_EQ(window->Picture1.picture(), nullptr);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
