// One frame of play: the polled keys and buttons with their guard, the
// paddle steered by the mouse, the master pass over objects that leave and
// join the board while it runs, the particle pass, the waiting split, the
// contacts and the purge.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/FlowTestBoard.h"
#include "game/GameTestObjects.h"
#include "platform/KeyCodes.h"

using flow_test::FlowBoard;
using game_test::DeleteRecord;

namespace {

// What the objects of a pass saw, by name: moves, ticks and contacts.
struct Journal {
    // Looking up a name with [] inserts it with count 0, so a check for 0 also adds an entry; this
    // matters wherever the size of the map is compared.
    std::map<std::string, int> moves;
    std::map<std::string, int> ticks;
    std::map<std::string, int> contacts;
    // Names in the order of their moves, over all frames until a test clears it; ticks and
    // contacts are not entered.
    std::vector<std::string> order;
    DeleteRecord deleted;
};

// A board object that writes down what the pass does to it and, at a chosen
// moment, takes itself or others off the board or puts a new one on it.
class Actor : public CGameObject {
public:
    // NEVER is also the spent state: an act that has been carried out sets its field back to it.
    enum When { NEVER, IN_MOVE, IN_TICK, IN_CONTACT };

    Actor(std::string name, Journal* journal) : mName(std::move(name)), mJournal(journal) {}
    // The destructor makes the entry, so the list shows real deletions in their order, not mere
    // removals from a list.
    ~Actor() override { mJournal->deleted.push_back(mName); }

    void move(float) override {
        ++mJournal->moves[mName];
        mJournal->order.push_back(mName);
        // The act comes last because it may delete this object; the count and the order have to be
        // written before it.
        act(IN_MOVE);
    }
    void tick(float) override {
        ++mJournal->ticks[mName];
        act(IN_TICK);
    }
    int32_t touchesDevice(DeviceComplex*) override {
        ++mJournal->contacts[mName];
        // The object may be gone after this call, so only a constant is returned.
        act(IN_CONTACT);
        return 0;
    }
    void draw(int32_t) override {}

    When removesSelf = NEVER;
    When removesOthers = NEVER;
    // Plain pointers, not owned. They must still be on the board when the act takes place.
    std::vector<CEntity*> others;  // taken off the board with this one's act
    When appends = NEVER;
    std::string appendedName;

private:
    // The order matters: a new object joins first, then others leave, and the object itself leaves
    // last, since after that neither its fields nor its journal pointer can be used.
    void act(When now) {
        if (appends == now) {
            appends = NEVER;
            gGame->addObject(game_test::Owned(new Actor(appendedName, mJournal)));
        }
        if (removesOthers == now) {
            // Cleared before the removal so that it happens once. Otherwise an actor that stays on
            // the board, such as "d" below, would remove already deleted objects again in the next
            // frame.
            removesOthers = NEVER;
            for (CEntity* other : others) gGame->removeObject(other);
        }
        if (removesSelf == now) gGame->removeObject(this);  // nothing of it may be touched after
    }

    std::string mName;
    Journal* mJournal;
};

// A particle system that writes down its moves and may add another system.
class CountingParticles : public CEntity {
public:
    CountingParticles(std::string name, Journal* journal)
        : mName(std::move(name)), mJournal(journal) {}
    void move(float) override {
        ++mJournal->moves[mName];
        mJournal->order.push_back(mName);
        if (addsAnother) {
            addsAnother = false;
            // The list grows while the game is walking through it and may be reallocated, so a
            // pass that held iterators across this call would break.
            gGame->particleSystems.push_back(new CountingParticles(mName + "+", mJournal));
        }
    }
    void draw(int32_t) override {}
    bool addsAnother = false;

private:
    std::string mName;
    Journal* mJournal;
};

}  // namespace

class PlayUpdate : public FlowBoard {
public:
    // The game takes ownership; the pointer returned serves to set up the actor and is dangling
    // once the actor has been removed.
    Actor* Put(const std::string& name) {
        auto* actor = new Actor(name, &mJournal);
        mGame->addObject(game_test::Owned(actor));
        return actor;
    }
    // A level in PLAY long enough for input to be polled, with a paddle.
    DeviceComplex& Playing() {
        DeviceComplex& paddle = MakePaddle();
        mGame->GameMode = PLAY;
        // Past the half second in which buttons are ignored. A test that must not poll sets
        // playTime back afterwards.
        mGame->playTime = 1.0f;
        mGame->inputStamp = 0.0f;
        return paddle;
    }
    Journal mJournal;
};

