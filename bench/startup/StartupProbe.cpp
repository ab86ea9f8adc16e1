// Start-up time and peak memory of the whole hulvenor process, headless. Not a Google
// Benchmark: what it measures is a process, from its spawn to the "framework_ini" line,
// phase by phase, as the median of several runs; then the peak resident memory of a round.
// Its options are in USAGE below.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. runOnce hands it to posix_spawn, so the game
// inherits this tool's environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Each phase ends at the first line holding its marker, after the previous phase ended.
struct Phase {
    const char* name;
    // Searched for with strstr, so it may stand anywhere in the line, in exactly this case.
    const char* marker;
};
// The order is part of the rule: runOnce looks only for the marker of the next phase due. If
// "checkReady 2" came before the preroll line it would be passed over, and the run would stay
// incomplete unless it came again.
constexpr Phase kPhases[] = {
    {"runtime, screen and hub", "system asyncLoadImage preroll/preroll.png"},
    {"start-up picture shown", "checkReady 2"},
    {"context and modules", "asyncLoadBytes dep/snd/media"},
    {"sound library", "Pregress Depositary: GameFontDepositary"},
    {"fonts", "ini depositary_game"},
    {"atlas pages", "system framework_ini"},
};
constexpr std::size_t kPhaseCount = std::size(kPhases);

struct Run {
    // Counted from the spawn, not from the phase before; main turns them into phase lengths.
    std::vector<double> endsMs;  // one per phase reached
    // Linux gives ru_maxrss in kilobytes. It stays 0 when no child was started.
    long peakKb = 0;
    bool complete() const { return endsMs.size() == kPhaseCount; }
};

// Spawns the program with stderr into a pipe and stdout into /dev/null, reads its lines
// as they come, and stops it (SIGTERM) once `stopAt` has been seen, if given.
Run runOnce(const std::vector<std::string>& arguments, bool stopAtTheEnd) {
    // A failed pipe or spawn returns this run still empty, which callers can tell from complete().
    Run run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order they were added: the pipe's write end
    // becomes its stderr, then the read end it has no use for is closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // posix_spawn wants non-const pointers but does not write through them. They point into
    // `arguments`, which outlives the call.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Taken just before the spawn, so creating the process counts towards the first phase.
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    // argv[0] is used as a path, without a search through PATH. The error comes back as the result
    // and not in errno, hence strerror(spawned) below.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or getline would never see the end of the file after
    // the child exits.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return run;
    }
    FILE* lines = fdopen(pipeEnds[0], "r");
    char* line = nullptr;
    std::size_t capacity = 0;
    // Reading goes on to the end of the stream even after the last marker, so the child cannot
    // block on a full pipe before it exits.
    while (getline(&line, &capacity, lines) > 0) {
        const double at = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // complete() is tested first because it guards the index: with all six ends recorded,
        // size() is 6 and the last valid index is 5.
        if (!run.complete() && std::strstr(line, kPhases[run.endsMs.size()].marker) != nullptr) {
            run.endsMs.push_back(at);
            // Reached only by the line that completes the run, so the signal is sent once.
            if (run.complete() && stopAtTheEnd) kill(child, SIGTERM);
        }
    }
    std::free(line);
    // Also closes pipeEnds[0], which the stream took over in fdopen.
    std::fclose(lines);
    int status = 0;
    rusage usage{};
    // Reaps the child and reports the usage of this child alone. getrusage with RUSAGE_CHILDREN
    // would give the largest peak of all the runs so far.
    wait4(child, &status, 0, &usage);
    run.peakKb = usage.ru_maxrss;
    return run;
}

// Takes a copy because it sorts. {3, 1, 2} gives 2, {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5, and an
// empty list gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The defaults named here repeat those of ProbeOptions, so the two must be changed together.
constexpr const char* USAGE =
    "usage: hulvenor_startup [--help] [--runs N] [--size WxH] [--round PACK:MODE] [--round-frames N] [EXECUTABLE]\n"
    "  --help              print these options and exit\n"
    "  --runs N            start-ups measured, a whole number from 1 (default 5)\n"
    "  --size WxH          the emulated screen in pixels (default 768x1364)\n"
    "  --round PACK:MODE   the round whose peak memory is measured (default 2:easy)\n"
    "  --round-frames N    frames of that round, a whole number from 1 (default 600)\n"
    "  EXECUTABLE          the game to start (default: the one built beside this tool)\n";

// Everything except runs stays text, since it is passed on to the game's command line as it was
// given.
struct ProbeOptions {
    int runs = 5;
    std::string size = "768x1364";
    std::string round = "2:easy";
    std::string roundFrames = "600";
    // The build must define this macro as a string.
    std::string program = HULVENOR_EXECUTABLE;
    bool help = false;
};

// A whole number from 1, all of the text.
bool positive(const std::string& text) {
    // from_chars accepts no leading space or plus sign and reports a value too large for int. The
    // end check turns away "5x", the last test "0" and "-3".
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size() && value >= 1;
}

bool readRuns(const std::string& text, ProbeOptions& options) {
    if (!positive(text)) return false;
    // stoi cannot throw here, because positive() has shown that the text is a number within int.
    options.runs = std::stoi(text);
    return true;
}

