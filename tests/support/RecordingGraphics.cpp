// The recorder of drawing calls.
#include "support/RecordingGraphics.h"

#include <cstdio>

#include "platform/Image.h"

namespace Sexy {

// Turns drawing calls into records that can be compared as text. Each drawing override passes its
// arguments to Record, which adds the current drawing state and appends a Call to mCalls. Lines
// then formats the calls in the order they were made. The image pointer stays in the Call but is
// left out of the text, so draws of different images with equal geometry and state read the same.
std::string RecordingGraphics::Call::Describe() const {
    char text[256];
    // snprintf cuts a longer line to 255 characters and still terminates it.
    std::snprintf(text, sizeof text,
                  "%s dest=(%d,%d,%d,%d) src=(%d,%d,%d,%d) angle=%.4f mode=%d colorize=%d "
                  "color=(%d,%d,%d,%d)",
                  name.c_str(), dest.mX, dest.mY, dest.mWidth, dest.mHeight, src.mX, src.mY,
                  src.mWidth, src.mHeight, angle, drawMode, colorize ? 1 : 0, color.mRed,
                  color.mGreen, color.mBlue, color.mAlpha);
    return text;
}

void RecordingGraphics::Record(const char* name, Image* image, const Rect& dest, const Rect& src,
                               double angle) {
    Call call;
    call.name = name;
    call.image = image;
    call.dest = dest;
    call.src = src;
    call.angle = angle;
    // Copied at the time of the call, so later state changes leave earlier records as they were.
    call.drawMode = mDrawMode;
    call.colorize = mColorizeImages;
    call.color = mColor;
    mCalls.push_back(call);
}

void RecordingGraphics::FillRect(int x, int y, int width, int height) {
    Record("FillRect", nullptr, Rect(x, y, width, height), Rect(), 0.0);
}

void RecordingGraphics::DrawImage(Image* image, int x, int y) {
    // A null image is recorded with zero size rather than dereferenced.
    int w = image ? image->GetWidth() : 0;
    int h = image ? image->GetHeight() : 0;
    Record("DrawImage", image, Rect(x, y, w, h), Rect(0, 0, w, h), 0.0);
}

void RecordingGraphics::DrawImagePart(Image* image, int x, int y, const Rect& src) {
    // The part is drawn unscaled, so the destination takes its size from src.
    Record("DrawImagePart", image, Rect(x, y, src.mWidth, src.mHeight), src, 0.0);
}

void RecordingGraphics::DrawImageStretched(Image* image, const Rect& dest, const Rect& src) {
    Record("DrawImageStretched", image, dest, src, 0.0);
}

void RecordingGraphics::DrawImageRotated(Image* image, int x, int y, double angle,
                                         const Rect& src) {
    // dest is the unrotated rectangle; the rotation is held only in angle.
    Record("DrawImageRotated", image, Rect(x, y, src.mWidth, src.mHeight), src, angle);
}

std::vector<std::string> RecordingGraphics::Lines() const {
    std::vector<std::string> lines;
    for (const Call& call : mCalls) lines.push_back(call.Describe());
    return lines;
}

}  // namespace Sexy
