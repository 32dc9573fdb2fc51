/*
 * Chooses a paddle position and whether to launch, once per call, by simulating ball flights over
 * the current board. A held ball is dealt with first; otherwise the ball due soonest is found,
 * rebounds from many points of the paddle are rated, and the best one sets the aim. While that
 * ball is far off, a bonus or an enemy shot may override the aim. Decide refreshes the borders and
 * paddle measures that the helpers read, so it must run before them. The aim, its ball and its
 * frame persist between calls.
 */
#include "support/GuidedPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/Game.h"
#include "game/objects/Target.h"
#include "game/objects/balls/Ball.h"
#include "game/objects/balls/FireBall.h"
#include "game/objects/balls/PlasmaBall.h"
#include "game/objects/bonuses/FastBonus.h"
#include "game/objects/bonuses/SmallBonus.h"
#include "game/objects/bonuses/UsualBallBonus.h"
#include "game/objects/bricks/Brick.h"
#include "game/objects/paddle/DeviceComplex.h"
#include "game/objects/paddle/DevicePart.h"
#include "game/objects/shots/EnemyBomb.h"
#include "game/objects/shots/EnemyBullet.h"
#include "support/FlightPreview.h"

namespace {

constexpr float kBallRadius = 1.2f;
// The paddle stops this far inside the walls.
constexpr float kWallMargin = 2.1f;
// The paddle's bounce rule.
constexpr float kBounceRise = 7.5f;
// The two bounce rules meet here without a jump: 7.5 / 0.75 is the steep slope of 10.
constexpr float kSteepZone = 0.75f;
constexpr float kSteepSlope = 10.0f;
// The half height of the paddle's contact outline.
constexpr float kOutlineHalfHeight = 5.0f;
// Where the ball may meet the paddle: off its rim a ball slips past, and the
// ellipse's flat ends bounce it off the paddle's underside.
constexpr float kRimKept = 0.8f;
constexpr float kOffsetStep = 0.15f;
// How far a rebound is looked at.
constexpr float kLookAhead = 400.0f;
// Seconds before the ball comes down that the paddle settles for good: a
// paddle that jumps at the last moment meets the ball with its side.
constexpr float kSettleSeconds = 0.3f;
// The aim is looked at anew every few frames while the ball is still far.
constexpr uint64_t kAimEvery = 4;
// Beyond this the ball is far: time to catch a bonus or to step aside.
constexpr float kFarSeconds = 0.7f;
constexpr float kBonusFall = 20.0f;  // board units a second
constexpr float kShotFall = 10.0f;
constexpr float kShotReachBeside = 2.0f + 1.0f;
// A shot still hits the paddle this far below or above its contact centre,
// its own body included.
constexpr float kShotReachBelow = 7.0f + 2.0f + 0.5f;
// The brick favoured among those in reach changes every ten seconds, so that
// no brick stays the one the ball keeps missing.
constexpr uint64_t kFavourFrames = 600;
constexpr float kHeldSeconds = 3.0f;

// The floor of 1 keeps flight times finite for a ball with no speed, as callers divide by this.
float BallUnitsPerSecond(const CBall& ball) {
    return std::max(1.0f, ball.speedFunctor.speed * 100.0f);
}

// The direction gives the sign of vx, and slope times vx gives vy, so the ball falls when the two
// signs differ. Slope -10 with direction 1 gives about (0.1, -0.995).
void Heading(const CBall& ball, float& vx, float& vy) {
    const float norm = std::sqrt(ball.slope * ball.slope + 1.0f);
    vx = static_cast<float>(ball.direction) / norm;
    vy = ball.slope * vx;
}

// A number that stays the same for a brick through the favour period.
float Favour(const CTarget& target, uint64_t frame) {
    // Hashes the position in tenths of a unit with the number of the favour period, giving 0 to
    // 199. A brick that moves gets a new number as its rounded position changes.
    const auto cellX = static_cast<uint32_t>(std::lround(target.x * 10.0f));
    const auto cellY = static_cast<uint32_t>(std::lround(target.y * 10.0f));
    uint32_t h = cellX * 73856093u ^ cellY * 19349663u ^
                 static_cast<uint32_t>(frame / kFavourFrames) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h % 200u);
}

