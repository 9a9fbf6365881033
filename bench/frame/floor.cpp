// The floor of the frame benchmark: a bare SDL and OpenGL program that
// clears a 1024 by 768 window to grey and presents it 60 times a second,
// sleeping to an absolute deadline between frames. Whatever the game spends
// per frame beyond this is its own.
//
// floor [seconds] [--unfinished]: without --unfinished each frame is finished
// (glFinish) before it is presented, so that the rasteriser really draws it.
// Prints one line: the frames, the seconds they took, the longest gap between
// two presents after the first second and how many gaps were over 25 ms, the
// processor time of the whole process (every thread) over those frames and
// its peak resident memory.
#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10.0;
    bool finish = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--unfinished") == 0)
            finish = false;
        else
            seconds = std::atof(argv[i]);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    glClearColor(0.27f, 0.27f, 0.27f, 1.0f);

    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::nanoseconds(1000000000 / 60);
    long frames = 0;
    double longestGap = 0.0;
    long hitches = 0;  // gaps over 25 ms
    double startCpu = 0.0;
    Clock::time_point first, last, deadline = Clock::now();
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        glClear(GL_COLOR_BUFFER_BIT);
        if (finish) glFinish();
        SDL_GL_SwapWindow(window);
        const Clock::time_point now = Clock::now();
        if (frames == 0) {
            // The clocks start at the first present: start-up is not a frame's cost.
            first = now;
            startCpu = processorSeconds();
        } else if (now - first > std::chrono::seconds(1)) {
            // As the game counts them: after the first second.
            const double gap = std::chrono::duration<double>(now - last).count();
            longestGap = std::max(longestGap, gap);
            if (gap > 0.025) ++hitches;
        }
        last = now;
        ++frames;
        if (std::chrono::duration<double>(now - first).count() >= seconds) break;
        deadline += period;
        // Late by more than a frame: start the schedule again rather than hurry.
        if (deadline < now - period) deadline = now;
        std::this_thread::sleep_until(deadline);
    }
    const double cpu = processorSeconds() - startCpu;
    const double real = std::chrono::duration<double>(last - first).count();
    std::printf("floor: frames=%ld real=%.3f longest_gap_ms=%.1f hitches=%ld cpu=%.3f peak_rss_kb=%ld\n", frames,
                real, longestGap * 1000.0, hitches, cpu, peakResidentKb());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
