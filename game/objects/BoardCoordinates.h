#pragma once
// The board's coordinates and their place in the window.

// The board is 110 units wide and 90 high, x to the right from the left window
// edge, y upwards from the bottom edge. Drawn positions carry an offset of two
// pixels of the 800 by 600 window; drawn lengths carry none.
constexpr float kBoardWidth = 110.0f;
constexpr float kBoardHeight = 90.0f;

// Window-relative position (0..1) of a board point.
float BoardToWindowX(float x);
float BoardToWindowY(float y);

// Window-relative size of a board length, across and upright.
float BoardWidthToWindow(float length);
float BoardHeightToWindow(float length);
