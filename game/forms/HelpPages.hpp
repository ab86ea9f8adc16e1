#pragma once
#include <any>
#include <cstddef>
#include <optional>
#include <string>

namespace game::HelpPages {

// The help screen's page arithmetic over `count` pages; frames are counted from 0, pages
// from 1. With no pages everything is frame 0.

// The page an opener asked for (a whole or fractional number, plain or as JSON); none
// for anything else.
std::optional<double> requestedPage(const std::any& value);
// The frame of the first page shown: page 1 when none was asked for, and a page outside
// 1..count clamped to the nearest one.
std::size_t firstFrame(std::optional<double> page, std::size_t count);
// The frame after (`step` 1) or before (-1) `frame`, going round at either end.
std::size_t stepFrame(std::size_t frame, std::size_t count, int step);
// "2/5" for the second of five.
std::string caption(std::size_t frame, std::size_t count);

}  // namespace game::HelpPages
