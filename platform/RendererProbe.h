#pragma once
// Whether OpenGL is drawn by 3D hardware.
#include <string>

namespace Sexy {

// Asks OpenGL, in a short-lived child process, which renderer draws it.
// OpenGL drawn by the processor is no 3D hardware, and once its libraries are
// loaded into the game they stay resident (some 60 MiB of them), so the game
// asks before it opens its window. Must run before the video system starts
// (the child must not share the parent's display connection). Returns the
// renderer's name, or "" when it cannot be told (no OpenGL, no display, the
// child failed); the answer is kept for the run.
std::string ProbeOpenGLRenderer();
// The answer of the probe, or "" when it has not run.
std::string ProbedOpenGLRenderer();

// Whether the machine has a device that 3D hardware is driven through: a
// DRM card or render node in dev/dri, or an NVIDIA device, under the given
// device folder ("/dev" on a running machine).
bool HasGraphicsDevice(const std::string& deviceFolder = "/dev");

// Whether an OpenGL renderer string names a rasterizer that runs on the
// processor (llvmpipe, softpipe, swrast, whose string is "Software
// Rasterizer").
bool IsSoftwareRasterizerName(const char* glRenderer);

}  // namespace Sexy
