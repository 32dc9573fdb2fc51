// What a widget does unless it says otherwise.
#include "platform/Widget.h"

namespace Sexy {

void Widget::Resize(int x, int y, int width, int height) {
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
    MarkDirty();
}

}  // namespace Sexy
