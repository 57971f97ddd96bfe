// Where the score of a finished game goes: the highscore table and its screen.
#pragma once

namespace game {

class GameOverSink {
  public:
    virtual ~GameOverSink() = default;
    // Hands the final score to the highscore table and starts its screen.
    virtual void gameOver(int score) = 0;
};

} // namespace game
