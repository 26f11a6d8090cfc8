/*
 * Turns the argument list into an Options record in one left-to-right pass, and holds the text for
 * --help. Each argument is matched against a chain of option names; an option with a value reads
 * the argument after it through two small lambdas that share the loop index and the error string.
 * Numbers and window sizes go through strict helpers that reject leftover characters. The pass
 * ends at the first bad argument, so the record may then be partly filled and should be used only
 * after a true result.
 */
#include "Options.h"

#include <charconv>

namespace {

// Accepts only a whole decimal number: from_chars takes no leading space or plus sign and reports
// overflow, and the end-pointer test rejects a tail. "12" and "-3" pass; "12x", "+5" and "" fail.
bool ParseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Splits at the first lowercase x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves
// "720x2" as the second piece, which fails. w and h are written only once both sides pass, so a
// bad size keeps the old ones.
bool ParseGeometry(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  long long a = 0;
  long long b = 0;
  if (!ParseInt(s.substr(0, x), a) || !ParseInt(s.substr(x + 1), b)) return false;
  // Tested while still long long, so the casts to int below cannot change the value.
  if (a < 64 || b < 64 || a > 16384 || b > 16384) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace

// A repeated option overwrites the earlier one: "--seed 1 --seed 2" leaves 2. --help and --version
// only set a flag, so a bad argument after them still fails.
bool Options::Parse(const std::vector<std::string>& args, Options& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value (see --help)";
        return false;
      }
      // Moving i here makes the loop skip the value. The reference a still names the option, which
      // keeps later messages right. The next argument is taken whatever it looks like: "--replay
      // --headless" sets the file name to "--headless".
      out = args[++i];
      return true;
    };
    auto number = [&](long long& out, long long min, long long max) -> bool {
      std::string v;
      if (!value(v)) return false;
      // The range is compared only after ParseInt has filled out. An out-of-range number has
      // already been stored in out when this returns false.
      if (!ParseInt(v, out) || out < min || out > max) {
        error = "option " + a + ": '" + v + "' is not a number from " + std::to_string(min) + " to " +
                std::to_string(max);
        return false;
      }
      return true;
    };
    long long n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      // The range starts at 0, so the default of -1 (run until quit) comes only from leaving the
      // option out.
      if (!number(o.frames, 0, 1LL << 40)) return false;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return false;
    } else if (a == "--seed") {
      // The upper limit is the largest 32-bit unsigned value, so the cast below keeps the number
      // whole.
      if (!number(n, 0, 4294967295LL)) return false;
      o.seed = static_cast<unsigned>(n);
    } else if (a == "--clock") {
      if (!value(o.clock)) return false;
    } else if (a == "--replay") {
      if (!value(o.replay)) return false;
    } else if (a == "--record") {
      if (!value(o.record)) return false;
    } else if (a == "--dump-state") {
      if (!value(o.dumpState)) return false;
    } else if (a == "--trace") {
      if (!value(o.trace)) return false;
    } else if (a == "--trace-every") {
      if (!number(o.traceEvery, 1, 1LL << 40)) return false;
    } else if (a == "--trace-sections") {
      std::string v;
      if (!value(v)) return false;
      o.traceSections.clear();
      size_t start = 0;
      while (start <= v.size()) {
        // A missing comma gives npos, which min turns into the end of the text. For "a,,b": 0 to 1
        // gives "a", the empty piece at 2 is skipped, 3 to 4 gives "b", then start becomes 5 and
        // the loop ends.
        const size_t comma = std::min(v.find(',', start), v.size());
        if (comma > start) o.traceSections.push_back(v.substr(start, comma - start));
        start = comma + 1;
      }
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else if (a == "--at-frame") {
      if (!number(o.screenshotFrame, 0, 1LL << 40)) return false;
    } else if (a == "--level") {
      // The highest index whose shown number (index + 1) still fits in an int.
      if (!number(n, 0, 2147483646LL)) return false;
      o.level = static_cast<int>(n);
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
    } else if (a == "--renderer") {
      if (!value(o.renderer)) return false;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--geometry") {
      std::string v;
      if (!value(v)) return false;
      if (!ParseGeometry(v, o.width, o.height)) {
        error = "option --geometry: '" + v + "' is not WIDTHxHEIGHT (64 to 16384 each)";
        return false;
      }
    } else if (a == "--ads") {
      if (!value(o.ads)) return false;
      if (o.ads != "house" && o.ads != "auto" && o.ads != "none") {
        error = "option --ads: '" + o.ads + "' is not house, auto or none";
        return false;
      }
    } else if (a == "--remote-config") {
      if (!value(o.remoteConfig)) return false;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--version") {
      o.showVersion = true;
    } else if (a == "--help" || a == "-h") {
      o.showHelp = true;
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return false;
    }
  }
  return true;
}

// The defaults quoted here, such as 10 for --trace-every and 1280x720, repeat the initialisers in
// Options; change both together.
std::string Options::HelpText() {
  return R"(Usage: stickrun [options]
  --headless            run without a window (frames of exactly 1/60 s)
  --frames N            stop after N frames
  --level N             start at level index N (0 is "Level 1") when no level is
                        saved yet
  --scene NAME          start in scene NAME instead of the boot scene
  --data-dir DIR        keep saved progress, logs and analytics in DIR
  --assets DIR          the game data to run with
  --seed N              seed of the random source (headless default 1)
  --clock DATETIME      the local date-time the run starts at (YYYY-MM-DDTHH:MM:SS);
                        it then advances with the frames
  --replay FILE         play input events from FILE
  --record FILE         write the input events of this run to FILE
  --dump-state FILE     write the observable state as JSON after the last frame
  --trace FILE          write a JSON line of the state every --trace-every N frames
                        (default 10) with the sections of --trace-sections a,b (default all)
  --screenshot FILE     write a PNG of the last frame (or of --at-frame N)
  --at-frame N          the frame --screenshot captures
  --fullscreen          start in fullscreen (F11 toggles)
  --renderer NAME       SDL's render driver: software, opengl, ... (default: SDL's choice,
                        or $SDL_RENDER_DRIVER)
  --geometry WxH        window size (default 1280x720)
  --ads KIND            the ad network: house (our own ads with a countdown; the
                        default in a window), auto (every ad is shown and earned at
                        once; the default headless) or none (no ad ever fills)
  --remote-config URL   fetch the remote configuration from URL (http://, https://
                        or file://); default: STICKRUN_REMOTE_CONFIG_URL, else
                        services.json in the data folder, else the shipped document
  --offline             the device reports no internet connection
  --version             print the version
  --help                print this text
)";
}
