#pragma once
// Frame time. "Real" time is the unscaled sum of frame times, so a headless run with a fixed
// time step is as deterministic as its input.
namespace engine {

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static int frameCount() { return frameCount_; }
    // Game time since start, advanced by scaled frame time.
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return unscaledTime_; }
    // Frames per second the front end paces to; -1 means as fast as the display allows.
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    static void BeginFrame(double unscaledSeconds);
    static void Reset();

private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline int frameCount_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline int targetFrameRate_ = -1;
};

}  // namespace engine
