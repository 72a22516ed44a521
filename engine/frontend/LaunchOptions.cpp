/*
 * Turns the command line into a checked set of options and keeps one process-wide copy of them.
 * Parsing walks the arguments once from left to right, stops at the first error, and then tests
 * the rules that involve several options together. The parser only returns its result and never
 * touches the shared copy, so a caller has to store the options before others can read them there.
 * Until that happens, readers see the defaults.
 */
#include "engine/frontend/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/DateTime.h"

namespace engine {

namespace {

// Below a tenth of a millisecond a frame's time step is lost in the engine's float frame times.
constexpr double MinFixedDt = 0.0001;
constexpr double MaxFixedDt = 10;

// The local static is built on the first call, so the options exist however early they are asked
// for. The getter and the setter both come through here and share this one object.
LaunchOptions& CurrentOptions() {
    static LaunchOptions options;
    return options;
}

// Succeeds only if the whole text is one number: from_chars stops at the first character it can't
// use, so "12x" leaves ptr short of end and fails. Empty text, leading spaces, a leading plus and
// values out of range for T fail too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// Hands out a reference to the shared object, so a reference kept by a caller shows the new values
// after a later SetCurrent.
const LaunchOptions& LaunchOptions::Current() { return CurrentOptions(); }
void LaunchOptions::SetCurrent(const LaunchOptions& options) { CurrentOptions() = options; }

std::string LaunchUsage() {
    return "Usage: holdout [options]\n"
           "  --headless             run without a window or audio device (needs --frames, --seconds or --script)\n"
           "  --frames N             stop after N frames\n"
           "  --seconds S            stop after S seconds of game frames\n"
           "  --fixed-dt DT          time step of a headless frame in seconds (default 0.016667)\n"
           "  --data-dir DIR         folder for saves, settings and logs (or HOLDOUT_DATA_DIR)\n"
           "  --assets DIR           folder of the game's assets (or HOLDOUT_ASSETS_DIR)\n"
           "  --now ISO-8601         wall clock at start, e.g. 2026-12-26T09:00:00.0000000+00:00\n"
           "  --screenshot FILE      write a PNG of the last frame\n"
           "  --script FILE          drive the run from a script of player commands\n"
           "  --ads fill|nofill|noreward  how the stand-in advertisement provider answers\n"
           "  --store approve|decline|cancel  how the stand-in store answers a confirmed purchase\n"
           "  --seed N               seed of the random source\n"
           "  --scene NAME           start in another registered scene (development)\n"
           "  --check-data           validate the game's data files and exit\n"
           "  --help                 show this text\n";
}

// A repeated option overwrites the earlier value. On an error the returned options hold whatever
// was read before it, so check ok() first.
ParseResult ParseLaunchOptions(const std::vector<std::string>& args) {
    ParseResult r;
    LaunchOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even with a leading dash, so "--frames -5" gets as
        // far as the range check. Moving i here also keeps the loop from reading the value as an
        // option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = "missing value after " + a;
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--check-data") {
            o.checkData = true;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v)) break;
            if (!ParseNumber(v, n) || n < 0) { r.error = "--frames needs a whole number of at least 0, not '" + v + "'"; break; }
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) break;
            // Written as !(s >= 0) because from_chars accepts "nan", which fails every comparison;
            // "inf" is left to isfinite.
            if (!ParseNumber(v, s) || !(s >= 0) || !std::isfinite(s)) { r.error = "--seconds needs a number of at least 0, not '" + v + "'"; break; }
            o.seconds = s;
        } else if (a == "--fixed-dt") {
            double dt = 0;
            if (!value(v)) break;
            // The negated test also turns away NaN. The lower bound keeps fixedDt above zero for
            // the division after the loop.
            if (!ParseNumber(v, dt) || !(dt >= MinFixedDt) || dt > MaxFixedDt) { r.error = "--fixed-dt needs a time step in seconds from 0.0001 to 10, not '" + v + "'"; break; }
            o.fixedDt = dt;
        } else if (a == "--data-dir") {
            if (!value(v)) break;
            if (v.empty()) { r.error = "--data-dir needs a folder"; break; }
            o.dataDir = v;
        } else if (a == "--assets") {
            if (!value(v)) break;
            o.assetsDir = v;
        } else if (a == "--now") {
            if (!value(v)) break;
            if (!DateTime::TryParseRoundTrip(v)) { r.error = "--now needs a round-trip ISO 8601 time such as 2026-12-26T09:00:00.0000000+00:00, not '" + v + "'"; break; }
            o.now = v;
        } else if (a == "--screenshot") {
            if (!value(v)) break;
            o.screenshot = v;
        } else if (a == "--script") {
            if (!value(v)) break;
            o.script = v;
        } else if (a == "--ads") {
            if (!value(v)) break;
            if (v != "fill" && v != "nofill" && v != "noreward") { r.error = "--ads takes fill, nofill or noreward, not '" + v + "'"; break; }
            o.ads = v;
        } else if (a == "--store") {
            if (!value(v)) break;
            if (v != "approve" && v != "decline" && v != "cancel") { r.error = "--store takes approve, decline or cancel, not '" + v + "'"; break; }
            o.store = v;
        } else if (a == "--scene") {
            if (!value(v)) break;
            o.scene = v;
        } else if (a == "--seed") {
            unsigned s = 0;
            if (!value(v)) break;
            // For an unsigned target from_chars takes no minus sign, so "-1" is refused rather
            // than wrapped.
            if (!ParseNumber(v, s)) { r.error = "--seed needs a whole number, not '" + v + "'"; break; }
            o.seed = s;
        } else {
            r.error = "unknown option '" + a + "'";
            break;
        }
    }
    // The combined checks wait until here because --fixed-dt may follow --seconds. Returning early
    // keeps the first error from being replaced.
    if (!r.ok()) return r;
    // A run is counted in frames, so a time limit must come to a number of frames that can be
    // counted, and a headless run needs some limit: nothing else would ever end it.
    if (o.seconds && *o.seconds / o.fixedDt > static_cast<double>(std::numeric_limits<int>::max())) {
        // For example, 300000 seconds at a step of 0.0001 would be 3000000000 frames, above the
        // int limit of 2147483647.
        r.error = "--seconds " + fmt::format("{}", *o.seconds) + " at a time step of " + fmt::format("{}", o.fixedDt) +
                  " s would run more than " + std::to_string(std::numeric_limits<int>::max()) + " frames";
    } else if (o.headless && !o.frames && !o.seconds && !o.script && !o.checkData && !o.help) {
        // Presence counts, not the value, so "--frames 0" is a limit.
        r.error = "--headless needs --frames N, --seconds S or --script FILE to know when to stop";
    }
    return r;
}

}  // namespace engine