// Works by exclusion: a bonus of a kind not listed here counts as helpful.
bool Helps(const CGameObject& bonus) {
    return !dynamic_cast<const CSmallBonus*>(&bonus) && !dynamic_cast<const CFastBonus*>(&bonus) &&
           !dynamic_cast<const CUsualBallBonus*>(&bonus);
}

}  // namespace

float GuidedPlayer::Clamped(float paddleX) const {
    return std::clamp(paddleX, mLeft + kWallMargin, mRight - kWallMargin);
}

GuidedPlayer::Move GuidedPlayer::Decide(const CGame& game, uint64_t frame) {
    Move move;
    if (!game.device || !game.device->top) return move;
    const DeviceComplex& paddle = *game.device;
    move.paddleX = paddle.top->x;
    // Borders 0 and 2 are read below and the preview reads 0 to 2, so three must exist.
    if (FieldBorders.size() < 3) return move;
    mLeft = FieldBorders[0];
    mRight = FieldBorders[2];
    mContactCentre = paddle.top->y + DeviceComplex::kContactHeight;
    mHalfWidth = paddle.width * 0.5f;
    bool plasma = false;
    bool usual = true;
    const CBall* held = nullptr;
    for (const CGameObject* object : game.balls) {
        // One preview serves all balls: a single plasma ball makes it fly through bricks for each
        // of them, and one plasma or fire ball turns off the partial bricks' face rule.
        const auto* ball = static_cast<const CBall*>(object);
        plasma = plasma || dynamic_cast<const CPlasmaBall*>(ball);
        usual = usual && !dynamic_cast<const CPlasmaBall*>(ball) &&
                !dynamic_cast<const CFireBall*>(ball);
        if (ball->held && !held) held = ball;
    }
    // The height of a ball's centre when it touches the top of the paddle's outline: 5 + 1.2 = 6.2
    // above the contact centre.
    const FlightPreview preview(game, mContactCentre + kOutlineHalfHeight + kBallRadius, plasma,
                                usual);

    if (held) {
        // Zero means that no hold is being timed; it is reset below once no ball is held.
        if (mHeldSince == 0) mHeldSince = frame;
        const std::optional<float> place = LaunchPlace(game, preview, *held, frame);
        // After 180 frames the ball is launched from wherever the paddle is, so a best place that
        // keeps shifting cannot hold it forever.
        const bool waitedEnough = static_cast<float>(frame - mHeldSince) > kHeldSeconds * 60.0f;
        if (place && std::fabs(*place - paddle.top->x) > 0.3f && !waitedEnough) {
            move.paddleX = *place;
            return move;
        }
        move.launch = true;
        return move;
    }
    mHeldSince = 0;

    float seconds = 0.0f;
    // Also sets seconds, which decides below whether the aim is frozen and whether there is time
    // for a bonus.
    const CBall* ball = FirstToCome(game, preview, seconds);
    if (!ball) {
        mAim.reset();
        const std::optional<float> bonus = BonusToCatch(game, 1e9f);
        move.paddleX = bonus ? Clamped(*bonus) : AwayFromShots(game, move.paddleX);
        return move;
    }
    // The stored ball pointer is only compared, never dereferenced, so it may outlast its ball.
    const bool settled = mAim && mAimedBall == ball && seconds < kSettleSeconds;
    if (!settled && (ball != mAimedBall || !mAim || frame >= mAimFrame + kAimEvery)) {
        mAim = BestAim(game, preview, *ball, frame);
        mAimedBall = ball;
        mAimFrame = frame;
    }
    if (!mAim) {
        move.paddleX = AwayFromShots(game, move.paddleX);
        return move;
    }
    // The offset runs from the paddle's centre to the ball: landing at 50 with offset 3 puts the
    // paddle at 47.
    const float aimX = Clamped(mAim->landingX - mAim->offset);
    if (seconds > kFarSeconds) {
        if (std::optional<float> bonus = BonusToCatch(game, seconds)) {
            move.paddleX = Clamped(*bonus);
            return move;
        }
        move.paddleX = AwayFromShots(game, aimX);
        return move;
    }
    move.paddleX = aimX;
    return move;
}

