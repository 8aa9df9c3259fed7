// The image settings window and the critical-hit picture window with their Qt
// widgets: the search that lists the most rows, and a pick of a critical-hit
// picture beside a bare read of the same megabyte.

#include "platform/ByteFile.h"
#include "portrait/FaceArchive.h"
#include "portrait/FileLayout.h"
#include "portrait/Form2.h"
#include "portrait/Form3.h"
#include "portrait/PreviewBitmap.h"
#include "portrait/ResourceArchive.h"
#include "qtview/Pictures.h"
#include "qtview/QtHost.h"
#include "support/TestHome.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using platform::ByteFile;

constexpr int PicturePickedFirst = 60;
constexpr int PicturePickedNext = 61;

std::uint64_t pictureOffset(int picture)
{
    return portrait::CritPictureDataStart + portrait::CritPictureStride * picture;
}

// A made-up installation in a throw-away home: a sparse face archive whose
// face 0 has critical-hit picture 60, and a sparse resource archive whose
// pictures 60 and 61 hold real bytes, so that their reads come from the page
// cache and not from holes.
class Installation {
public:
    Installation()
    {
        const auto game = home_.root() / "Game";
        home_.registry().write(build().InstallInfoValuePath, game.string() + "/");
        const auto faceArchive = game / "Media/face/san11face00.fce";
        std::filesystem::create_directories(faceArchive.parent_path());
        ByteFile::create(faceArchive).writeAt(portrait::critPictureNumberOffset(0),
                                              std::vector<std::uint8_t>{PicturePickedFirst});
        std::filesystem::resize_file(faceArchive, portrait::FaceDataStart + portrait::FaceEntryStride * 964);
        auto archive = ByteFile::create(resourceArchive());
        std::vector<std::uint8_t> picture(portrait::CritPicturePixelBlockSize);
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<std::uint8_t>(i * 7);
        for (const int shown : {PicturePickedFirst, PicturePickedNext})
            archive.writeAt(pictureOffset(shown), picture);
    }

    static const BuildSettings& build() { return velmoraSettings(); }
    const platform::Registry& registry() { return home_.registry(); }
    std::filesystem::path resourceArchive() const { return home_.root() / "Game/Media/san11res.bin"; }

private:
    testing_support::TestHome home_;
};

// The image settings window on the screen, opened on face "0000 楊奉".
struct ShownImageSettings {
    explicit ShownImageSettings(Installation& installation)
        : form(host, Installation::build(), installation.registry(), faceNumberBox, mainWindow)
    {
        faceNumberBox.setText("0000");
        form.show();
        QCoreApplication::processEvents();
    }
    ~ShownImageSettings()
    {
        if (portrait::Form3* critPictureWindow = form.openCritPictureWindow())
            host.hideForm(*critPictureWindow);
        host.hideForm(form);
        // The host lets go of a hidden window once control returns to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ShownImageSettings(const ShownImageSettings&) = delete;
    ShownImageSettings& operator=(const ShownImageSettings&) = delete;

    qtview::QtHost host;
    controls::Form mainWindow{host, "Form1"};
    controls::TextBox faceNumberBox{mainWindow, "Text9"};
    portrait::Form2 form;
};

// "0" is in every historical face number and in 21 alternate ones: 786 rows.
// Each measured search follows one with two rows, so that the view has to
// take all 786 rows again (it leaves an unchanged list alone).
void SearchForZeroWithTheResultListShown(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Installation installation;
    ShownImageSettings window(installation);
    portrait::Form2& form = window.form;
    for (auto _ : state) {
        form.Text1.setText("張飛");
        form.Command1.click();
        QCoreApplication::processEvents();
        form.Text1.setText("0");
        const auto start = Clock::now();
        form.Command1.click();
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["rows"] = form.List1.listCount();
}
BENCHMARK(SearchForZeroWithTheResultListShown)->UseManualTime()->Unit(benchmark::kMillisecond);

// Runs `show(picture)` for pictures 60 and 61 in turn, each followed by a bare
// read of the same block, so that both are measured under the same
// conditions. The iteration time is that of `show`; the counters give the
// bare read and `show`'s multiple of it.
template <typename Show>
void measureBesideAPlainRead(benchmark::State& state, const Installation& installation, Show show)
{
    using Clock = std::chrono::steady_clock;
    std::vector<std::uint8_t> block(portrait::CritPicturePixelBlockSize);
    Clock::duration showing{};
    Clock::duration reading{};
    int picture = PicturePickedFirst;
    for (auto _ : state) {
        picture = picture == PicturePickedFirst ? PicturePickedNext : PicturePickedFirst;
        const auto start = Clock::now();
        show(picture);
        const auto shown = Clock::now();
        ByteFile::open(installation.resourceArchive(), ByteFile::Access::Read).readAt(pictureOffset(picture), block);
        benchmark::DoNotOptimize(block.data());
        const auto read = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        showing += shown - start;
        reading += read - shown;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["plain_read_us"] =
        std::chrono::duration<double, std::micro>(reading).count() / std::max(iterations, 1.0);
    state.counters["per_plain_read"] =
        std::chrono::duration<double>(showing).count() / std::chrono::duration<double>(reading).count();
}

// A pick through the window: the picture read afresh, its bitmap built, and
// the view making it its picture and painting it.
void CritPicturePickBesideAPlainRead(benchmark::State& state)
{
    Installation installation;
    ShownImageSettings window(installation);
    window.form.Command3.click();
    portrait::Form3* critPictureWindow = window.form.openCritPictureWindow();
    if (!critPictureWindow) {
        state.SkipWithError("the critical-hit picture window did not open");
        return;
    }
    QCoreApplication::processEvents();
    measureBesideAPlainRead(state, installation, [critPictureWindow](int picture) {
        critPictureWindow->Combo1.choose(picture);
        QCoreApplication::processEvents();
    });
}
BENCHMARK(CritPicturePickBesideAPlainRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The preview itself, Qt decoding included, without a window: the picture read
// afresh into its bitmap and made into a pixmap.
void CritPicturePreviewDecodedBesideAPlainRead(benchmark::State& state)
{
    Installation installation;
    measureBesideAPlainRead(state, installation, [&installation](int picture) {
        const auto bitmap = std::make_shared<const controls::Picture>(controls::Picture{
            portrait::previewOfCritPicture(Installation::build(), installation.registry(), picture)});
        benchmark::DoNotOptimize(qtview::decodePicture(bitmap).cacheKey());
    });
}
BENCHMARK(CritPicturePreviewDecodedBesideAPlainRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