// ---- Polled input ----

TEST_F(PlayUpdate, TheButtonsAreNotPolledInTheFirstHalfSecondOfALevelNorAfterAStill) {
    struct Case {
        float playTime;
        uint32_t clockMs;
        float inputStamp;
        bool polled;
    };
    // The clock stands at 100 s, so stamp 99.7 is 0.3 s old and blocks the poll, while 99.4 is 0.6
    // s old and lets it through. The last case shows that exactly 0.5 s of play is not enough,
    // even though the frame itself adds time.
    for (Case c : {Case{0.4f, 100000, 0.0f, false}, Case{0.6f, 100000, 0.0f, true},
                   Case{0.6f, 100000, 99.7f, false}, Case{0.6f, 100000, 99.4f, true},
                   Case{0.5f, 100000, 0.0f, false}}) {
        ResetGame();
        Playing();
        // The held ball is the witness: it is launched only if the button was polled.
        CBall* ball = AddBall(mGame->device->top->x + 2.0f, 18.3f, 3.75f, 1);
        mGame->playTime = c.playTime;
        flow_test::gClockMs = c.clockMs;
        mGame->inputStamp = c.inputStamp;
        Press(Sexy::KEYCODE_LBUTTON);
        mGame->playUpdate();
        EXPECT_EQ(ball->held, c.polled ? 0 : 1) << c.playTime << " " << c.inputStamp;
        Release(Sexy::KEYCODE_LBUTTON);
    }
}

TEST_F(PlayUpdate, SpaceAndTheLeftButtonLaunchInPlayAndEndThePreparation) {
    for (int key : {Sexy::KEYCODE_SPACE, Sexy::KEYCODE_LBUTTON}) {
        ResetGame();
        DeviceComplex& paddle = Playing();
        paddle.gun = DeviceComplex::GUN_BULLETS;
        CBall* ball = AddBall(40.0f, 18.3f, 3.0f, 1);
        CBall* outside = AddBall(2.0f, 18.3f, 3.0f, 1);
        Press(key);
        mGame->pollInput();
        EXPECT_EQ(ball->held, 0) << key;
        EXPECT_EQ(outside->held, 1) << "a ball outside the walls stays held";
        EXPECT_FLOAT_EQ(paddle.lastFireTime, 100.0f) << "the gun is fired";

        // The key is still down from the launch, so the same press is seen again by each of these
        // polls and its effect depends on the mode alone.
        mGame->GameMode = PREPARE_LEVEL;
        mGame->pollInput();
        EXPECT_EQ(mGame->GameMode, BEGIN);
        mGame->GameMode = DEVICE_LEAVE;
        mGame->pollInput();
        EXPECT_EQ(mGame->GameMode, DEVICE_LEAVE);
        Release(key);
    }
}

TEST_F(PlayUpdate, PauseKeysPauseAndTheRestOfThePollStillRuns) {
    for (int key : {Sexy::KEYCODE_ESCAPE, Sexy::KEYCODE_PAUSE, Sexy::KEYCODE_RBUTTON}) {
        ResetGame();
        Playing();
        CBall* ball = AddBall(40.0f, 18.3f, 3.0f, 1);
        CurrentApplicationMode = GAME;
        TakeSounds();
        Press(key);
        // Both are down in one poll: a pause that returned early would leave the ball held.
        Press(Sexy::KEYCODE_LBUTTON);
        mGame->pollInput();
        EXPECT_EQ(CurrentApplicationMode, GAME_PAUSE) << key;
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"pause.wav"});
        EXPECT_EQ(ball->held, 0) << "the launch in the same call";
        Release(key);
        Release(Sexy::KEYCODE_LBUTTON);
    }
    const std::string log = ReadTextFile("app.log");
    EXPECT_NE(log.find("Pause mode: ON\n"), std::string::npos);
}

