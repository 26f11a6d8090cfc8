/*
 * Describes an audio clip as text, so that its level, loop seam and course over time can be read
 * without listening. Report first measures the whole clip, then the jump between its end and its
 * start, then walks the mono mix window by window and prints level, pitch, brightness and a bar
 * for each. Peaks, offset and seam in the first lines come from the clip's own channels, while the
 * windows see only the mix.
 */
#include "ClipAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// Full scale 1.0 is 0 dB and 0.5 about -6 dB. The floor of -180 keeps silence away from the
// logarithm of zero.
double Db(double level) { return level > 1e-9 ? 20.0 * std::log10(level) : -180.0; }

std::vector<float> MonoMix(const AudioBuffer& clip) {
  std::vector<float> mono(clip.frames(), 0.0f);
  for (size_t f = 0; f < clip.frames(); ++f) {
    float s = 0.0f;
    for (int c = 0; c < clip.channels(); ++c) s += clip.At(f, c);
    mono[f] = s / static_cast<float>(clip.channels());
  }
  return mono;
}

// Strongest period by normalised autocorrelation in 40 Hz .. 2.5 kHz; 0 when nothing is periodic.
double PitchOf(const std::vector<float>& x, size_t from, size_t count, int rate) {
  const size_t minLag = static_cast<size_t>(rate / 2500);
  // At least half the window must overlap its shifted copy. At 44100 Hz a window of 882 frames
  // tries lags from 17 up to 440.
  const size_t maxLag = std::min(count / 2, static_cast<size_t>(rate / 40));
  double energy = 0.0;
  for (size_t i = 0; i < count; ++i) energy += static_cast<double>(x[from + i]) * x[from + i];
  // Near silence would make the division by energy below meaningless.
  if (energy < 1e-6 || maxLag <= minLag) return 0.0;
  double best = 0.0;
  size_t bestLag = 0;
  for (size_t lag = minLag; lag < maxLag; ++lag) {
    double sum = 0.0;
    for (size_t i = 0; i + lag < count; ++i) sum += static_cast<double>(x[from + i]) * x[from + i + lag];
    // The sum has fewer terms as the lag grows while the energy covers the full window, so a
    // steady tone scores about 1 - lag / count. This favours the shortest period over its
    // multiples.
    const double r = sum / energy;
    if (r > best) {
      best = r;
      bestLag = lag;
    }
  }
  // In 882 frames a steady tone with a period of 100 scores about 0.89 and is reported; noise
  // usually stays under 0.7 and gives 0.
  return best > 0.7 && bestLag > 0 ? static_cast<double>(rate) / bestLag : 0.0;
}

}  // namespace

std::string ClipAnalysis::Report(const AudioBuffer& clip, double windowSeconds) {
  const std::vector<float> x = MonoMix(clip);
  const int rate = clip.sampleRate();
  std::string out;
  char line[256];
  double dc = 0.0;
  size_t clipped = 0;
  for (float s : clip.samples()) {
    dc += s;
    if (std::fabs(s) >= 0.999f) ++clipped;
  }
  dc /= std::max<size_t>(1, clip.samples().size());
  std::snprintf(line, sizeof line, "%.3f s, %d ch, peak %.1f dBFS, rms %.1f dBFS, dc %.4f, clipped samples %zu\n",
                clip.durationSeconds(), clip.channels(), Db(clip.Peak()), Db(clip.Rms()), dc, clipped);
  out += line;
  // The lines below read the first and last sample, so an empty clip ends here.
  if (x.empty()) return out;

  // Seam: the jump from the last sample to the first against the typical sample-to-sample step.
  std::vector<float> steps;
  for (size_t i = 1; i < x.size(); ++i) steps.push_back(std::fabs(x[i] - x[i - 1]));
  // Puts only the wanted rank in place, which is cheaper than a full sort; of 200 steps it is
  // index 198.
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
  const float p99 = steps.empty() ? 0.0f : steps[steps.size() * 99 / 100];
  float seam = 0.0f;
  // Compared per channel, since opposite jumps on left and right would cancel in the mix.
  for (int c = 0; c < clip.channels(); ++c)
    seam = std::max(seam, std::fabs(clip.At(0, c) - clip.At(clip.frames() - 1, c)));
  std::snprintf(line, sizeof line, "first %.4f last %.4f seam jump %.4f (99th percentile step %.4f)\n", x.front(),
                x.back(), seam, p99);
  out += line;

  if (windowSeconds <= 0.0) windowSeconds = clip.durationSeconds() > 4.0 ? 1.0 : 0.02;
  const size_t window = std::max<size_t>(64, static_cast<size_t>(windowSeconds * rate));
  for (size_t from = 0; from < x.size(); from += window) {
    const size_t count = std::min(window, x.size() - from);
    double sum = 0.0;
    double diff = 0.0;
    float peak = 0.0f;
    for (size_t i = 0; i < count; ++i) {
      const double s = x[from + i];
      sum += s * s;
      peak = std::max(peak, std::fabs(x[from + i]));
      // Looks back across the window's edge, so only the very first sample of the clip has no
      // step.
      if (from + i > 0) {
        const double d = s - x[from + i - 1];
        diff += d * d;
      }
    }
    const double rms = std::sqrt(sum / count);
    // Brightness: the frequency of a sine with the same ratio of slope to level.
    const double bright = sum > 0.0 ? rate / (2.0 * std::numbers::pi) * std::sqrt(diff / sum) : 0.0;
    // The search costs frames times lags, so a long window is judged by its first 2048 frames.
    const size_t pitchCount = std::min<size_t>(count, 2048);
    const double pitch = PitchOf(x, from, pitchCount, rate);
    // One mark per 1.5 dB above -60: -30 dB gives 20 marks, and 0 dB fills all 40.
    const int bar = std::clamp(static_cast<int>((Db(rms) + 60.0) / 1.5), 0, 40);
    std::snprintf(line, sizeof line, "%7.3f s  rms %6.1f  peak %6.1f  pitch %6.0f Hz  bright %6.0f Hz  %s\n",
                  static_cast<double>(from) / rate, Db(rms), Db(peak), pitch, bright, std::string(bar, '#').c_str());
    out += line;
  }
  return out;
}
