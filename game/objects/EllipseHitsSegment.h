#pragma once
// Whether a segment crosses an ellipse's outline.

// Whether the segment (ax, ay)-(bx, by) crosses the outline of the ellipse
// with half axes rx and ry. The end points are relative to the ellipse's
// centre. The outline is a polygon of 20 edges; a segment wholly inside or
// wholly outside does not hit it.
bool EllipseHitsSegment(float rx, float ry, float ax, float ay, float bx, float by);