TEST_F(PlayUpdate, TheArrowsMoveThePaddleWithTheLastFrameTimeAndLeftWins) {
    struct Case {
        bool left, right;
        int32_t mode;
        float expectedDx;
    };
    // The paddle runs 60 units a second: 60 * 0.02 = 1.2. With this frame's 0.01 it would be 0.6.
    // The arrows also work in BEGIN, but not in PREPARE_LEVEL or DEVICE_LEAVE.
    for (Case c : {Case{true, false, PLAY, -1.2f}, Case{false, true, PLAY, 1.2f},
                   Case{true, true, PLAY, -1.2f}, Case{false, false, PLAY, 0.0f},
                   Case{true, false, PREPARE_LEVEL, 0.0f}, Case{true, false, DEVICE_LEAVE, 0.0f},
                   Case{false, true, BEGIN, 1.2f}}) {
        ResetGame();
        DeviceComplex& paddle = Playing();
        mGame->GameMode = c.mode;
        mGame->frameTime = 0.02;  // the frame before; this frame's step is 0.01
        if (c.left) Press(Sexy::KEYCODE_LEFT);
        if (c.right) Press(Sexy::KEYCODE_RIGHT);
        const float x = paddle.top->x;
        // A whole frame is needed here, because it shows that the keys are polled before frameTime
        // takes its new value. The other modes call the poll alone.
        if (c.mode == PLAY) {
            mGame->playUpdate();
        } else {
            mGame->pollInput();
        }
        EXPECT_NEAR(paddle.top->x - x, c.expectedDx, 1e-4f)
            << c.left << c.right << " mode " << c.mode;
        Release(Sexy::KEYCODE_LEFT);
        Release(Sexy::KEYCODE_RIGHT);
    }
}

TEST_F(PlayUpdate, OnlyAPaddleMovedByTheMousePushesTheBallsItRunsInto) {
    struct Case {
        const char* name;
        float mouseDx;
        bool rightArrow;
        int32_t leaving;
        bool pushed;
    };
    for (Case c : {Case{"mouse", 10.0f, false, 0, true}, Case{"arrow", 0.0f, true, 0, false},
                   Case{"mouse, leaving ball", 10.0f, false, 1, false}}) {
        ResetGame();
        DeviceComplex& paddle = Playing();
        mGame->frameTime = 0.01;
        // Held, so that it does not fly into the paddle by itself.
        CBall* ball = AddBall(paddle.top->x + 2.0f, paddle.top->y + 7.1f, 3.75f, 1);
        ball->leaving = c.leaving;
        // The ball has to overlap the paddle at the start, or its being clear afterwards would not
        // prove a push.
        ASSERT_TRUE(ball->overlapsDevice());
        mGame->mouseDx = c.mouseDx;
        if (c.rightArrow) Press(Sexy::KEYCODE_RIGHT);
        mGame->playUpdate();
        // The paddle moves in all three cases, so a ball left in place is not explained by a
        // paddle that stood still.
        EXPECT_GT(paddle.top->x, 44.0f) << c.name;
        EXPECT_EQ(ball->overlapsDevice(), !c.pushed) << c.name;
        EXPECT_EQ(paddle.recoilActive, c.pushed ? 1 : 0) << c.name;
        Release(Sexy::KEYCODE_RIGHT);
    }
}

// ---- Mouse and frame time ----

TEST_F(PlayUpdate, TheMouseDistanceSteersThePaddleByTheSensitivity) {
    struct Case {
        float sensitivity;
        float mouseDx;
        float expectedDx;
    };
    // The values fit mouseDx * 0.05 / (1 - sensitivity): a distance of 10 gives 0.5 / 0.5 = 1 at
    // 0.5 and 0.5 / 0.25 = 2 at 0.75. At sensitivity 1 the divisor would be zero, and the paddle
    // is expected to stay where it is.
    for (Case c : {Case{0.5f, 10.0f, 1.0f}, Case{0.75f, 10.0f, 2.0f}, Case{0.75f, -5.0f, -1.0f},
                   Case{1.0f, 30.0f, 0.0f}, Case{0.5f, 0.0f, 0.0f}}) {
        ResetGame();
        DeviceComplex& paddle = Playing();
        mGame->mouseSensitivity = c.sensitivity;
        mGame->mouseDx = c.mouseDx;
        mGame->playUpdate();
        EXPECT_NEAR(paddle.top->x - 44.0f, c.expectedDx, 1e-4f)
            << c.sensitivity << " " << c.mouseDx;
        EXPECT_NEAR(paddle.lastDx, c.expectedDx, 1e-4f);
        // The distance is used up even where it moved nothing, so it cannot act again in the next
        // frame.
        EXPECT_EQ(mGame->mouseDx, 0.0f);
    }
}