const CBall* GuidedPlayer::FirstToCome(const CGame& game, const FlightPreview& preview,
                                       float& seconds) const {
    const CBall* first = nullptr;
    seconds = 1e9f;
    for (const CGameObject* object : game.balls) {
        const auto* ball = static_cast<const CBall*>(object);
        if (ball->leaving || ball->held) continue;
        float vx, vy;
        Heading(*ball, vx, vy);
        // Bricks still to break only deflect here, because the flight is wanted down to the
        // paddle. A ball whose flight ends as Long is passed over.
        const FlightPreview::Flight flight =
            preview.Fly(ball->x, ball->y, vx, vy, kLookAhead, false);
        const float time = flight.length / BallUnitsPerSecond(*ball);
        if (flight.end == FlightPreview::End::Paddle && time < seconds) {
            seconds = time;
            first = ball;
        }
    }
    return first;
}

std::optional<GuidedPlayer::Aim> GuidedPlayer::BestAim(const CGame& game,
                                                       const FlightPreview& preview,
                                                       const CBall& ball, uint64_t frame) const {
    float vx, vy;
    Heading(ball, vx, vy);
    const FlightPreview::Flight descent = preview.Fly(ball.x, ball.y, vx, vy, kLookAhead, false);
    if (descent.end != FlightPreview::End::Paddle || descent.vy >= 0.0f) return std::nullopt;
    // With a half width of 7 the reach is 6.2, which gives 41 steps to each side: 83 aims from
    // -6.15 to 6.15.
    const float reach = mHalfWidth - kRimKept;
    const int steps = static_cast<int>(reach / kOffsetStep);
    const float seconds = descent.length / BallUnitsPerSecond(ball);
    std::vector<Aim> aims;
    for (int i = -steps; i <= steps; ++i) {
        Aim aim;
        aim.offset = static_cast<float>(i) * kOffsetStep;
        const float across = aim.offset / mHalfWidth;
        // The outline is an ellipse, so a ball off centre meets it lower: at 0.8 of the half width
        // the height is 5 * 0.6 + 1.2 = 4.2 instead of 6.2.
        const float meetY = mContactCentre + kBallRadius +
                            kOutlineHalfHeight * std::sqrt(std::max(0.0f, 1.0f - across * across));
        // Extends the descent line to that lower height. For a drop of 2 along (0.6, -0.8) the
        // ball lands 1.5 further right.
        aim.landingX = descent.x + (meetY - descent.y) * descent.vx / descent.vy;
        const float paddleX = aim.landingX - aim.offset;
        if (paddleX < mLeft + kWallMargin || paddleX > mRight - kWallMargin) {
            // Low enough that a quarter of it, taken in by the averaging below, also rules out the
            // aim next to it. It stays above the starting best score, so some aim is still
            // returned when none is in reach.
            aim.score = -1e6f;
        } else {
            aim.score = RateRebound(game, preview, aim.landingX, meetY, aim.offset, frame);
            // A penalty, not a ban: a brick aim worth 900 keeps 100 and still beats a rebound that
            // comes straight back for 0.
            if (UnderShot(game, paddleX, seconds + 0.3f)) aim.score -= 800.0f;
        }
        aims.push_back(aim);
    }
    if (aims.empty()) return std::nullopt;
    // An aim whose neighbours reach the brick too forgives the paddle's and
    // the walls' small errors.
    std::optional<Aim> best;
    float bestScore = -1e9f;
    for (size_t i = 0; i < aims.size(); ++i) {
        const float before = i > 0 ? aims[i - 1].score : aims[i].score;
        const float after = i + 1 < aims.size() ? aims[i + 1].score : aims[i].score;
        // A lone hit of 1000 between two zeros gets 500 and loses to three neighbours of 900 each.
        // An aim at either end stands in for its missing neighbour.
        const float score = 0.5f * aims[i].score + 0.25f * (before + after);
        if (score > bestScore) {
            bestScore = score;
            best = aims[i];
        }
    }
    return best;
}

float GuidedPlayer::RateRebound(const CGame&, const FlightPreview& preview, float x, float y,
                                float offset, uint64_t frame) const {
    // Offset 3 gives slope 2.5 and a heading of about (0.37, 0.93). The rebound leaves toward the
    // side it was met on; offset 0 goes left.
    const float slope =
        std::fabs(offset) < kSteepZone ? kSteepSlope : kBounceRise / std::fabs(offset);
    const float sign = offset > 0.0f ? 1.0f : -1.0f;
    const float norm = std::sqrt(slope * slope + 1.0f);
    const FlightPreview::Flight flight =
        preview.Fly(x, y, sign / norm, slope / norm, kLookAhead, true);
    switch (flight.end) {
        case FlightPreview::End::Target:
            // Worse than hitting nothing, so a rebound that merely returns (0) or flies too long
            // (-50) is preferred.
            if (FlightPreview::UndoesProgress(*flight.target)) return -500.0f;
            // A brick reached after 120 units and 2 bounces scores 1000 - 120 - 60 = 820 plus its
            // favour, which can outweigh a shorter way to another brick.
            return 1000.0f - flight.length - 30.0f * static_cast<float>(flight.bounces) +
                   Favour(*flight.target, frame);
        case FlightPreview::End::Paddle:
            return 0.0f;
        case FlightPreview::End::Long:
            break;
    }
    return -50.0f;
}

