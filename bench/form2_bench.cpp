// Opening the image settings window with its Qt widgets: the window created
// and shown, its load run (player face files listed, every list's first face
// and the preselected face previewed) and its Qt window built with the last
// preview decoded; with no player face file and with 10,000 added faces (100
// files of 100 faces), beside a bare window of the same size built the same way.

#include "platform/ByteFile.h"
#include "portrait/AddedFaceFile.h"
#include "portrait/FaceArchive.h"
#include "portrait/Form2.h"
#include "qtview/QtHost.h"
#include "settings/Locations.h"
#include "support/MainWindowStub.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int FacesPerFile = 100;
// Opens on "0012 許褚", as for an officer with a historical face.
constexpr const char* FaceNumber = "12";

// A made-up installation in a throw-away home: a sparse face archive and
// `addedFaceFiles` sparse player face files, whose previewed faces hold real
// bytes so that the previews read from the page cache, not from holes.
class BenchInstall {
public:
    explicit BenchInstall(int addedFaceFiles)
    {
        home_.registry().write(build().InstallInfoValuePath, (home_.root() / "Game").string() + "/");
        const auto archive = home_.root() / "Game/Media/face/san11face00.fce";
        std::filesystem::create_directories(archive.parent_path());
        for (const int entry : {0, 12, portrait::AlternateFaceFirstEntry, portrait::NewOfficerFaceFirstEntry})
            writeFace(archive, portrait::FaceDataStart + portrait::FaceEntryStride * entry);
        std::filesystem::resize_file(archive, portrait::FaceDataStart + portrait::FaceEntryStride * 964);

        const auto faceData = locations::FaceDataFolder(build(), registry());
        std::filesystem::create_directories(faceData);
        for (int file = 0; file < addedFaceFiles; ++file)
            addFaceFile(faceData / faceFileName(file), 3000 + file * FacesPerFile);
    }

    static const BuildSettings& build() { return velmoraSettings(); }
    const platform::Registry& registry() { return home_.registry(); }

private:
    // Named as players number them: San11Face00.fce, San11Face01.fce, ...
    static std::string faceFileName(int file)
    {
        return "San11Face" + std::string(file < 10 ? "0" : "") + std::to_string(file) + ".fce";
    }

    static void writeFace(const std::filesystem::path& file, std::uint64_t offset)
    {
        auto out = std::filesystem::exists(file) ? platform::ByteFile::open(file, platform::ByteFile::Access::ReadWrite)
                                                 : platform::ByteFile::create(file);
        std::vector<std::uint8_t> face(portrait::FacePixelBlockSize);
        for (std::size_t i = 0; i < face.size(); ++i)
            face[i] = static_cast<std::uint8_t>(i);
        out.writeAt(offset, face);
    }

    static void addFaceFile(const std::filesystem::path& file, int firstFaceNumber)
    {
        writeFace(file, portrait::AddedFaceDataStart);
        auto out = platform::ByteFile::open(file, platform::ByteFile::Access::ReadWrite);
        out.writeAt(8, std::vector<std::uint8_t>{static_cast<std::uint8_t>(firstFaceNumber & 0xFF),
                                                 static_cast<std::uint8_t>(firstFaceNumber >> 8), 0, 0, FacesPerFile, 0});
        std::filesystem::resize_file(file, portrait::AddedFaceDataStart + portrait::FaceEntryStride * FacesPerFile);
    }

    testing_support::TestHome home_;
};

BenchInstall& installWith(int addedFaceFiles)
{
    static std::map<int, std::unique_ptr<BenchInstall>> installs;
    auto& install = installs[addedFaceFiles];
    if (!install)
        install = std::make_unique<BenchInstall>(addedFaceFiles);
    return *install;
}

// Shows a window through the host, then, outside the measured time, gives it up.
template <typename CreateWindow>
void measureOpenings(benchmark::State& state, CreateWindow create)
{
    for (auto _ : state) {
        std::unique_ptr<controls::Form> window = create();
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        state.ResumeTiming();
    }
}

void OpenImageSettingsWindow(benchmark::State& state)
{
    BenchInstall& install = installWith(static_cast<int>(state.range(0)));
    qtview::QtHost host;
    testing_support::MainWindowStub mainWindow(host);
    mainWindow.Text9.setText(FaceNumber);
    measureOpenings(state, [&] {
        return std::make_unique<portrait::Form2>(host, BenchInstall::build(), install.registry(), mainWindow.Text9,
                                                 mainWindow);
    });
    state.counters["addedFaces"] = static_cast<double>(state.range(0) * FacesPerFile);
}
BENCHMARK(OpenImageSettingsWindow)->ArgName("faceFiles")->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

// What no opening with 100 player face files can do without: each file opened
// and its header read, as the opening does it, nothing else.
void ReadTheHeadersOfHundredPlayerFaceFiles(benchmark::State& state)
{
    BenchInstall& install = installWith(100);
    const auto folder = locations::FaceDataFolder(BenchInstall::build(), install.registry());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    for (auto _ : state) {
        for (const auto& file : files)
            benchmark::DoNotOptimize(portrait::AddedFaceFile(file).header());
    }
}
BENCHMARK(ReadTheHeadersOfHundredPlayerFaceFiles)->Unit(benchmark::kMillisecond);

void OpenBareWindowOfTheSameSize(benchmark::State& state)
{
    qtview::QtHost host;
    measureOpenings(state, [&] {
        auto window = std::make_unique<controls::Form>(host, "Form2");
        window->setCaption("圖像設置");
        window->setClientSize(7140, 4620);
        return window;
    });
}
BENCHMARK(OpenBareWindowOfTheSameSize)->Unit(benchmark::kMillisecond);

}  // namespace