TEST_F(PlayUpdate, TheFrameTimeIsTheFrameStepAndPlayTimeGathersIt) {
    mGame->GameMode = PLAY;
    FrameStep = 0.0166667f;
    mGame->playUpdate();
    mGame->playUpdate();
    EXPECT_FLOAT_EQ(static_cast<float>(mGame->frameTime), 0.0166667f);
    EXPECT_FLOAT_EQ(mGame->playTime, 2 * 0.0166667f);
    mGame->mouseDx = 8.0f;
    mGame->playUpdate();  // no paddle: the distance is dropped all the same
    EXPECT_EQ(mGame->mouseDx, 0.0f);
}

// ---- The master pass ----

TEST_F(PlayUpdate, EveryObjectMovesOnceAndTicksWhenItsPeriodHasCome) {
    Put("every");
    Actor* slow = Put("slow");
    // Five frames of 0.01 s hold two whole periods of 0.02 s, hence two ticks against five moves.
    slow->period = 0.02f;
    Actor* dead = Put("dead");
    dead->dead = 1;
    for (int i = 0; i < 5; ++i) mGame->playUpdate();
    EXPECT_EQ(mJournal.moves["every"], 5);
    EXPECT_EQ(mJournal.ticks["every"], 5);
    EXPECT_EQ(mJournal.moves["slow"], 5);
    EXPECT_EQ(mJournal.ticks["slow"], 2);
    EXPECT_EQ(mJournal.moves["dead"], 0);
    EXPECT_EQ(mJournal.ticks["dead"], 0);
    // Two living objects over five frames; the dead one makes no entry although it stays in the
    // list.
    EXPECT_EQ(mJournal.order.size(), 10u);
    EXPECT_EQ(mJournal.order[0], "every");
    EXPECT_EQ(mJournal.order[1], "slow");
}

TEST_F(PlayUpdate, ObjectsThatLeaveOrJoinDuringThePassAreNeverTouchedTwiceNorAfterDeletion) {
    // a: adds "new" in its move; b: deletes itself in its move; c: deletes
    // itself in its tick; d: deletes b2 (behind it) and e (ahead of it) in
    // its move; f: deletes itself and the object before it in its move.
    Actor* a = Put("a");
    a->appends = Actor::IN_MOVE;
    a->appendedName = "new";
    Actor* b = Put("b");
    b->removesSelf = Actor::IN_MOVE;
    Actor* c = Put("c");
    c->removesSelf = Actor::IN_TICK;
    Actor* b2 = Put("b2");
    Actor* d = Put("d");
    Actor* e = Put("e");
    d->removesOthers = Actor::IN_MOVE;
    d->others = {b2, e};
    Actor* g = Put("g");
    Actor* f = Put("f");
    f->removesOthers = Actor::IN_MOVE;
    f->others = {g};
    f->removesSelf = Actor::IN_MOVE;
    Actor* h = Put("h");
    (void)h;

    // The list starts as a b c b2 d e g f h, with "new" added at the end by "a". When "b" and "c"
    // go, the index stays at 1 for the next object. "d" at 2 removes "b2" and "e", is found again
    // at 1 and ticks; "g" follows at 2 and "f" at 3. "f" and "g" leave a d h new, so the index 3
    // now meets "new" and has passed "h".
    mGame->playUpdate();
    EXPECT_EQ(mJournal.deleted, (DeleteRecord{"b", "c", "b2", "e", "g", "f"}));
    // Every object was moved at most once; the one appended moved in the same
    // frame. "h" moved up past the index with "f" and "g" and waits a frame.
    for (const char* name : {"a", "b", "c", "b2", "d", "g", "f", "new"}) {
        EXPECT_EQ(mJournal.moves[name], 1) << name;
    }
    EXPECT_EQ(mJournal.moves["e"], 0);
    EXPECT_EQ(mJournal.moves["h"], 0);
    EXPECT_EQ(mJournal.ticks["c"], 1);
    EXPECT_EQ(mJournal.ticks["d"], 1) << "found again below its index";
    EXPECT_EQ(mJournal.ticks["b"], 0);
    EXPECT_EQ(mJournal.ticks["f"], 0);
    EXPECT_EQ(mGame->objects.size(), 4u);  // a, d, h, new

    // Emptied so that the size below proves that nothing but these four moved; the lookups in the
    // loop add no other names.
    mJournal.moves.clear();
    mGame->playUpdate();
    for (const char* name : {"a", "d", "h", "new"}) EXPECT_EQ(mJournal.moves[name], 1) << name;
    EXPECT_EQ(mJournal.moves.size(), 4u);
}