std::optional<float> GuidedPlayer::LaunchPlace(const CGame& game, const FlightPreview& preview,
                                               const CBall& ball, uint64_t frame) const {
    float vx, vy;
    Heading(ball, vx, vy);
    const float paddleX = game.device->top->x;
    std::optional<float> best;
    float bestScore = -1e9f;
    for (float place = mLeft + kWallMargin; place <= mRight - kWallMargin; place += 0.5f) {
        // The held ball is taken to move along with the paddle: at 51 over a paddle at 50, it
        // would start from 61 when the paddle stands at 60.
        const float ballX = ball.x + (place - paddleX);
        if (ballX < mLeft || ballX > mRight) continue;
        const FlightPreview::Flight flight = preview.Fly(ballX, ball.y, vx, vy, kLookAhead, true);
        float score = -50.0f;
        if (flight.end == FlightPreview::End::Target) {
            score = FlightPreview::UndoesProgress(*flight.target)
                        ? -500.0f
                        : 1000.0f - flight.length - 30.0f * static_cast<float>(flight.bounces) +
                              Favour(*flight.target, frame);
        } else if (flight.end == FlightPreview::End::Paddle) {
            score = 0.0f;
        }
        if (UnderShot(game, place, 1.0f)) score -= 800.0f;
        if (score > bestScore) {
            bestScore = score;
            best = place;
        }
    }
    return best;
}

std::optional<float> GuidedPlayer::BonusToCatch(const CGame& game, float ballSeconds) const {
    std::optional<float> nearest;
    float nearestTime = 1e9f;
    for (const CGameObject* bonus : game.bonuses) {
        if (!Helps(*bonus) || bonus->y < mContactCentre - 1.0f) continue;
        const float time = (bonus->y - mContactCentre) / kBonusFall;
        // Requires 0.3 seconds to spare before the ball: a bonus 10 units up takes 0.5 seconds, so
        // the ball must be at least 0.8 away.
        if (time + 0.3f > ballSeconds || time > nearestTime) continue;
        if (UnderShot(game, bonus->x, time + 0.3f)) continue;
        nearestTime = time;
        nearest = bonus->x;
    }
    return nearest;
}

// The shield stops the bullets but not the bombs.
bool GuidedPlayer::UnderShot(const CGame& game, float paddleX, float withinSeconds) const {
    const bool shielded = game.device && game.device->shield;
    for (const CGameObject* shot : game.shots) {
        if (shot->dead || !dynamic_cast<const CEnemyBullet*>(shot)) continue;
        if (shielded && !dynamic_cast<const CEnemyBomb*>(shot)) continue;
        const float height = shot->y - mContactCentre;
        // For 2 seconds this keeps shots from 9.5 below to 29.5 above the contact centre.
        if (height < -kShotReachBelow || height > withinSeconds * kShotFall + kShotReachBelow) {
            continue;
        }
        if (std::fabs(shot->x - paddleX) < mHalfWidth + kShotReachBeside) return true;
    }
    return false;
}

float GuidedPlayer::AwayFromShots(const CGame& game, float wish) const {
    constexpr float kSeconds = 2.0f;
    if (!UnderShot(game, wish, kSeconds)) return wish;
    // Searches outward in half units, left before right, so the first free place is the nearest on
    // that grid.
    for (float away = 0.5f; away < mRight - mLeft; away += 0.5f) {
        for (float side : {-1.0f, 1.0f}) {
            const float place = wish + side * away;
            if (place < mLeft + kWallMargin || place > mRight - kWallMargin) continue;
            if (!UnderShot(game, place, kSeconds)) return place;
        }
    }
    // With no free place between the walls, the wish stands.
    return wish;
}
