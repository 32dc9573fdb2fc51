#pragma once
// Board objects for the game object's tests: each writes its name into a
// shared record when it is deleted, and targets count their purges.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/objects/Entity.h"
#include "game/objects/GameObject.h"
#include "game/objects/Target.h"

namespace game_test {

// Hands a test's new object to the registry, which owns it from then on; the
// test keeps its raw pointer to look at it.
template <typename T>
std::unique_ptr<T> Owned(T* object) {
    return std::unique_ptr<T>(object);
}

using DeleteRecord = std::vector<std::string>;

class TestTarget : public CTarget {
public:
    TestTarget(std::string name, DeleteRecord* deleted)
        : mName(std::move(name)), mDeleted(deleted) {}
    ~TestTarget() override {
        if (mDeleted) mDeleted->push_back(mName);
    }
    void countDestroyed() override { ++counted; }
    // Only marks the target as dead; the object itself stays until its owner deletes it.
    void destroy() override { dead = 1; }
    void vanish() override {}
    void damage() override {}
    void playHitSound() override {}
    void fireHit() override {}
    // Mirrors the slope, so 2 comes back as -2.
    float ballHit(int32_t, int32_t, float slope) override { return -slope; }

    int counted = 0;

private:
    std::string mName;
    DeleteRecord* mDeleted;
};

class TestObject : public CGameObject {
public:
    TestObject(std::string name, DeleteRecord* deleted)
        : mName(std::move(name)), mDeleted(deleted) {}
    ~TestObject() override {
        if (mDeleted) mDeleted->push_back(mName);
    }

private:
    std::string mName;
    DeleteRecord* mDeleted;
};

class TestParticles : public CEntity {
public:
    TestParticles(std::string name, DeleteRecord* deleted)
        : mName(std::move(name)), mDeleted(deleted) {}
    ~TestParticles() override {
        if (mDeleted) mDeleted->push_back(mName);
    }
    void draw(int32_t) override {}

private:
    std::string mName;
    DeleteRecord* mDeleted;
};

}  // namespace game_test
