// OpenGL's renderer asked in a short-lived child process.
#include "platform/RendererProbe.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Sexy {

namespace {

// Learns which renderer draws OpenGL while keeping its libraries out of the calling process.
// RunProbe forks; the child opens a hidden window and writes the renderer's name into a pipe, and
// ReadAnswer collects it in the parent. The first ProbeOpenGLRenderer call does this work, and the
// answer is then shared under a mutex. The device and name checks stand apart from the probe and
// use none of its state.
const int kProbeTimeoutMs = 5000;
const unsigned kGlRenderer = 0x1F01;

// Runs in the child: a hidden window, a context, its renderer string.
[[noreturn]] void ProbeInChild(int out) {
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window =
            SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        using GetStringProc = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetStringProc>(SDL_GL_GetProcAddress("glGetString"));
        // glGetString answers only with a current context, which SDL_GL_CreateContext leaves
        // behind when it succeeds.
        const unsigned char* text = context && getString ? getString(kGlRenderer) : nullptr;
        if (text) name = reinterpret_cast<const char*>(text);
    }
    // When a step above failed nothing is written, and the parent reads the closed pipe as an
    // empty answer.
    if (!name.empty() && ::write(out, name.data(), name.size()) < 0) _exit(1);
    // No clean-up: the child ends here and its display connection with it.
    _exit(0);
}

std::string ReadAnswer(int in, pid_t child) {
    std::string answer;
    char buffer[256];
    for (;;) {
        pollfd pending{in, POLLIN, 0};
        // The time limit holds for each wait, not for the whole answer. A child that stays silent
        // that long is killed, and what it had sent is dropped rather than taken for a full name.
        if (::poll(&pending, 1, kProbeTimeoutMs) <= 0) {
            ::kill(child, SIGKILL);
            answer.clear();
            break;
        }
        ssize_t n = ::read(in, buffer, sizeof buffer);
        // Zero is the end of the pipe, reached when the child exits. It comes only because
        // RunProbe closed the parent's own writing end beforehand.
        if (n <= 0) break;
        answer.append(buffer, static_cast<size_t>(n));
    }
    ::waitpid(child, nullptr, 0);
    return answer;
}

// Drivers without a display have no OpenGL to ask.
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        return false;
    }
    return true;
}

std::string RunProbe() {
    if (!HasDisplay()) return "";
    int fds[2];
    if (::pipe(fds) != 0) return "";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ProbeInChild(fds[1]);
    }
    ::close(fds[1]);
    // A failed fork gives -1, so there is no child to read from or wait for.
    std::string answer = child > 0 ? ReadAnswer(fds[0], child) : "";
    ::close(fds[0]);
    return answer;
}

std::mutex probeMutex;
bool probed = false;
std::string probedRenderer;

}  // namespace

std::string ProbeOpenGLRenderer() {
    std::lock_guard<std::mutex> lock(probeMutex);
    // The flag is separate from the string, so an empty answer also counts and a failed probe is
    // not run again.
    if (!probed) probedRenderer = RunProbe();
    probed = true;
    return probedRenderer;
}

std::string ProbedOpenGLRenderer() {
    std::lock_guard<std::mutex> lock(probeMutex);
    return probedRenderer;
}

bool HasGraphicsDevice(const std::string& deviceFolder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(fs::path(deviceFolder) / "nvidia0", error)) return true;
    // With the error code given, a missing folder throws nothing and the loop body is not entered.
    for (fs::directory_iterator entry(fs::path(deviceFolder) / "dri", error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Searching backwards from position 0 tests the beginning only: "card0" and "renderD128"
        // match, "by-path" does not.
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
}

bool IsSoftwareRasterizerName(const char* glRenderer) {
    if (!glRenderer) return false;
    std::string name(glRenderer);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* rasterizer : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.find(rasterizer) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Sexy
