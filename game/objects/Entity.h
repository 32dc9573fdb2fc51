#pragma once
// The root of every board object.
#include <cstdint>

// The root of every thing on the board: its position, its per-frame move and
// its periodic tick, and the flag that says it is finished.
class CEntity {
public:
    CEntity() = default;
    CEntity(const CEntity&) = delete;
    CEntity& operator=(const CEntity&) = delete;

    // The periodic step, every period seconds of play; dt is the frame time.
    virtual void tick(float dt);
    // The step of every frame.
    virtual void move(float dt);
    virtual ~CEntity();
    // Every caller passes the layer -1.
    virtual void draw(int32_t layer) = 0;

    // The frame time bookkeeping of one frame of play, for the update pass to
    // call after move: gathers dt and tells whether a tick is due, the period
    // already taken off. A backlog of more than one period is dropped, so an
    // entity ticks at most once per frame. The pass calls move and tick
    // itself, since either may take the object off the board and delete it,
    // after which nothing of it may be touched.
    bool gatherTime(float dt);

    float period = 0.0f;  // seconds between two ticks; 0 ticks every frame
    float accumulator = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;  // depth, handed on to the effects the object makes
    int32_t dead = 0;
    int32_t layer = -1;
};