TEST_F(PlayUpdate, TheContactsReachEveryObjectDeadOrAliveAndSurviveDeletion) {
    MakePaddle();
    Actor* dead = Put("dead");
    // The dead flag stops moves and ticks but not contacts, which are a separate pass.
    dead->dead = 1;
    Actor* caught = Put("caught");
    // Deletes itself in the middle of the contact pass; "after" stands behind it and must still be
    // reached.
    caught->removesSelf = Actor::IN_CONTACT;
    Put("after");
    mGame->playUpdate();
    EXPECT_EQ(mJournal.contacts["dead"], 1);
    EXPECT_EQ(mJournal.contacts["caught"], 1);
    EXPECT_EQ(mJournal.contacts["after"], 1);
    EXPECT_EQ(mJournal.deleted, DeleteRecord{"caught"});
    // Without a paddle there are no contacts.
    mGame->clear();
    Put("alone");
    mGame->playUpdate();
    EXPECT_EQ(mJournal.contacts["alone"], 0);
}

TEST_F(PlayUpdate, TheParticlePassGoesFromLastToFirstAndNewSystemsWait) {
    auto* first = new CountingParticles("p1", &mJournal);
    auto* second = new CountingParticles("p2", &mJournal);
    // The pass runs down from the end, so a system appended meanwhile lies behind the index and is
    // not met until the next frame, where it comes first.
    second->addsAnother = true;
    mGame->particleSystems = {first, second};
    auto* dead = new CountingParticles("dead", &mJournal);
    dead->dead = 1;
    mGame->particleSystems.push_back(dead);
    mGame->playUpdate();
    EXPECT_EQ(mJournal.order, (std::vector<std::string>{"p2", "p1"}));
    // The three are "p1", "p2" and the added "p2+".
    ASSERT_EQ(mGame->particleSystems.size(), 3u) << "the dead system is purged";
    mJournal.order.clear();
    mGame->playUpdate();
    EXPECT_EQ(mJournal.order, (std::vector<std::string>{"p2+", "p2", "p1"}));
}

TEST_F(PlayUpdate, AWaitingSplitIsCarriedOutOnceTheBallFlies) {
    Playing();
    CBall* ball = AddBall(40.0f, 30.0f, 0.0f, 1);
    mGame->splitBalls(3);
    EXPECT_EQ(mGame->pendingSplits, 3);
    // This undoes the play time set by Playing, so the poll stays shut and the ball remains held.
    mGame->playTime = 0.0f;  // no launch yet
    mGame->playUpdate();
    EXPECT_EQ(mGame->pendingSplits, 3) << "a held ball splits later";
    EXPECT_EQ(mGame->balls.size(), 1u);
    ball->held = 0;
    mGame->playUpdate();
    EXPECT_EQ(mGame->pendingSplits, 0);
    EXPECT_EQ(mGame->balls.size(), 3u);
}

TEST_F(PlayUpdate, ThePurgeEndsTheFrame) {
    auto* shot = new game_test::TestObject("shot", &mJournal.deleted);
    mGame->addShot(game_test::Owned(shot));
    auto* brick = new game_test::TestTarget("brick", &mJournal.deleted);
    mGame->addBrick(game_test::Owned(brick));
    shot->dead = 1;
    brick->dead = 1;
    mGame->playUpdate();
    // Dead shots and dead bricks part ways: both leave their lists, but only the shot is deleted.
    // The brick is moved to x 200 and still exists, which is why it can be read below.
    EXPECT_EQ(mJournal.deleted, DeleteRecord{"shot"});
    EXPECT_TRUE(mGame->shots.empty());
    EXPECT_TRUE(mGame->bricks.empty());
    EXPECT_EQ(brick->x, 200.0f);
}

TEST_F(PlayUpdate, ABallLostInItsTickIsDeletedAndTheRestOfThePassGoesOn) {
    Playing();
    mGame->lives = 3;
    CBall* lost = AddBall(40.0f, -10.0f, 0.0f);
    // Period 0 makes the ball tick in this very frame, and at y -10 that tick takes it off the
    // board while the pass is running.
    lost->period = 0.0f;
    Put("after");
    mGame->playUpdate();
    EXPECT_TRUE(mGame->balls.empty());
    EXPECT_EQ(mGame->lives, 2);
    // Losing the last ball costs a life and leads to BEGIN, unlike the loss of the paddle, which
    // leads to DEVICE_LEAVE.
    EXPECT_EQ(mGame->GameMode, BEGIN);
    EXPECT_EQ(mJournal.moves["after"], 1);
}
