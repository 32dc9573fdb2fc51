#pragma once
#include <vector>

class CGame;
class CTarget;

// A short look-ahead of a ball's flight over the board as it stands: the
// ball flies straight, off the walls, the unbreakable bricks and the robots,
// until it meets a brick still to break or comes down to the paddle. The
// flight is the ball's own rule of thumb: a face reverses the speed across
// it, and a wall steepens the line a little as the game's walls do on
// average. Bricks that move are taken where they stand.
class FlightPreview {
public:
    enum class End {
        Target,  // met a brick still to break
        Paddle,  // came down to the paddle's height
        Long,    // flew further than the look-ahead reaches
    };

    struct Flight {
        End end = End::Long;
        const CTarget* target = nullptr;  // the brick met first, for End::Target
        float x = 0.0f;                   // where the flight ended
        float y = 0.0f;
        float vx = 0.0f;  // the heading there, of length 1
        float vy = 0.0f;
        float length = 0.0f;  // board units flown
        int bounces = 0;      // walls, unbreakable bricks and robots met on the way
    };

    // The board of the game now; a ball's centre comes down to the paddle at
    // paddleHeight. A plasma ball flies through the bricks; a usual ball
    // wears the partial bricks only from their one open face.
    FlightPreview(const CGame& game, float paddleHeight, bool throughBricks, bool usualBall);

    // The flight from (x, y) heading (vx, vy), at most maxLength units long.
    // It ends at the first brick still to break when stopAtTargets holds;
    // otherwise such bricks deflect the ball as the others do.
    Flight Fly(float x, float y, float vx, float vy, float maxLength, bool stopAtTargets) const;

    // True for a brick whose hit undoes progress: a brother brick that
    // already shows its second look.
    static bool UndoesProgress(const CTarget& target);
    // True for a brick that the level needs broken.
    static bool MustBreak(const CTarget& target);

private:
    struct Box {
        float left, bottom, right, top;
        const CTarget* target;  // null for the robots that only deflect
        bool breaks;            // the ball's meeting it ends the flight
        int face;               // the one face it wears from: 0 any, 1 top, -1 bottom
    };

    // The box met first along the heading, or null; t is the distance to it
    // and across tells whether its side face was met.
    const Box* FirstBox(float x, float y, float vx, float vy, float& t, bool& across) const;

    std::vector<Box> mBoxes;
    float mLeft, mTop, mRight, mPaddleHeight;
    bool mThroughBricks;
};
