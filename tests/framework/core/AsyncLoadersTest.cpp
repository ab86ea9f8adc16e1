/*
 * Drives the four asynchronous loaders against in-memory files and a table of web answers, and
 * compares both what the callback gets and the exact log lines. A loader call only starts the
 * work: no callback may have run when it returns, and the test then turns the main loop by hand
 * with laterTurn() to let the result arrive. A table of rows covers the failures, all with one
 * test body. The separate tests after it cover successful loads and callbacks that throw.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/core/AsyncLoaders.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/MemoryFileSource.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AsyncLoaders;

namespace {

using Lines = std::vector<std::string>;

// Answers web addresses from a table, on a later turn; an unknown address fails.
class FakeHttpClient final : public platform::HttpClient {
public:
    std::map<std::string, std::string> answers;
    std::vector<std::string> requested;

    // The address is noted before the lookup, so requested also holds addresses that fail. The
    // body is copied into the task, so a later change to answers does not alter a reply already
    // under way.
    void get(const std::string& url, Callback done) override {
        requested.push_back(url);
        std::optional<std::string> body;
        if (auto found = answers.find(url); found != answers.end()) body = found->second;
        platform::Runtime::instance().tasks().post([done = std::move(done), body] { done(body); });
    }
};

// A PNG of two pixels: opaque red and a half-transparent blue-grey.
std::string twoPixelPng() {
    // RGBA32 names the byte order in memory, red first on any machine, so the eight bytes below
    // can be copied as they stand. With a single row the surface's pitch does not matter.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    const std::uint8_t pixels[] = {255, 0, 0, 255, 10, 20, 30, 128};
    std::memcpy(surface->pixels, pixels, sizeof pixels);
    test::TempFolder folder("png");
    std::string file = (folder.path() / "p.png").string();
    int saved = IMG_SavePNG(surface, file.c_str());
    // Freed before the result is checked, so the failing path releases the surface too.
    SDL_FreeSurface(surface);
    // An empty string stands for a failed save; PngDecodesToStraightRgba asserts on it before
    // going on.
    if (saved != 0) return {};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class AsyncLoadersTest : public testing::Test {
protected:
    void SetUp() override {
        ambrix::AmbrixTraceModule::instance().enableCategory("system");
        auto http = std::make_unique<FakeHttpClient>();
        // The runtime takes ownership in the next line, so the raw pointer has to be taken first;
        // it is good only while that client stays installed.
        web = http.get();
        platform::Runtime::instance().setHttp(std::move(http));
    }

    // One later turn of the main thread.
    void laterTurn() { platform::Runtime::instance().runPass(); }

    // Members are built in this order, so the trace, the file source and the switch below exist
    // before the loaders do.
    test::TraceCapture trace;
    test::MemoryFileSource& files = test::installMemoryFiles();
    FakeHttpClient* web = nullptr;
    // Reached by the loaders through the lambda below, so a test can flip it between two loads on
    // the same object.
    bool onAppRuntime = true;
    AsyncLoaders loaders{[this] { return onAppRuntime; }};
};

// Every failure: no call inside the loader, then one call with nothing, after exactly
// these log lines; a refused address is never read.
enum class Loader { Bytes, Image, Atf, Xml };

struct Failure {
    const char* name;
    Loader loader;
    const char* path;
    // Compared whole and in order: an extra line fails the row just as a missing one does.
    Lines lines;
};

// GoogleTest finds this through argument-dependent lookup and prints the row's name instead of its
// raw bytes.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

// Adds only the parameter interface; TestWithParam would bring in testing::Test a second time
// beside the fixture.
class AsyncLoadersFailure : public AsyncLoadersTest, public testing::WithParamInterface<Failure> {};

TEST_P(AsyncLoadersFailure, CallsBackOnceWithNothingAfterItsLogLines) {
    const Failure& failure = GetParam();
    // Two files that exist but cannot be used: the tags of one do not match, and the other is no
    // picture. The remaining rows name something absent or refused.
    files.add("dep/bad.xml", "<a><b></a>");
    files.add("dep/movie.swf", "FWS not a picture");

    int calls = 0;
    // Starts true and can only fall to false, so one filled result is remembered. Since it would
    // also stay true if nothing ran, it has a meaning only together with the count of calls.
    bool gotNothing = true;
    switch (failure.loader) {
        // Both loaders take a callback for optional bytes, so one lambda serves the two.
        case Loader::Bytes:
        case Loader::Atf: {
            auto done = [&](std::optional<std::string> bytes) {
                ++calls;
                gotNothing = gotNothing && !bytes;
            };
            if (failure.loader == Loader::Bytes)
                loaders.asyncLoadBytes(failure.path, done);
            else
                loaders.asyncLoadAtf(failure.path, done);
            break;
        }
        case Loader::Image:
            loaders.asyncLoadImage(failure.path, [&](std::shared_ptr<const platform::Bitmap> image) {
                ++calls;
                gotNothing = gotNothing && !image;
            });
            break;
        case Loader::Xml:
            loaders.asynLoadXML(failure.path, [&](std::shared_ptr<const pugi::xml_document> xml) {
                ++calls;
                gotNothing = gotNothing && !xml;
            });
            break;
    }
    EXPECT_EQ(calls, 0);
    laterTurn();
    // The second turn gives a repeated callback the chance to show up, which the count of 1 would
    // then catch.
    laterTurn();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gotNothing);
    EXPECT_EQ(trace.lines(), failure.lines);
    // The refusal line tells refused rows from merely missing ones without another field in the
    // table. For those, neither the files nor the web client may have been asked.
    if (trace.contains(std::string("system Error, address is refused ") + failure.path)) {
        EXPECT_EQ(files.reads(), 0u);
        EXPECT_TRUE(web->requested.empty());
    }
}

// The lines differ by loader. asyncLoadAtf logs no start line, while asyncLoadImage shows the
// lines of asyncLoadBytes between its own: MissingImage gives image start, bytes start, file
// missing, then null bytes. RemoteAtf is refused although asyncLoadBytes accepts an address of the
// same kind in the next test. In ParentXml the path enters one folder and leaves two, so it would
// end above its starting point.
INSTANTIATE_TEST_SUITE_P(
    Table, AsyncLoadersFailure,
    testing::Values(
        Failure{"MissingBytes", Loader::Bytes, "dep/none.bin",
                {"system asyncLoadBytes dep/none.bin", "system Error, asyncLoadBytes. File is not existe dep/none.bin"}},
        Failure{"MissingXml", Loader::Xml, "dep/none.xml",
                {"system asynLoadXML dep/none.xml", "system asynLoadXML error loading dep/none.xml"}},
        Failure{"MissingAtf", Loader::Atf, "dep/none.atf", {"system Error, asyncLoadAtf. File is not existe dep/none.atf"}},
        Failure{"MissingImage", Loader::Image, "dep/none.png",
                {"system asyncLoadImage dep/none.png", "system asyncLoadBytes dep/none.png",
                 "system Error, asyncLoadBytes. File is not existe dep/none.png",
                 "system Error asyncLoadImage. loaded bytes is null"}},
        Failure{"MalformedXml", Loader::Xml, "dep/bad.xml",
                {"system asynLoadXML dep/bad.xml", "system asynLoadXML loaded dep/bad.xml",
                 "system asynLoadXML error parsing dep/bad.xml Start-end tags mismatch"}},
        Failure{"UndecodableImage", Loader::Image, "dep/movie.swf",
                {"system asyncLoadImage dep/movie.swf", "system asyncLoadBytes dep/movie.swf",
                 "system Error asyncLoadImage. bytes do not decode dep/movie.swf"}},
        Failure{"FailedWebXml", Loader::Xml, "https://example.test/missing.xml",
                {"system asynLoadXML https://example.test/missing.xml",
                 "system asynLoadXML error loading https://example.test/missing.xml"}},
        Failure{"NonWebRemoteBytes", Loader::Bytes, "ftp://x",
                {"system asyncLoadBytes ftp://x", "system Error, address is refused ftp://x"}},
        Failure{"NonWebRemoteXml", Loader::Xml, "ftp://x",
                {"system asynLoadXML ftp://x", "system Error, address is refused ftp://x"}},
        Failure{"RemoteAtf", Loader::Atf, "http://example.test/a.atf",
                {"system Error, address is refused http://example.test/a.atf"}},
        Failure{"ParentXml", Loader::Xml, "dep/../../secret.xml",
                {"system asynLoadXML dep/../../secret.xml", "system Error, address is refused dep/../../secret.xml"}},
        Failure{"AbsoluteBytes", Loader::Bytes, "/etc/passwd",
                {"system asyncLoadBytes /etc/passwd", "system Error, address is refused /etc/passwd"}},
        Failure{"ParentImage", Loader::Image, "../x.png",
                {"system asyncLoadImage ../x.png", "system asyncLoadBytes ../x.png",
                 "system Error, address is refused ../x.png", "system Error asyncLoadImage. loaded bytes is null"}}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(AsyncLoadersTest, BytesArriveWholeOnALaterTurn) {
    // The explicit length keeps the zero byte; from the literal alone the string would end after
    // its first byte. The eight are 0x89, 0, the five letters and 0xff.
    const std::string binary("\x89\0bytes\xff", 8);
    files.add("dep/snd/media", binary);
    web->answers["http://example.test/a.bin"] = "remote";
    // A missing result is kept as "?", so a failed load shows up in the comparison instead of
    // leaving a gap.
    std::vector<std::string> got;
    loaders.asyncLoadBytes("dep/snd/media", [&](std::optional<std::string> bytes) { got.push_back(bytes.value_or("?")); });
    loaders.asyncLoadAtf("dep/snd/media", [&](std::optional<std::string> bytes) { got.push_back(bytes.value_or("?")); });
    loaders.asyncLoadBytes("http://example.test/a.bin",
                           [&](std::optional<std::string> bytes) { got.push_back(bytes.value_or("?")); });
    EXPECT_TRUE(got.empty());
    // One turn is enough for the files and the web reply alike, and the results come in the order
    // of the calls.
    laterTurn();
    EXPECT_EQ(got, (std::vector<std::string>{binary, binary, "remote"}));
    EXPECT_EQ(web->requested, std::vector<std::string>{"http://example.test/a.bin"});
    // Three loads leave two lines, because asyncLoadAtf logs nothing for a load that works.
    EXPECT_EQ(trace.lines(), (Lines{"system asyncLoadBytes dep/snd/media", "system asyncLoadBytes http://example.test/a.bin"}));
}

TEST_F(AsyncLoadersTest, XmlIsParsedAndTheLogShowsTheAddressRead) {
    files.add("dep/forms.xml", "<forms><form name=\"main_menu\"/></forms>");
    web->answers["https://example.test/promo.xml?v2"] = "<promo><item>7</item></promo>";
    std::vector<std::string> got;
    auto keep = [&](std::shared_ptr<const pugi::xml_document> xml) {
        got.push_back(xml ? xml->document_element().name() : "nothing");
    };
    loaders.asynLoadXML("./dep/forms.xml", keep);
    // With the switch on, "./dep/forms.xml" is logged as "dep/forms.xml"; with it off the address
    // is logged as given. The file is found both ways.
    onAppRuntime = false;
    loaders.asynLoadXML("./dep/forms.xml", keep);
    loaders.asynLoadXML("https://example.test/promo.xml?v2", keep);
    EXPECT_TRUE(got.empty());
    laterTurn();
    EXPECT_EQ(got, (std::vector<std::string>{"forms", "forms", "promo"}));
    // The three start lines stand before the first "loaded" line, since no load finishes inside
    // its own call. The query part of the web address stays in the log.
    EXPECT_EQ(trace.lines(), (Lines{"system asynLoadXML dep/forms.xml", "system asynLoadXML ./dep/forms.xml",
                                    "system asynLoadXML https://example.test/promo.xml?v2",
                                    "system asynLoadXML loaded dep/forms.xml", "system asynLoadXML loaded ./dep/forms.xml",
                                    "system asynLoadXML loaded https://example.test/promo.xml?v2"}));
}

TEST_F(AsyncLoadersTest, PngDecodesToStraightRgba) {
    std::string png = twoPixelPng();
    ASSERT_FALSE(png.empty()) << SDL_GetError();
    files.add("dep/png/x1/p.png", png);
    std::shared_ptr<const platform::Bitmap> image;
    int calls = 0;
    loaders.asyncLoadImage("dep/png/x1/p.png", [&](std::shared_ptr<const platform::Bitmap> decoded) {
        ++calls;
        image = std::move(decoded);
    });
    laterTurn();
    ASSERT_EQ(calls, 1);
    // Asserted, not expected, because the next lines read through the pointer.
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 1);
    // Straight means that colours are not multiplied by alpha: the second pixel keeps its red of
    // 10, where 10 * 128 / 255 would have given 5.
    EXPECT_EQ(image->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 10, 20, 30, 128}));
    EXPECT_EQ(trace.lines(), (Lines{"system asyncLoadImage dep/png/x1/p.png", "system asyncLoadBytes dep/png/x1/p.png",
                                    "system dep/png/x1/p.png"}));
}

// The callback throws on both calls. The first throw leads to the second call, with null; the
// second throw is logged as well but leads to no third call, hence {true, false} and a count of 2.
TEST_F(AsyncLoadersTest, AFailingImageCallbackIsCalledOnceMoreWithNothing) {
    files.add("dep/p.png", twoPixelPng());
    std::vector<bool> gotImage;
    loaders.asyncLoadImage("dep/p.png", [&](std::shared_ptr<const platform::Bitmap> image) {
        gotImage.push_back(image != nullptr);
        throw std::runtime_error("no room");
    });
    EXPECT_NO_THROW(laterTurn());
    EXPECT_EQ(gotImage, (std::vector<bool>{true, false}));
    EXPECT_EQ(trace.count("system Error asyncLoadImage.  no room dep/p.png"), 2u);
}

// Unlike the image loader, these two do not call again after a throw, so two loads give two calls
// in all. One failing callback does not keep the other from being delivered in the same turn.
TEST_F(AsyncLoadersTest, ErrorsOfOtherCallbacksGoToTheDebugOutputOnly) {
    files.add("dep/a.xml", "<a/>");
    files.add("dep/a.bin", "a");
    int calls = 0;
    loaders.asynLoadXML("dep/a.xml", [&](std::shared_ptr<const pugi::xml_document>) {
        ++calls;
        throw std::runtime_error("bad data");
    });
    loaders.asyncLoadBytes("dep/a.bin", [&](std::optional<std::string>) {
        ++calls;
        throw std::runtime_error("bad bytes");
    });
    EXPECT_NO_THROW(laterTurn());
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(trace.contains("asynLoadXML error bad data"));
    EXPECT_TRUE(trace.contains("asyncLoadBytes error bad bytes"));
}

}  // namespace
