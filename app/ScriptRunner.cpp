/*
 * Plays the commands in step with the loop, with _next marking the first one not yet played.
 * beforePass queues the taps of a frame without moving _next; afterPass then runs that frame's
 * other commands and moves _next past them all. Both must be called for consecutive passes, since
 * a skipped frame would leave _next stuck on it. The touches for a pass have to be injected after
 * beforePass, or its taps come too late to be pressed.
 */
#include "app/ScriptRunner.hpp"

#include <cstdio>

#include "app/ElementCentre.hpp"
#include "app/ScriptValues.hpp"
#include "app/Screenshot.hpp"

namespace app {

namespace {

bool taps(const ScriptCommand& command) {
    return std::holds_alternative<TapAt>(command.action) || std::holds_alternative<TapOn>(command.action);
}

}  // namespace

ScriptRunner::ScriptRunner(std::string file, std::vector<ScriptCommand> commands, ScriptedTouches& touches)
    : _file(std::move(file)), _commands(std::move(commands)), _touches(touches) {
    for (const auto& command : _commands) {
        // A tap on frame 10 needs pass 11 for its release, while a print on frame 10 is done with
        // pass 10.
        const std::uint64_t end = command.frame + (taps(command) ? 1 : 0);
        if (end > _lastPass) _lastPass = end;
    }
}

void ScriptRunner::beforePass(std::uint64_t pass) {
    // Scans with its own index, because afterPass still has to find this frame's commands at
    // _next.
    for (std::size_t i = _next; i < _commands.size() && _commands[i].frame == pass && !_failed; ++i) {
        const ScriptCommand& command = _commands[i];
        if (const auto* point = std::get_if<TapAt>(&command.action)) {
            _touches.add({point->x, point->y, pass});
        } else if (const auto* target = std::get_if<TapOn>(&command.action)) {
            // Looked up now rather than when the script is read, so the tap follows an element
            // that has moved since.
            auto centre = elementCentre(*target);
            if (const auto* reason = std::get_if<std::string>(&centre)) {
                fail(command, "tap " + target->screen + "/" + target->element + ": " + *reason);
            } else {
                const TapAt& at = std::get<TapAt>(centre);
                _touches.add({at.x, at.y, pass});
            }
        }
    }
}

void ScriptRunner::afterPass(std::uint64_t pass) {
    for (; _next < _commands.size() && _commands[_next].frame == pass && !_failed; ++_next) {
        if (!taps(_commands[_next])) run(_commands[_next]);
    }
}

void ScriptRunner::ended(std::uint64_t passesRun) {
    // When all commands are played but a last tap awaits its release, the run may stop without
    // failing: a final tap on frame 10 makes _lastPass 11, yet after pass 10 _next is already at
    // the end.
    if (_failed || passesRun >= _lastPass || _next >= _commands.size()) return;
    fail(_commands[_next], "the run stopped after frame " + std::to_string(passesRun) + ", before this line's frame");
}

void ScriptRunner::run(const ScriptCommand& command) {
    if (const auto* shot = std::get_if<TakeScreenshot>(&command.action)) {
        // Looked at again when it is taken: the path may have changed since the script was read.
        if (auto refusal = screenshotRefusal(shot->path)) {
            fail(command, "screenshot " + *refusal);
        } else if (!saveScreenshot(shot->path, false)) {
            fail(command, "cannot write the screenshot to " + shot->path);
        }
    } else if (const auto* print = std::get_if<PrintValue>(&command.action)) {
        std::printf("%s %s\n", print->value.name.c_str(), currentValue(print->value).c_str());
        std::fflush(stdout);
    } else if (const auto* expectation = std::get_if<ExpectValue>(&command.action)) {
        const std::string found = currentValue(expectation->value);
        // Compared as text, so an expected "120.0" does not match a found "120".
        if (found != expectation->expected)
            fail(command, "expect " + expectation->value.name + ": expected " + expectation->expected + ", found " + found);
    }
}

void ScriptRunner::fail(const ScriptCommand& command, const std::string& reason) {
    // Stops the loops of beforePass and afterPass, so later commands are not played.
    _failed = true;
    std::fprintf(stderr, "%s:%zu: %s\n", _file.c_str(), command.line, reason.c_str());
}

}  // namespace app
