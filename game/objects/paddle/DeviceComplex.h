#pragma once
// The player's paddle.
#include <array>
#include <cstdint>
#include <vector>

class CDevicePart;
class CDeviceBottom;

// The player's paddle: three parts on one board point (top, middle, bottom),
// of which the top is the reference, and the state the bonuses change: the
// width, the gun, the magnet and the shield. Balls, shots and bonuses measure
// from its contact centre (top x, top y + 1.6) and its half width, width / 2.
//
// The game owns the paddle through its pointer device; the game's registry
// owns the three parts, which the paddle only points to.
class DeviceComplex {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };

    static constexpr float kNormalWidth = 14.6f;
    static constexpr float kSmallWidth = 11.2f;
    static constexpr float kBigWidth = 19.7f;
    // Where the paddle rests: its parts' height and the board objects' depth.
    static constexpr float kRestY = 10.3f;
    static constexpr float kBoardDepth = 65.0f;
    // Balls, shots and bonuses meet the paddle at its contact centre, this far
    // above the top part's point.
    static constexpr float kContactHeight = 1.6f;
    // The contact outline: an ellipse of the paddle's width and this half
    // height about the contact centre.
    static constexpr float kOutlineHalfHeight = 5.0f;

    enum Gun : int32_t { GUN_NONE = 0, GUN_BULLETS = 1, GUN_MISSILES = 2, GUN_SUPER_MISSILES = 3 };
    enum Direction : int32_t { NOT_MOVED = 0, MOVED_LEFT = 1, MOVED_RIGHT = 2 };

    // Builds the paddle and its parts at the board point and registers the
    // parts with the game.
    DeviceComplex(float x, float y, float z);
    ~DeviceComplex();
    DeviceComplex(const DeviceComplex&) = delete;
    DeviceComplex& operator=(const DeviceComplex&) = delete;

    // Gives the parts back: each is taken out of the game's registry and
    // deleted when it is still there.
    void releaseParts();

    // Moves the paddle sideways. A step that would carry the top past the
    // walls (less 2 units) is refused whole. Always 0.
    int32_t moveBy(float dx);
    // One size step; 1 when the size changed, 0 at the end of the range.
    int32_t makeSmaller();
    int32_t makeBigger();
    // The standard models and the values of a new paddle; the parts stay put.
    void resetParts();
    void setPosition(float x, float y, float z);
    // Where the exhaust leaves the paddle, below its top.
    Point exhaustOrigin() const;
    // The slope for a ball leaving the top at x.
    float bounceSlope(float x) const;
    // The offset of a falling bonus or enemy shot from the contact centre;
    // false when it is more than 2 units beyond the paddle's ends or more
    // than 7 above or below, where it cannot touch the paddle.
    bool withinFallingReach(float x, float y, float& dx, float& dy) const;

    // The animation clock: at most one animation step per call and per 0.07 s
    // of game time. Always 1.
    int32_t update(float dt);
    // One animation step: recoil, tilt, sparkle and exhaust.
    void animate();
    // One step of the flight in at the start of a level; 1 once the paddle is
    // at its place.
    int32_t flyIn();
    // The gun, while the fire button is held: a pair of shots whenever more
    // than the bullet period has passed.
    void fire();
    // An enemy shot reached the paddle; a bullet respects the shield, a bomb
    // does not.
    void hitByShot(int32_t respectShield);

    // The parts, the magnet and shield overlays and the sparkle.
    void draw();
    // One overlay image over the paddle, cut at the window's left edge.
    void drawOverlay(const char* image);

    Point position;  // the sparkle's window point after draw
    float sparkleOffset = 0.0f;
    int32_t recoilActive = 0;  // set when a ball bounces off the top
    std::vector<float> recoilOffsets;
    int32_t recoilIndex = 0;
    int32_t direction = NOT_MOVED;  // since the last animation step
    float fireTimer = 0.0f;         // seconds gathered towards the next pair of shots
    float lastFireTime = 0.0f;      // clock seconds of the last fire with a gun
    float animClock = 0.0f;         // game seconds gathered towards the next animation step
    float tilt = 0.0f;              // radians
    CDevicePart* top = nullptr;
    CDevicePart* middle = nullptr;
    CDeviceBottom* bottom = nullptr;
    float width = kNormalWidth;
    int32_t gun = GUN_NONE;
    float lastDx = 0.0f;  // the step of the last accepted move
    int32_t magnet = 0;   // balls bouncing off the top stay held
    int32_t shield = 0;   // enemy bullets do no harm

private:
    void resetValues();
    int32_t changeTop(const char* model, float newWidth);
    void recoilStep();
    void tiltStep();
    void shareTiltWithParts();
    void addExhaust(int32_t particles);
    // The three parts, top first.
    std::array<CDevicePart*, 3> parts() const;
};
