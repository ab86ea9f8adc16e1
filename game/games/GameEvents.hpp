#pragma once

namespace game {

// Names of the play events. They travel on the object that sends them (tile to row to
// line manager to play field to round) or, for round-wide signals, on the core's bus;
// none bubbles.
namespace GameEvents {
inline constexpr const char* GAME_CHANGE_PIANO_DIRECTION = "game_change_piano_direction";
inline constexpr const char* GAME_CHANGE_PIANO_SPEED_ = "game_change_piano_speed";
inline constexpr const char* GAME_CHANGE_PIANO_GAME_OVER = "game_change_piano_game_over";
inline constexpr const char* GAME_PIANO_FIRST_STEP = "game_first_step";
inline constexpr const char* GAME_PIANO_TILE_DONE = "game_piano_tile_done";
inline constexpr const char* GAME_PIANO_BONUS_DONE = "game_piano_bonus_done";
inline constexpr const char* GAME_PIANO_TILE_WRONG = "game_piano_tile_wrong";
inline constexpr const char* GAME_PIANO_LINE_DONE = "game_piano_line_done";
inline constexpr const char* GAME_PIANO_LINE_OUT_OF_SCREEN = "game_piano_line_out_of_screen";
inline constexpr const char* GAME_PIANO_LINE_WRONG = "game_piano_line_wrong";
inline constexpr const char* GAME_PIANO_ROTATION_START = "game_piano_rotation_start";
inline constexpr const char* GAME_PIANO_ROTATION_STOP = "game_piano_rotation_stop";
inline constexpr const char* GAME_STEPS = "game_steps";
inline constexpr const char* GAME_CONTINUE = "game_continue";

// Data fields of the events.
inline constexpr const char* DIRECTION = "direction";
inline constexpr const char* STEPS = "steps";
inline constexpr const char* TIMER = "timer";
inline constexpr const char* DY = "dy";
}  // namespace GameEvents

}  // namespace game
