#pragma once
// The game's random integers.

// A random integer in [lo, hi], uniform, drawn from the C library's rand().
// Callers keep 0 <= lo <= hi.
int RandomInt(int lo, int hi);
