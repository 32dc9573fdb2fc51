#pragma once
// The frame rate that the overlay shows.

// Frames per second, counted over the calls themselves and sampled about
// once a second; called once per frame drawn with the overlay on.
float GetFPS();
