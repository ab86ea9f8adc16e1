#include <benchmark/benchmark.h>

#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "platform/images/ImageDecoder.hpp"
#include "platform/loop/WorkerPool.hpp"
#include "tests/support/PngBytes.hpp"

namespace {

// The game's three large pages at the full asset scale, as the generator writes them.
std::vector<std::string> largePages() {
    std::vector<std::string> pages;
    for (const char* name : {"assets_games_01_opt.png", "assets_games_02_opt.png", "assets_games_03_opt.png"}) {
        std::ifstream in(std::string(HULVENOR_ASSETS_DIR) + "/dep/png/x2/" + name, std::ios::binary);
        pages.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return pages;
}

// The first large page with `count` compressed text chunks before its pixels, each
// inflating to 8 MB: what libpng would inflate were they not cut out.
std::string pageFullOfText(int count) {
    auto png = test::PngChunks::of(largePages().front());
    const test::PngChunks::Chunk text{"zTXt", test::compressedTextData(8u << 20), std::nullopt};
    png.chunks.insert(png.chunks.begin() + 1, static_cast<std::size_t>(count), text);
    return png.bytes();
}

bool allDecoded(const std::vector<std::optional<platform::Bitmap>>& decoded) {
    for (const auto& page : decoded)
        if (!page) return false;
    return true;
}

}  // namespace

// The three pages decoded one after another, as one thread would.
static void BM_DecodeLargePagesOneAfterAnother(benchmark::State& state) {
    const auto pages = largePages();
    for (auto _ : state) {
        std::vector<std::optional<platform::Bitmap>> decoded;
        for (const std::string& page : pages) decoded.push_back(platform::ImageDecoder::decode(page));
        if (!allDecoded(decoded)) state.SkipWithError("a page does not decode");
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_DecodeLargePagesOneAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime();

// The three pages decoded side by side on worker threads, as the atlas store prepares them.
static void BM_DecodeLargePagesOnWorkers(benchmark::State& state) {
    const auto pages = largePages();
    platform::WorkerPool workers(pages.size());
    for (auto _ : state) {
        std::vector<std::future<std::optional<platform::Bitmap>>> jobs;
        for (const std::string& page : pages)
            jobs.push_back(workers.submit([&page] { return platform::ImageDecoder::decode(page); }));
        std::vector<std::optional<platform::Bitmap>> decoded;
        for (auto& job : jobs) decoded.push_back(job.get());
        if (!allDecoded(decoded)) state.SkipWithError("a page does not decode");
        benchmark::DoNotOptimize(decoded);
    }
}
BENCHMARK(BM_DecodeLargePagesOnWorkers)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first large page, without text chunks (0) and with 400 of them: with the text cut
// out unread, both cost what the pixels cost.
static void BM_DecodePageFullOfCompressedText(benchmark::State& state) {
    const std::string page = pageFullOfText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto decoded = platform::ImageDecoder::decode(page);
        if (!decoded) state.SkipWithError("the page does not decode");
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["file_mb"] = static_cast<double>(page.size()) / (1 << 20);
}
BENCHMARK(BM_DecodePageFullOfCompressedText)->Arg(0)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();
