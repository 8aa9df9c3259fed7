#include "Form2Fixture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(Form2Fixture, PlayerFaceFilesBecomeTheAddedFacesInFileNameOrder)
{
    addPlayerFaceFile("San11Face02.fce", 3000, 2);
    addPlayerFaceFile("SAN11FACE01.FCE", 2200, 3);
    addPlayerFaceFile("San11Face00.fce", 2500, 0);
    portrait::Form2& window = open("3001");

    EXPECT_EQ(window.File1, (std::vector<std::string>{"SAN11FACE01.FCE", "San11Face00.fce", "San11Face02.fce"}));
    EXPECT_EQ(window.List4, (std::vector<int>{3, 0, 2}));
    EXPECT_EQ(window.Combo5.items(), (std::vector<std::string>{"2200", "2201", "2202", "3000", "3001"}));
    EXPECT_EQ(window.List5, (std::vector<std::string>{"SAN11FACE01.FCE", "SAN11FACE01.FCE", "SAN11FACE01.FCE",
                                                      "San11Face02.fce", "San11Face02.fce"}));
    EXPECT_EQ(window.List6, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_TRUE(window.Option4.value());
    EXPECT_EQ(window.Combo5.text(), "3001");
    EXPECT_EQ(shownMark(), 0x41);
}

}  // namespace
