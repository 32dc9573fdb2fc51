#pragma once
// The usual ball, the base of the fire and plasma balls.
#include <cstdint>
#include <vector>

#include "game/objects/GameObject.h"
#include "game/objects/balls/BallSpeedFunctor.h"

class CTarget;

// The usual ball. It flies along the line y = slope * x + intercept in steps
// of at most half a unit, bounces off the walls, the paddle, the bricks and
// the robots, speeds up slowly, spins and leaves a trail. The fire and plasma
// balls derive from it. The game object
// owns every ball through its master list; a ball never marks itself dead.
class CBall : public CGameObject {
public:
    // A new ball (the serve, a split, the menu background): in front of the
    // bricks, flying towards growing x.
    CBall(float x, float y, float slope, float intercept, float speed, int32_t held,
          int32_t leaving, float previousStep);
    // A ball rebuilt in another ball's state, when the balls change kind.
    CBall(float x, float y, float z, float slope, float intercept, int32_t direction, float speed,
          int32_t held, int32_t leaving, float previousStep);

    // The trail, then the loss of a ball that fell below the field; a lost ball
    // is deleted, so the caller must not touch it again.
    void tick(float dt) override;
    // The flight of one frame.
    void move(float dt) override;
    // The frame of the strip that the spin selects.
    void draw(int32_t layer) override;
    virtual void emitTrail();

    // ---- Contacts with the paddle, the bricks and the robots ----
    // The ball touches the paddle's top.
    virtual bool overlapsDevice() const;
    // Moves the ball out of the paddle; true when it was touching.
    virtual bool stepOutOfDevice();
    // The bounce off the paddle, after a touch.
    void bounceOffDevice();
    // One step of 0.2 along the line, away from the paddle.
    void stepAwayFromDevice();
    // The ball touches the robot, which stands no more than 10 units away.
    virtual bool hitTest(const CTarget* robot) const;
    // The first robot touched is struck. The list is a copy: a strike may
    // change the game's own.
    virtual void hitRobots(std::vector<CTarget*> robots);
    // Every brick is met in turn, then the pending bounce applies. The list is
    // a copy: a strike may change the game's own.
    virtual void hitBricks(std::vector<CTarget*> bricks);
    // True when the ball reacted to the brick.
    virtual bool collideWithBrick(CTarget* brick);
    // The brick's answer to a hit of this ball's kind: the slope to leave with.
    virtual float strikeBrick(int32_t side, CTarget* brick);
    virtual void hitLeftOrRightFace(CTarget* brick, float halfWidth, float margin);
    virtual void hitTopOrBottomFace(CTarget* brick, float halfHeight, float margin);
    // Applies the bounce that the brick pass left pending, with sparks.
    virtual void emitBounceSparks();
    // ---- end of contacts ----

    // Turns the flight line about the ball's point to the slope s; a slope of
    // 0.1 or flatter (callers pass 0) asks for a reflection instead.
    void setSlope(float s);
    void updateSpin(float dt);
    // The flight of a ball behind the main menu: no speed-up, spin, walls or
    // contacts.
    void moveDecorative(float dt);

    // Shared by every ball behind the main menu: seconds gathered towards
    // their next trail.
    static float decorativeTrailTimer;

    float spinAngle = 0.0f;  // radians, 0 to 2 pi
    CBallSpeedFunctor speedFunctor;
    float radius = 1.2f;
    float pendingSlope = 0.0f;  // the bounce a brick contact left for after the pass
    int32_t pendingSide = -1;   // its HitSide, -1 for none
    uint32_t trailColourA = 0;
    uint32_t trailColourB = 0;
    int32_t held = 0;     // rests on the paddle and does not fly
    int32_t leaving = 0;  // the level is ending: no flight, no push by the paddle
    float slope = 0.0f;
    float intercept = 0.0f;
    int32_t direction = 1;  // +1 while x grows along the flight, -1 while it falls

    // What tells the kinds apart on the board.
    struct Look {
        const char* model;
        uint32_t trailColourA;
        uint32_t trailColourB;
    };

protected:
    CBall(const Look& look, float x, float y, float slope, float intercept, float speed,
          int32_t held, int32_t leaving, float previousStep);
    CBall(const Look& look, float x, float y, float z, float slope, float intercept,
          int32_t direction, float speed, int32_t held, int32_t leaving, float previousStep);

    // One trail point at the ball on the frames the effect quality asks for;
    // the trail object is made on the other frames too, empty.
    void emitTrailPoint(float rate);
    // Hands a new particle system to the game's list; one that could not be
    // made is left out.
    static void addParticleSystem(CEntity* system);
    // The sparks of a bounce, on a wall or a brick, at a board point beside
    // the ball.
    void addSparks(float sparkX, float sparkY, float spread);
    // 0.2 back along the line.
    void stepBack();
    // The first robot of the list that the ball touches, with the ball
    // stepped back until it no longer does (or as far as it may); null for none.
    CTarget* firstRobotTouched(const std::vector<CTarget*>& robots);
    // The slope and direction of a ball leaving the robot.
    void bounceOffRobot(const CTarget* robot);

private:
    // Whether a corner contact counts as one with the brick's side face.
    bool cornerMeetsSideFace(const CTarget& brick) const;
    void speedUp(float dt);
    // Along the line; x advances with the slope the frame began with.
    void advance(float distance, float startSlope);
    void bounceOffWalls();
    // After the ball was put back inside a wall: the line through its point,
    // reflected, with sparks and the wall's sound.
    void reflectAtWall(float sparkX, float sparkY, float sparkSpread);
    void updateIntercept();
    // A contact may have pushed the ball across a side wall or the top: it is
    // put back inside, its course kept for the next step's wall bounce.
    void keepInsideField();
};
