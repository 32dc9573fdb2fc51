#pragma once
#include <cstdint>
#include <optional>

class CBall;
class CGame;
class FlightPreview;

// A good player for the play harness. It looks at the board as a player looks
// at the screen and answers with where it wants the paddle and whether it
// presses Space; the harness turns that into pointer moves and keys.
//
// It meets each falling ball off the paddle's centre so that the rebound, by
// the paddle's bounce rule (slope 7.5 / d, d being where the ball meets the
// paddle from its centre), flies at a brick still to break, through the gaps
// and off the walls that lead to it; it launches a resting ball from where
// its line reaches such a brick; it catches the bonuses that help and keeps
// away from enemy shots while the ball is far.
class GuidedPlayer {
public:
    struct Move {
        float paddleX = 0.0f;
        bool launch = false;
    };

    Move Decide(const CGame& game, uint64_t frame);

private:
    struct Aim {
        float offset = 0.0f;  // where the ball meets the paddle from its centre
        float landingX = 0.0f;
        float score = 0.0f;
    };

    // The ball that comes down to the paddle first and the seconds it takes.
    const CBall* FirstToCome(const CGame& game, const FlightPreview& preview, float& seconds) const;
    // The paddle x that meets the ball with the best rebound.
    std::optional<Aim> BestAim(const CGame& game, const FlightPreview& preview, const CBall& ball,
                               uint64_t frame) const;
    // How good a rebound from the paddle at (x, y) with the offset is.
    float RateRebound(const CGame& game, const FlightPreview& preview, float x, float y,
                      float offset, uint64_t frame) const;
    // Where a resting ball is best launched from, or none when it is fine where it is.
    std::optional<float> LaunchPlace(const CGame& game, const FlightPreview& preview,
                                     const CBall& ball, uint64_t frame) const;
    // A helpful bonus the paddle can catch before it is needed for the ball.
    std::optional<float> BonusToCatch(const CGame& game, float ballSeconds) const;
    // The nearest paddle x to the wish that no enemy shot comes down on soon.
    float AwayFromShots(const CGame& game, float wish) const;
    bool UnderShot(const CGame& game, float paddleX, float withinSeconds) const;

    float Clamped(float paddleX) const;

    std::optional<Aim> mAim;  // kept while the ball comes close
    const CBall* mAimedBall = nullptr;
    uint64_t mAimFrame = 0;
    uint64_t mHeldSince = 0;
    float mLeft = 0.0f;
    float mRight = 0.0f;
    float mContactCentre = 0.0f;
    float mHalfWidth = 0.0f;
};
