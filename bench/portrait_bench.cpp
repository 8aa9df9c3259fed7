/*
 * Measures a face preview and a critical-hit preview, each beside a plain open and read of the
 * same block. One installation is built on first use and shared by all four benchmarks. It holds a
 * temporary folder, an INI registry whose install value points at its Game folder, and two sparse
 * archives with one real block each. The previews find their archive through the settings and the
 * registry, while the reads open the path directly. Every benchmark reports one block per
 * iteration as bytes processed.
 */
#include "settings/BuildSettings.h"
#include "platform/ByteFile.h"
#include "platform/Registry.h"
#include "portrait/FaceArchive.h"
#include "portrait/PreviewBitmap.h"
#include "portrait/ResourceArchive.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// What one click on a face or critical-hit list costs (path from the registry,
// one block read, bitmap built), beside a bare read of the same block.

namespace {

using namespace portrait;

// These are the measured face and picture; their offsets are where makeArchive writes the only
// real bytes, and the read benchmarks read exactly there.
constexpr int FacePosition = 764;
constexpr int CritPicture = 61;
constexpr std::uint64_t FaceOffset = FaceDataStart + FaceEntryStride * FacePosition;
constexpr std::uint64_t CritPictureOffset = CritPictureDataStart + CritPictureStride * CritPicture;

// A made-up installation, created once: sparse archives whose measured blocks
// hold real bytes, so that reads come from the page cache and not from holes.
class BenchInstall {
public:
    // root_ is declared before registry_, so it exists when the registry file is placed inside it;
    // the value path must be set before the write below uses it.
    BenchInstall() : root_(makeTemporaryFolder()), registry_(root_ / "hkcu.ini")
    {
        settings_.GameFolderName = "San11 Tc";
        settings_.InstallInfoValuePath = "HKEY_CURRENT_USER\\Software\\Koei\\San11 Tc\\Install\\InstallInfo";
        registry_.write(settings_.InstallInfoValuePath, (root_ / "Game").string() + "/");
        makeArchive(faceArchive(), FaceOffset, FacePixelBlockSize);
        makeArchive(resourceArchive(), CritPictureOffset, CritPicturePixelBlockSize);
    }
    ~BenchInstall()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    BenchInstall(const BenchInstall&) = delete;
    BenchInstall& operator=(const BenchInstall&) = delete;

    const BuildSettings& settings() const { return settings_; }
    const platform::Registry& registry() const { return registry_; }
    std::filesystem::path faceArchive() const { return root_ / "Game/Media/face/san11face00.fce"; }
    std::filesystem::path resourceArchive() const { return root_ / "Game/Media/san11res.bin"; }

private:
    static std::filesystem::path makeTemporaryFolder()
    {
        // mkdtemp replaces the trailing XXXXXX in the buffer itself, so the string then names the
        // folder it created; it returns null on failure.
        std::string pattern = (std::filesystem::temp_directory_path() / "portrait-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        return pattern;
    }

    // A new file written only at blockOffset is offset plus size long but holds data only in that
    // block; byte i is i modulo 256.
    static void makeArchive(const std::filesystem::path& file, std::uint64_t blockOffset, std::size_t blockSize)
    {
        std::filesystem::create_directories(file.parent_path());
        auto archive = platform::ByteFile::create(file);
        std::vector<std::uint8_t> block(blockSize);
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<std::uint8_t>(i);
        archive.writeAt(blockOffset, block);
    }

    std::filesystem::path root_;
    platform::IniRegistry registry_;
    BuildSettings settings_;
};

const BenchInstall& install()
{
    // It is built on the first call, shared by every benchmark here, and removed by the destructor
    // at program exit.
    static const BenchInstall created;
    return created;
}

// Each iteration opens the file afresh, so the open is timed along with the read.
void readOnly(benchmark::State& state, const std::filesystem::path& file, std::uint64_t offset, std::size_t size)
{
    for (auto _ : state) {
        const auto opened = platform::ByteFile::open(file, platform::ByteFile::Access::Read);
        benchmark::DoNotOptimize(opened.readAt(offset, size));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

void FacePreview(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            previewOfGameFace(install().settings(), install().registry(), FaceCategory::Historical, FacePosition));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(FacePixelBlockSize));
}

void FaceBlockRead(benchmark::State& state)
{
    readOnly(state, install().faceArchive(), FaceOffset, FacePixelBlockSize);
}

void CritPicturePreview(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(previewOfCritPicture(install().settings(), install().registry(), CritPicture));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(CritPicturePixelBlockSize));
}

void CritPictureBlockRead(benchmark::State& state)
{
    readOnly(state, install().resourceArchive(), CritPictureOffset, CritPicturePixelBlockSize);
}

}  // namespace

BENCHMARK(FacePreview);
BENCHMARK(FaceBlockRead);
BENCHMARK(CritPicturePreview);
BENCHMARK(CritPictureBlockRead);
