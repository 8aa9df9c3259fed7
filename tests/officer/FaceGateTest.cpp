#include "Form1Fixture.h"

#include "officer/RecordBytes.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// "詳細設置": the image settings window opens only over an installed game;
// otherwise the player is asked where the game is and the answer is stored.

namespace {

using controls::MessageStyle;
using testing_support::Form1Fixture;
using testing_support::ScriptedHost;

const ScriptedHost::Message ArchiveMissing{"圖像檔讀取錯誤，無法預覽 ", MessageStyle::Exclamation, " 錯誤"};
const ScriptedHost::Message NoAnswer{"無法取得遊戲安裝位置 ", MessageStyle::Exclamation, " 錯誤"};
const ScriptedHost::Message Stored{"登錄值成功寫入 ", MessageStyle::Information, " 訊息"};

// Starts the main window on an officer file that exists (so that the start
// has nothing to say) and opens the roster.
officer::Form1& startWithRoster(Form1Fixture& fixture)
{
    fixture.putSlot(0, EmptySlotTemplate());
    return fixture.startAndOpenRoster();
}

// The main window of one build with its roster open, beside a game folder
// whose face archive exists.
class FaceGateTest : public ::testing::Test {
protected:
    explicit FaceGateTest(const BuildSettings& build = velmoraSettings()) : fixture(build)
    {
        const auto archive = gameFolder() / "Media/face/san11face00.fce";
        testing_support::writeFile(archive, std::vector<std::uint8_t>(64));
        form.show();
        // Which input boxes were already asked when each message was shown.
        host.whileMessageShown = [this](const ScriptedHost::Message&) {
            inputBoxesBeforeMessage.push_back(host.inputPrompts.size());
        };
    }

    std::filesystem::path gameFolder() const { return fixture.home.root() / "Game"; }
    // The game's folder as the installer stores it, with a trailing separator.
    std::string installFolder() const { return gameFolder().string() + "/"; }
    std::optional<std::string> storedFolder() const
    {
        return fixture.home.registry().read(fixture.build.InstallInfoValuePath);
    }
    void storeFolder(const std::string& folder)
    {
        fixture.home.registry().write(fixture.build.InstallInfoValuePath, folder);
    }

    // Clicks "詳細設置" as a player can: only while it is enabled and the
    // main window is on the screen.
    void clickFaceSettings()
    {
        ASSERT_TRUE(form.Command4.enabled());
        ASSERT_TRUE(shown(form));
        form.Command4.click();
    }
    bool shown(const controls::Form& window) const { return std::ranges::count(host.shownForms, &window) == 1; }

    Form1Fixture fixture;
    ScriptedHost& host = fixture.host;
    officer::Form1& form = startWithRoster(fixture);
    std::vector<std::size_t> inputBoxesBeforeMessage;
};

// One click on "詳細設置" that does not find the face archive.
struct GatePath {
    const char* name;
    enum class Stored { Nothing, FolderWithoutArchive, FolderWithoutSeparator } before;
    const char* answer;
    std::vector<ScriptedHost::Message> messages;
    std::vector<std::size_t> inputBoxesBeforeMessage;
    // What the registry holds afterwards: the answer, or else what it held.
    bool answerStored;
};

std::ostream& operator<<(std::ostream& out, const GatePath& path)
{
    return out << path.name;
}

class GatePathTest : public FaceGateTest, public ::testing::WithParamInterface<GatePath> {};

TEST_P(GatePathTest, AsksForTheFolderAndStoresAnyAnswerAsTyped)
{
    const GatePath& path = GetParam();
    std::optional<std::string> before;
    if (path.before == GatePath::Stored::FolderWithoutArchive)
        before = (fixture.home.root() / "Elsewhere").string() + "/";
    if (path.before == GatePath::Stored::FolderWithoutSeparator)
        before = gameFolder().string();
    if (before)
        storeFolder(*before);
    host.inputAnswers.push_back(path.answer);
    clickFaceSettings();

    EXPECT_EQ(host.inputPrompts, std::vector<std::string>{"\n請輸入三國志11的所在路徑\n\n例如：C:\\Game\\San11 Tc\\"});
    EXPECT_EQ(host.inputTitles, std::vector<std::string>{" 遊戲登錄值漏失"});
    EXPECT_EQ(host.messages, path.messages);
    EXPECT_EQ(inputBoxesBeforeMessage, path.inputBoxesBeforeMessage);
    EXPECT_EQ(storedFolder(), path.answerStored ? std::optional<std::string>(path.answer) : before);
    EXPECT_EQ(form.openImageSettingsWindow(), nullptr);
    EXPECT_TRUE(shown(form));
}

using S = GatePath::Stored;

INSTANTIATE_TEST_SUITE_P(
    FaceSettings, GatePathTest,
    ::testing::Values(
        GatePath{"NoFolderCancelled", S::Nothing, "", {NoAnswer}, {1}, false},
        GatePath{"NoFolderBlanksStored", S::Nothing, "   ", {Stored}, {1}, true},
        GatePath{"NoArchiveCancelled", S::FolderWithoutArchive, "", {ArchiveMissing, NoAnswer}, {0, 1}, false},
        GatePath{"NoArchiveFolderTyped", S::FolderWithoutArchive, "D:\\Games\\San11", {ArchiveMissing, Stored},
                 {0, 1}, true},
        // The archive's name is joined straight to the folder's.
        GatePath{"FolderWithoutSeparator", S::FolderWithoutSeparator, "", {ArchiveMissing, NoAnswer}, {0, 1},
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceGateTest, AFolderTypedWithoutItsSeparatorIsFoundWantingAtTheNextClick)
{
    host.inputAnswers = {gameFolder().string(), installFolder()};
    clickFaceSettings();
    EXPECT_EQ(storedFolder(), gameFolder().string());
    EXPECT_EQ(host.messages, std::vector<ScriptedHost::Message>{Stored});

    clickFaceSettings();
    EXPECT_EQ(host.messages, (std::vector<ScriptedHost::Message>{Stored, ArchiveMissing, Stored}));
    EXPECT_EQ(host.inputPrompts.size(), 2u);
    EXPECT_EQ(storedFolder(), installFolder());

    clickFaceSettings();
    EXPECT_NE(form.openImageSettingsWindow(), nullptr);
    EXPECT_EQ(host.messages.size(), 3u);
}

TEST_F(FaceGateTest, AFolderThatCannotBeStoredIsToldWithTheReason)
{
    const auto registryFile = fixture.home.registry().file();
    std::filesystem::remove(registryFile);
    std::filesystem::create_directory(registryFile);
    host.inputAnswers = {installFolder()};
    clickFaceSettings();

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].style, MessageStyle::Exclamation);
    EXPECT_EQ(host.messages[0].title, " 錯誤");
    EXPECT_NE(host.messages[0].text.find("hkcu.ini"), std::string::npos) << host.messages[0].text;
    EXPECT_TRUE(shown(form));
}

// What every value control of a window shows, by control name.
std::vector<std::string> shownValues(const controls::Form& window, std::string_view except)
{
    std::vector<std::string> values;
    for (const controls::Control* control : window.controls()) {
        if (control->name() == except)
            continue;
        if (const auto* box = dynamic_cast<const controls::TextBox*>(control))
            values.push_back(box->name() + "=" + box->text());
        if (const auto* list = dynamic_cast<const controls::ItemList*>(control))
            values.push_back(list->name() + "#" + std::to_string(list->listIndex()));
        if (const auto* check = dynamic_cast<const controls::CheckBox*>(control))
            values.push_back(check->name() + "?" + std::to_string(check->value()));
    }
    return values;
}

// The road of a face: a new officer, its face chosen in the image settings
// window, applied and saved into its slot.
TEST_F(FaceGateTest, AFaceChosenAndAppliedReachesTheSlotWithTheNextSave)
{
    storeFolder(installFolder());
    form.Command3.click();
    ASSERT_EQ(form.List1.listIndex(), 0);
    form.Text9.setText("1001");  // typed, not saved
    const auto valuesBefore = shownValues(form, "Text9");
    clickFaceSettings();

    portrait::Form2* window = form.openImageSettingsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isLoaded());
    EXPECT_TRUE(shown(*window));
    EXPECT_FALSE(shown(form));
    EXPECT_TRUE(window->Option2.value()) << "opened on the box's text";
    EXPECT_EQ(window->Combo2.text(), "1001 張飛");

