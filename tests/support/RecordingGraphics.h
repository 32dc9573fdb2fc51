#pragma once
// A Graphics that writes down the calls instead of drawing.
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace Sexy {

// Graphics that draws nothing and writes down every call with its arguments
// and the drawing state it was made in; tests compare the lines.
class RecordingGraphics : public Graphics {
public:
    struct Call {
        std::string name;  // "FillRect", "DrawImage", ...
        Image* image = nullptr;
        Rect dest;
        Rect src;
        double angle = 0.0;
        int drawMode = DRAWMODE_NORMAL;
        bool colorize = false;
        ColorRGBA color;
        std::string Describe() const;
    };

    void FillRect(int x, int y, int width, int height) override;
    void DrawImage(Image* image, int x, int y) override;
    void DrawImagePart(Image* image, int x, int y, const Rect& src) override;
    void DrawImageStretched(Image* image, const Rect& dest, const Rect& src) override;
    void DrawImageRotated(Image* image, int x, int y, double angle, const Rect& src) override;

    const std::vector<Call>& Calls() const { return mCalls; }
    std::vector<std::string> Lines() const;
    void Clear() { mCalls.clear(); }

private:
    void Record(const char* name, Image* image, const Rect& dest, const Rect& src, double angle);
    std::vector<Call> mCalls;
};

}  // namespace Sexy
