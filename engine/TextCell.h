#pragma once
// The fixed text cells of 255 characters and their bounded copies.
#include <cstddef>
#include <cstdio>
#include <cstring>

// The game keeps its texts in fixed cells of 255 characters (254 and the
// terminator). Every write into a cell goes through these bounded copies.
constexpr size_t kTextCell = 255;

// Copies at most size - 1 characters of source and terminates dest.
inline void CopyText(char* dest, size_t size, const char* source) {
    if (!dest || size == 0) return;
    std::snprintf(dest, size, "%s", source ? source : "");
}

template <size_t N>
inline void CopyText(char (&dest)[N], const char* source) {
    CopyText(dest, N, source);
}
