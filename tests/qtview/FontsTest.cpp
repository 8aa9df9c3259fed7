/*
 * Checks how qtview::resolveFont picks a family, a size and an underline from a controls::Font
 * laid over a base font, using whatever families the machine has installed.
 */
#include "qtview/QtFonts.h"

#include <QApplication>
#include <QFontDatabase>

#include <gtest/gtest.h>

namespace qtview_tests {
namespace {

TEST(Fonts, TheFirstInstalledFamilyWinsWithSizeAndUnderline)
{
    const QStringList installed = QFontDatabase::families();
    ASSERT_FALSE(installed.isEmpty());
    // The last fallback comes from the installed list, so it surely exists, while the two names
    // before it are not expected to be installed.
    const controls::Font font{"No Such Family", 9.75, true, {"Missing Too", installed.last().toStdString()}};
    const QFont resolved = qtview::resolveFont(font, QApplication::font());
    EXPECT_EQ(resolved.family(), installed.last());
    EXPECT_DOUBLE_EQ(resolved.pointSizeF(), 9.75);
    EXPECT_TRUE(resolved.underline());
}

TEST(Fonts, WithoutAnyInstalledFamilyAChineseFontIsChosen)
{
    // The test is skipped rather than failed on a machine that has no font able to show these
    // characters.
    if (QFontDatabase::families(QFontDatabase::TraditionalChinese).isEmpty())
        GTEST_SKIP() << "no font with Chinese characters is installed";
    const controls::Font font{"No Such Family", 12, false, {"Missing Too"}};
    const QFont resolved = qtview::resolveFont(font, QApplication::font());
    EXPECT_TRUE(QFontDatabase::hasFamily(resolved.family()));
    EXPECT_TRUE(QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::TraditionalChinese));
}

TEST(Fonts, AnEmptyFamilyKeepsTheInterfaceFont)
{
    const QFont base("DejaVu Sans", 9);
    // An empty family with a size of 0 keeps the base's family and its 9 points, while the
    // underline is still taken.
    const QFont resolved = qtview::resolveFont({"", 0, true, {}}, base);
    EXPECT_EQ(resolved.family(), base.family());
    EXPECT_EQ(resolved.pointSize(), 9);
    EXPECT_TRUE(resolved.underline());
}

}  // namespace
}  // namespace qtview_tests
