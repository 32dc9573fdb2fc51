#pragma once
// Whether two segments cross.

// Whether the segment (x1, y1)-(x2, y2) and the segment (x3, y3)-(x4, y4)
// cross, end points included. Parallel and zero-length segments never do.
bool SegmentsIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                       float y4);