    window->Option1.setValue(true);
    window->Combo1.choose(12);
    window->Command2.click();
    EXPECT_EQ(form.Text9.text(), "0012");
    EXPECT_EQ(form.openImageSettingsWindow(), nullptr);
    EXPECT_TRUE(shown(form));
    EXPECT_EQ(shownValues(form, "Text9"), valuesBefore);

    form.Command2.click();
    EXPECT_EQ(officer::readInt16(fixture.slot(0), officer::OfficerRecord::FaceNumber), 12);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FaceGateTest, EachOpeningIsAFreshWindowOnTheBoxsText)
{
    storeFolder(installFolder());
    form.Text9.setText("2173");
    clickFaceSettings();
    portrait::Form2* first = form.openImageSettingsWindow();
    ASSERT_NE(first, nullptr);
    first->Option1.setValue(true);
    first->unload();  // the close box
    EXPECT_EQ(form.Text9.text(), "2173");
    EXPECT_TRUE(shown(form));

    clickFaceSettings();
    portrait::Form2* second = form.openImageSettingsWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isLoaded());
    EXPECT_TRUE(second->Option3.value());
    EXPECT_FALSE(second->Option1.value());
    EXPECT_EQ(second->Combo3.text(), "2173 女 074");
}

// The prompt and the registry value of each build.
struct BuildGate {
    const BuildSettings* build;
    const char* name;
    const char* example;
};

std::ostream& operator<<(std::ostream& out, const BuildGate& gate)
{
    return out << gate.name;
}

class BuildGateTest : public FaceGateTest, public ::testing::WithParamInterface<BuildGate> {
protected:
    BuildGateTest() : FaceGateTest(*GetParam().build) {}
};

// The Traditional Chinese edition's value, as the Big5 build spells its key.
constexpr std::string_view TraditionalEditionValue = "HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install\\InstallInfo";

TEST_P(BuildGateTest, ThePromptGivesTheEditionsExampleFolder)
{
    fixture.home.registry().write(TraditionalEditionValue, "old");
    host.inputAnswers = {"new"};
    clickFaceSettings();

    EXPECT_EQ(host.inputPrompts, std::vector<std::string>{"\n請輸入三國志11的所在路徑\n\n" + std::string(GetParam().example)});
    const bool traditionalEdition = GetParam().build != &velmoretSettings();
    EXPECT_EQ(fixture.home.registry().read(TraditionalEditionValue), traditionalEdition ? "new" : "old");
    EXPECT_EQ(storedFolder(), "new");
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, BuildGateTest,
                         ::testing::Values(BuildGate{&velmoraSettings(), "Velmora", "例如：C:\\Game\\San11 Tc\\"},
                                           BuildGate{&velmorineSettings(), "Velmorine", "例如：C:\\Game\\San11 Tc\\"},
                                           BuildGate{&velmoretSettings(), "Velmoret", "例如：C:\\Game\\San11\\"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
