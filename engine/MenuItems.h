#pragma once
// The buttons, texts, images, sliders and edit fields of a menu screen.
#include <cstdint>

// The items of a menu screen. Positions and sizes are fractions of the
// window's client area: xc, yc the centre, width, height the full size.
// Flags are 32-bit truth values. Text fields hold a terminated text (a field
// of 40 characters at most 39 of them).

constexpr int kMenuNameSize = 40;
constexpr int kMenuLongTextSize = 100;

// A button; with a non-empty outImgChecked it is a check box. Copied whole
// by value when the player buttons are rebuilt.
struct MenuButton {
    char name[kMenuNameSize];
    char radioGroup[kMenuNameSize];  // buttons of one non-empty group exclude each other
    char text[kMenuNameSize];        // language key of the label
    char align[kMenuNameSize];       // "left", "right", else centred
    char stretch[kMenuNameSize];     // "no": native pixel size
    float labelSize;                 // set at every draw
    float xc, yc, width, height;
    char outImg[kMenuNameSize];
    char overImg[kMenuNameSize];
    char outImgChecked[kMenuNameSize];
    char overImgChecked[kMenuNameSize];
    char action[kMenuNameSize];
    int32_t over;
    int32_t checked;
    int32_t enabled;
};

// A fixed text.
struct MenuText {
    char name[kMenuNameSize];
    char text[kMenuLongTextSize];  // language key; empty is not drawn
    char align[kMenuNameSize];
    float xc, yc;
    float size;
};

// A decorative image; images have no name.
struct MenuImage {
    char stretch[kMenuNameSize];
    float xc, yc, width, height;
    char img[kMenuNameSize];
};

// A slider; its name is also the "config.ini" key of its value. Its sizes
// are those of its images, taken at every draw.
struct MenuSlider {
    char name[kMenuNameSize];
    float xc, yc;
    float trackWidth, trackHeight;
    float thumbWidth, thumbHeight;
    char outSliderImg[kMenuNameSize];
    char overSliderImg[kMenuNameSize];
    char outThumbImg[kMenuNameSize];
    char overThumbImg[kMenuNameSize];
    char action[kMenuNameSize];
    int32_t over;
    int32_t enabled;
    float value;  // 0..1 along the track
};

// A text entry field.
struct MenuEdit {
    char name[kMenuNameSize];
    char text[kMenuLongTextSize];  // what was typed so far
    char align[kMenuNameSize];
    float xc, yc;
    float size;
    float maxlen;  // its integer part is the most characters it takes
    int32_t active;
};
