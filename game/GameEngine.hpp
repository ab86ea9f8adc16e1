#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/games/structure/GameStructure.hpp"
#include "platform/core/Singletons.hpp"

namespace game {

class Game;

// The game-level singleton: the game-rules model read once from the embedded "game.xml",
// the pack, mode and continue count being played, a pointer to the round in progress,
// and the conversion of frame counts written for 60 frames per second. The model exists
// before anything its creation starts can ask for the instance.
class GameEngine : public platform::Singleton<GameEngine> {
public:
    static constexpr const char* CONFIGURATION_FILE = "game.xml";

    explicit GameEngine(Token);
    ~GameEngine();

    // Run by Singleton once the instance is reachable: the model, its check, the screen
    // texts, the services.
    void onCreated();

    const GameStructure& getGameStructure() const { return *_structure; }
    // The pack of the current pack id, or nullptr when the id names none.
    std::shared_ptr<const PackStructure> getCurrentPack() const;

    void setCurrentPackID(const std::string& id) { _currentPackID = id; }
    const std::string& getCurrentPackID() const { return _currentPackID; }
    void setCurrentModeID(const std::string& id) { _currentModeID = id; }
    const std::string& getCurrentModeID() const { return _currentModeID; }
    // Continues bought in the round being played.
    void setCurrentTryIndex(std::uint32_t value = 0) { _currentTryIndex = value; }
    std::uint32_t getCurrentTryIndex() const { return _currentTryIndex; }

    // The round in progress; the level screen owns it, this only points to it.
    std::shared_ptr<Game> curretnGame() const { return _curretnGame.lock(); }
    // A new round starts a new run: none of its steps has reached the pack totals yet.
    void setCurretnGame(std::weak_ptr<Game> round) {
        _curretnGame = std::move(round);
        _stepsCounted = 0;
    }
    // Steps of the current run already added to the pack total by a result, so that the
    // result after a continue adds only the steps made since.
    double getStepsCounted() const { return _stepsCounted; }
    void setStepsCounted(double steps) { _stepsCounted = steps; }

    // A count of frames at 60 per second, at the native stage's frame rate
    // (ambrix::framesAtNativeRate).
    std::uint32_t getNewFrames(double frames) const;

private:
    std::unique_ptr<GameStructure> _structure;
    std::string _currentPackID = "1";
    std::string _currentModeID = ModeStructure::EASY;
    std::uint32_t _currentTryIndex = 0;
    std::weak_ptr<Game> _curretnGame;
    double _stepsCounted = 0;
};

}  // namespace game