// "WxH": two whole numbers from 1 around an x; the game checks the rest.
bool readSize(const std::string& text, ProbeOptions& options) {
    // Splits at the first x, so "768x1364" gives "768" and "1364". A second x falls into the
    // height and fails there.
    const auto cross = text.find('x');
    if (cross == std::string::npos || !positive(text.substr(0, cross)) || !positive(text.substr(cross + 1))) return false;
    options.size = text;
    return true;
}

bool readRound(const std::string& text, ProbeOptions& options) {
    const auto colon = text.find(':');
    // Only asks for something on both sides of the first colon; whether the pack and mode exist is
    // left to the game.
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
    options.round = text;
    return true;
}

bool readRoundFrames(const std::string& text, ProbeOptions& options) {
    if (!positive(text)) return false;
    options.roundFrames = text;
    return true;
}

// A reader checks the value and stores it only if it is good, so on false the options are
// unchanged.
struct ValueOption {
    const char* name;
    const char* form;  // what the value looks like, for the messages
    bool (*read)(const std::string& text, ProbeOptions& options);
};

constexpr ValueOption kValueOptions[] = {
    {"--runs", "a whole number from 1", readRuns},
    {"--size", "WIDTHxHEIGHT in pixels", readSize},
    {"--round", "PACK:MODE, as 2:easy", readRound},
    {"--round-frames", "a whole number from 1", readRoundFrames},
};

// The options, or nothing (and why in `error`) for an unknown option, one without its
// value or with a malformed one, or a second executable.
std::optional<ProbeOptions> parseOptions(const std::vector<std::string>& arguments, std::string& error) {
    ProbeOptions options;
    bool programGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Parsing continues after --help, so a bad argument behind it is still an error.
        if (argument == "--help") {
            options.help = true;
            continue;
        }
        // rfind from position 0 tests the prefix only. Whatever lacks the two dashes counts as the
        // executable, even "-x".
        if (argument.rfind("--", 0) != 0) {
            if (programGiven) {
                error = "one executable only, not also '" + argument + "'";
                return std::nullopt;
            }
            options.program = argument;
            programGiven = true;
            continue;
        }
        // The whole name must match, so "--runs=3" is an unknown option.
        const auto* option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                          [&](const ValueOption& known) { return argument == known.name; });
        if (option == std::end(kValueOptions)) {
            error = "unknown option '" + argument + "'";
            return std::nullopt;
        }
        if (i + 1 == arguments.size()) {
            error = argument + " is missing its value, " + option->form;
            return std::nullopt;
        }
        // The next argument is taken as the value whatever it looks like: in "--size --runs",
        // readSize is given "--runs" and refuses it.
        const std::string& value = arguments[++i];
        if (!option->read(value, options)) {
            error = argument + " takes " + option->form + ", not '" + value + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "hulvenor_startup: %s\n%s", error.c_str(), USAGE);
        // Status 2 means a bad command line, 1 a start-up that did not reach its last phase.
        return 2;
    }
    if (parsed->help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    const int runs = parsed->runs;
    const std::string& size = parsed->size;
    const std::string& round = parsed->round;
    const std::string& roundFrames = parsed->roundFrames;
    const std::string& program = parsed->program;

    std::vector<std::vector<double>> phaseMs(kPhaseCount);
    std::vector<double> totals, startupPeaksMb;
    for (int i = 0; i < runs; ++i) {
        // Far more frames than start-up takes: the run is stopped at "framework_ini".
        Run run = runOnce({program, "--headless", "--size", size, "--frames", "100000"}, true);
        // One incomplete run ends the tool, so each median below covers the full number of runs.
        if (!run.complete()) {
            std::fprintf(stderr, "run %d stopped after %zu of %zu phases\n", i + 1, run.endsMs.size(), kPhaseCount);
            return 1;
        }
        // Ends at 100, 250 and 400 ms become lengths of 100, 150 and 150 ms.
        for (std::size_t p = 0; p < kPhaseCount; ++p)
            phaseMs[p].push_back(run.endsMs[p] - (p == 0 ? 0 : run.endsMs[p - 1]));
        totals.push_back(run.endsMs.back());
        startupPeaksMb.push_back(run.peakKb / 1024.0);
    }

    std::printf("start-up of %s, headless %s: process start to \"framework_ini\", median of %d runs\n",
                program.c_str(), size.c_str(), runs);
    for (std::size_t p = 0; p < kPhaseCount; ++p) std::printf("  %-26s %8.1f ms\n", kPhases[p].name, median(phaseMs[p]));
    // The median of the whole runs, which need not equal the sum of the phase medians above.
    std::printf("  %-26s %8.1f ms\n", "total", median(totals));
    std::printf("peak resident memory up to \"framework_ini\": %.1f MB\n", median(startupPeaksMb));

    // Not stopped at the last marker: the game runs on until it exits by itself, so the peak
    // includes the round.
    Run played = runOnce({program, "--headless", "--size", size, "--round", round, "--frames", roundFrames}, false);
    std::printf("peak resident memory of a round (%s, %s frames): %.1f MB\n", round.c_str(), roundFrames.c_str(),
                played.peakKb / 1024.0);
    return 0;
}
