/*
 * Renders a clip's JSON recipe into mono samples and packs samples as a 16-bit WAV. Synth::Render
 * checks the clip, has ParseLayer turn each layer into an envelope, ramps and timed voices, and
 * has RenderLayer add it to one shared buffer of doubles. Only after all layers are in does it
 * blend the loop seam or fade the ends, and then scale. Noise comes from a generator seeded per
 * layer, so the same recipe repeats the same noise.
 */
#include "Synth.h"

#include "Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace assetgen {

namespace {

using nlohmann::json;

constexpr double kLoopSeam = 0.05;  // seconds crossfaded at a loop's seam

enum class Wave { Sine, Square, Triangle, Saw, Noise, Pink };

struct Envelope {
  // `a`, `d` and `r` are times in seconds, `s` is a level from 0 to 1.
  double a = 0.005, d = 0.0, s = 1.0, r = 0.05;

  // Rises from 0 to 1 over `a`, falls to `s` over `d`, then stays there. A zero `a` or `d` skips
  // its branch, so neither division sees zero. With a = 0.1, d = 0.2, s = 0.5, the level at 0.2 s
  // is 0.75.
  double Held(double t) const {
    if (t < a) return t / a;
    if (t < a + d) return 1.0 - (1.0 - s) * (t - a) / d;
    return s;
  }
  // Level at `t` seconds into a note held for `gate` seconds.
  double At(double t, double gate) const {
    if (t < gate) return Held(t);
    if (r <= 0.0) return 0.0;
    // The release starts from the level reached at the gate, so a note let go during its attack
    // doesn't jump: with a = 0.1 and a gate of 0.05 it falls from 0.5.
    return std::max(0.0, Held(gate) * (1.0 - (t - gate) / r));
  }
};

// A value, or several spread evenly over u = 0..1 and joined in straight lines (At) or, for
// pitches, in equal ratios (Geometric).
struct Ramp {
  std::vector<double> points;
  // Tells a ramp given in the recipe from an omitted one; the low-pass and high-pass run only when
  // it is true.
  bool set = false;

  double At(double u) const {
    return Along(u, [](double a, double b, double f) { return a + (b - a) * f; });
  }
  // Needs points above zero, because it works with their ratio; pitches are parsed with a minimum
  // of 1. Halfway from 100 to 400 it gives 200, where At gives 250.
  double Geometric(double u) const {
    return Along(u, [](double a, double b, double f) { return a * std::pow(b / a, f); });
  }
  bool Moves() const { return points.size() > 1; }

 private:
  // Outside 0..1 the end points hold. The index is capped at the last segment, so u = 1 lands on
  // the last point instead of reading beyond it. With three points, u = 0.75 gives pos 1.5,
  // halfway between the second and third.
  template <typename Mix>
  double Along(double u, Mix mix) const {
    if (points.size() < 2) return points.empty() ? 0.0 : points.front();
    double pos = std::clamp(u, 0.0, 1.0) * double(points.size() - 1);
    size_t i = std::min(static_cast<size_t>(pos), points.size() - 2);
    return mix(points[i], points[i + 1], pos - double(i));
  }
};

// A resonant band-pass (constant peak gain) whose centre may glide: vowel-like colour for voices.
struct Formant {
  Ramp freq;
  double q = 5, gain = 1;
};

// Holds the last two inputs and outputs, so each formant needs its own instance and must be fed
// every sample in order. The coefficients are worked out anew at each step, which lets the centre
// glide.
class BandPass {
 public:
  double Step(double x, double freq, double q) {
    // The cap keeps the centre below half the sample rate; at or above it sin(w) would no longer
    // be positive and alpha would lose its meaning.
    double w = 2 * std::numbers::pi * std::min(freq, 0.45 * Synth::kRate) / Synth::kRate;
    double alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    // The previous input has a zero coefficient in this filter, so x1 is kept only to become x2.
    double y = (alpha * x - alpha * x2 + 2 * std::cos(w) * y1 - (1 - alpha) * y2) / a0;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }

 private:
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class Noise {
 public:
  // The added constant gives seed 0 a non-zero state; a xorshift generator started at zero would
  // stay at zero.
  explicit Noise(std::uint64_t seed) : state(seed * 2685821657736338717ull + 1442695040888963407ull) {}
  double White() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    std::uint64_t v = state * 2685821657736338717ull;
    // The top 53 bits divided by 2^52 give 0 up to just under 2, shifted to -1 up to just under 1.
    return double(v >> 11) / double(1ull << 52) - 1.0;
  }
  // Kellet's economy filter: close enough to -3 dB/octave for rain and hiss.
  double Pink() {
    double w = White();
    b0 = 0.99765 * b0 + w * 0.0990460;
    b1 = 0.96300 * b1 + w * 0.2965164;
    b2 = 0.57000 * b2 + w * 1.0526913;
    return (b0 + b1 + b2 + w * 0.1848) * 0.22;
  }

 private:
  std::uint64_t state;
  double b0 = 0, b1 = 0, b2 = 0;
};

// Smooths the jump where a wave's phase wraps, which reduces aliasing. `t` is the phase and `dt`
// the phase step per sample; the result is non-zero only within one step of the wrap, running from
// 0 up to 1 just before it and from -1 back to 0 after it.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// One sounding of one pitch. `start` counts seconds from the beginning of the clip, `gate` is how
// long the note is held before its release, and `sweepTime` is how long `freq` takes to run
// through its points.
struct Voice {
  double start = 0, gate = 0, velocity = 1;
  Ramp freq;
  double sweepTime = 0;
};

struct Layer {
  Wave wave = Wave::Sine;
  Envelope env;
  std::vector<Voice> voices;
  Ramp lowpass, highpass;
  std::vector<Formant> formants;
  double gain = 1.0, duty = 0.5, start = 0.0, length = 0.0;
  double vibratoRate = 0, vibratoDepth = 0, tremoloRate = 0, tremoloDepth = 0;
  std::uint64_t seed = 1;
};

double Number(const json& v, const std::string& where, const char* key, double lo, double hi) {
  if (!v.is_number()) throw Error(fmt::format("{}: \"{}\" must be a number", where, key));
  double x = v.get<double>();
  // Written as a negated test so that NaN, which fails both comparisons, is refused as well.
  if (!(x >= lo && x <= hi)) throw Error(fmt::format("{}: \"{}\" = {} is out of range {}..{}", where, key, x, lo, hi));
  return x;
}

// A plain number becomes a ramp with one point, which stays constant. A list needs two or more,
// each checked against the same range.
Ramp ParseRamp(const json& v, const std::string& where, const char* key, double lo, double hi) {
  Ramp r;
  r.set = true;
  if (v.is_array()) {
    if (v.size() < 2) throw Error(fmt::format("{}: \"{}\" must be a number or a list of two or more", where, key));
    for (const json& p : v) r.points.push_back(Number(p, where, key, lo, hi));
  } else {
    r.points.push_back(Number(v, where, key, lo, hi));
  }
  return r;
}

std::vector<Formant> ParseFormants(const json& v, const std::string& where) {
  if (!v.is_array() || v.empty()) {
    throw Error(fmt::format("{}: \"formants\" must be a list of {{\"freq\", \"q\", \"gain\"}}", where));
  }
  std::vector<Formant> formants;
  for (const json& f : v) {
    if (!f.is_object() || !f.contains("freq")) throw Error(fmt::format("{}: a formant needs \"freq\"", where));
    // Unknown keys throw, so a misspelt "gain" can't silently leave the default in place.
    for (auto& [k, value] : f.items()) {
      if (k != "freq" && k != "q" && k != "gain") throw Error(fmt::format("{}: unknown formant key \"{}\"", where, k));
    }
    Formant formant;
    formant.freq = ParseRamp(f["freq"], where, "formant freq", 20, 20000);
    if (f.contains("q")) formant.q = Number(f["q"], where, "formant q", 0.3, 100);
    if (f.contains("gain")) formant.gain = Number(f["gain"], where, "formant gain", 0, 16);
    formants.push_back(formant);
  }
  return formants;
}

Wave ParseWave(const json& v, const std::string& where) {
  static const std::pair<const char*, Wave> names[] = {{"sine", Wave::Sine},         {"square", Wave::Square},
                                                       {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                                                       {"noise", Wave::Noise},       {"pink", Wave::Pink}};
  if (v.is_string()) {
    for (auto& [n, w] : names) {
      if (v.get<std::string>() == n) return w;
    }
  }
  throw Error(fmt::format("{}: unknown \"wave\" {} (sine, square, triangle, saw, noise, pink)", where, v.dump()));
}

// Equal temperament around note 69 at 440 Hz; twelve notes up doubles it, so 81 gives 880.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// `clipSeconds` is the length the clip will have; `renderSeconds` also includes the extra tail
// rendered for a loop's seam. The two are equal for a clip that doesn't loop.
Layer ParseLayer(const json& j, const std::string& where, double clipSeconds, double renderSeconds, bool loop) {
  static const std::set<std::string> known = {
      "wave",     "freq",  "sweep_time", "notes", "bpm",  "gate", "transpose", "repeat",  "env",     "lowpass",
      "highpass", "start", "length",     "gain",  "duty", "seed", "vibrato",   "tremolo", "formants"};
  if (!j.is_object()) throw Error(fmt::format("{}: a layer must be an object", where));
  for (auto& [k, v] : j.items()) {
    if (!known.count(k)) throw Error(fmt::format("{}: unknown key \"{}\"", where, k));
  }
  Layer L;
  if (j.contains("wave")) L.wave = ParseWave(j["wave"], where);
  if (j.contains("env")) {
    const json& e = j["env"];
    if (!e.is_object()) throw Error(fmt::format("{}: \"env\" must be {{\"a\",\"d\",\"s\",\"r\"}}", where));
    for (auto& [k, v] : e.items()) {
      if (k == "a")
        L.env.a = Number(v, where, "env.a", 0, 60);
      else if (k == "d")
        L.env.d = Number(v, where, "env.d", 0, 60);
      else if (k == "s")
        L.env.s = Number(v, where, "env.s", 0, 1);
      else if (k == "r")
        L.env.r = Number(v, where, "env.r", 0, 60);
      else
        throw Error(fmt::format("{}: unknown envelope key \"{}\"", where, k));
    }
  }
  if (j.contains("lowpass")) L.lowpass = ParseRamp(j["lowpass"], where, "lowpass", 1, 22050);
  if (j.contains("highpass")) L.highpass = ParseRamp(j["highpass"], where, "highpass", 1, 22050);
  if (j.contains("formants")) L.formants = ParseFormants(j["formants"], where);
  if (j.contains("gain")) L.gain = Number(j["gain"], where, "gain", 0, 16);
  if (j.contains("duty")) L.duty = Number(j["duty"], where, "duty", 0.01, 0.99);
  // The upper limit is below 2^53, so a whole seed passes through double exactly.
  if (j.contains("seed")) L.seed = static_cast<std::uint64_t>(Number(j["seed"], where, "seed", 0, 1e15));
  if (j.contains("start")) L.start = Number(j["start"], where, "start", 0, clipSeconds);
  if (j.contains("length")) {
    L.length = Number(j["length"], where, "length", 0.001, 600);
  } else {
    // A loop's layers run on through the seam tail and release after it, so nothing fades at the seam.
    L.length = loop ? renderSeconds - L.start + L.env.r : clipSeconds - L.start;
  }
  for (const char* mod : {"vibrato", "tremolo"}) {
    if (!j.contains(mod)) continue;
    const json& m = j[mod];
    if (!m.is_object() || !m.contains("rate") || !m.contains("depth")) {
      throw Error(fmt::format("{}: \"{}\" must be {{\"rate\", \"depth\"}}", where, mod));
    }
    double rate = Number(m["rate"], where, "rate", 0, 100);
    // Vibrato depth is in semitones, up to an octave; tremolo depth is the share of the level
    // taken away, up to all of it.
    double depth = Number(m["depth"], where, "depth", 0, std::string(mod) == "vibrato" ? 12 : 1);
    (std::string(mod) == "vibrato" ? L.vibratoRate : L.tremoloRate) = rate;
    (std::string(mod) == "vibrato" ? L.vibratoDepth : L.tremoloDepth) = depth;
  }

  if (j.contains("notes")) {
    const json& notes = j["notes"];
    if (!notes.is_array() || notes.empty()) throw Error(fmt::format("{}: \"notes\" must be a non-empty list", where));
    double bpm = j.contains("bpm") ? Number(j["bpm"], where, "bpm", 1, 1000) : 120.0;
    double gateFraction = j.contains("gate") ? Number(j["gate"], where, "gate", 0.01, 1) : 0.85;
    double transpose = j.contains("transpose") ? Number(j["transpose"], where, "transpose", -48, 48) : 0.0;
    // A loop repeats its notes unless told otherwise; other clips play them once.
    bool repeat = j.contains("repeat") ? j["repeat"].get<bool>() : loop;
    double beat = 60.0 / bpm;
    Ramp drum = j.contains("freq") ? ParseRamp(j["freq"], where, "freq", 1, 22050) : Ramp{};
    double drumSweep = j.contains("sweep_time") ? Number(j["sweep_time"], where, "sweep_time", 0.001, 600) : 0.0;
    struct Step {
      std::vector<double> midis;
      double beats, velocity;
    };
    std::vector<Step> steps;
    double total = 0;
    for (const json& n : notes) {
      if (!n.is_array() || n.size() < 2 || n.size() > 3) {
        throw Error(fmt::format("{}: a note is [midi, beats] or [midi, beats, velocity], got {}", where, n.dump()));
      }
      Step s;
      if (n[0].is_array()) {
        for (const json& m : n[0]) s.midis.push_back(Number(m, where, "midi", 0, 127));
      } else if (!n[0].is_null() && !(n[0].is_number() && n[0].get<double>() < 0)) {
        s.midis.push_back(Number(n[0], where, "midi", 0, 127));
      }
      s.beats = Number(n[1], where, "beats", 0.01, 256);
      s.velocity = n.size() == 3 ? Number(n[2], where, "velocity", 0, 1) : 1.0;
      total += s.beats * beat;
      steps.push_back(s);
    }
    // Limits where voices may start, not where they end; one that starts just before it rings on
    // until its release or the buffer ends.
    double end = std::min(L.start + L.length, renderSeconds);
    double t = L.start;
    // Each step lasts at least 0.01 beat at no more than 1000 bpm, so `t` always advances and the
    // repeat comes to an end.
    do {
      for (const Step& s : steps) {
        for (double m : s.midis) {
          Voice v;
          v.start = t;
          // At 120 bpm a beat is 0.5 s, so a one-beat note with the default gate is held for 0.425
          // s and then released.
          v.gate = s.beats * beat * gateFraction;
          v.velocity = s.velocity;
          v.freq.points = {MidiToHz(m + transpose)};
          v.sweepTime = 1;
          if (drum.set) {
            // A drum: every note plays the same sweep; the note only says when.
            v.freq = drum;
            // Without "sweep_time" the sweep lasts as long as the note is held, but at least a
            // millisecond.
            v.sweepTime = drumSweep > 0 ? drumSweep : std::max(v.gate, 0.001);
          }
          if (t < end) L.voices.push_back(v);
        }
        // Advances once per step, outside the loop over pitches, so the notes of a chord start
        // together.
        t += s.beats * beat;
      }
    } while (repeat && t < end);
  } else {
    Voice v;
    v.start = L.start;
    // Leaves room for the release inside the length, or 0 when the release is longer. A 2 s loop
    // from start 0 with a 0.05 s seam and r = 0.05 has a default length of 2.1, so it is held for
    // 2.05 s, to the end of the seam tail.
    v.gate = std::max(0.0, L.length - L.env.r);
    v.freq = j.contains("freq") ? ParseRamp(j["freq"], where, "freq", 1, 22050) : Ramp{{440}, true};
    v.sweepTime = j.contains("sweep_time") ? Number(j["sweep_time"], where, "sweep_time", 0.001, 600) : L.length;
    L.voices.push_back(v);
  }
  return L;
}

// Works in two stages: the voices are summed into a buffer of the layer's own, then filters,
// tremolo and gain run over that buffer once and the result is added to `mix`. The separate buffer
// keeps one layer's filters away from the others.
void RenderLayer(const Layer& L, std::vector<double>& mix) {
  const double dt = 1.0 / Synth::kRate;
  const size_t frames = mix.size();
  std::vector<double> buf(frames, 0.0);
  Noise noise(L.seed);
  for (const Voice& v : L.voices) {
    size_t first = static_cast<size_t>(std::llround(v.start * Synth::kRate));
    // Covers the hold and the release, cut at the end of the buffer.
    size_t last = std::min(frames, static_cast<size_t>(std::llround((v.start + v.gate + L.env.r) * Synth::kRate)));
    double phase = 0.0;
    for (size_t i = first; i < last; ++i) {
      // Time and phase start at zero for each voice, so equal notes begin alike wherever they
      // fall. Tremolo further down uses clip time instead.
      double t = double(i - first) * dt;
      double level = L.env.At(t, v.gate) * v.velocity;
      // Once `sweepTime` has passed, the ramp's clamp holds the last pitch.
      double freq = v.freq.Moves() ? v.freq.Geometric(t / v.sweepTime) : v.freq.points.front();
      if (L.vibratoDepth > 0) {
        freq *= std::pow(2.0, L.vibratoDepth / 12.0 * std::sin(2 * std::numbers::pi * L.vibratoRate * t));
      }
      // Half a cycle per sample is the highest pitch that can be represented. The cap also means
      // that one subtraction is enough to wrap the phase below.
      double inc = std::min(freq * dt, 0.5);
      double s = 0;
      switch (L.wave) {
        case Wave::Sine: s = std::sin(2 * std::numbers::pi * phase); break;
        case Wave::Triangle: s = 4.0 * std::abs(phase - 0.5) - 1.0; break;
        case Wave::Saw: s = 2.0 * phase - 1.0 - PolyBlep(phase, inc); break;
        case Wave::Square:
          // A square jumps twice per cycle, and each jump gets its own correction. The fmod shifts
          // the phase so that the fall lands on zero: with duty 0.25, phase 0.25 becomes 0.
          s = (phase < L.duty ? 1.0 : -1.0) + PolyBlep(phase, inc) -
              PolyBlep(std::fmod(phase + 1.0 - L.duty, 1.0), inc);
          break;
        // Noise ignores the pitch. The generator is shared by the layer's voices, so each note
        // continues the sequence instead of repeating it.
        case Wave::Noise: s = noise.White(); break;
        case Wave::Pink: s = noise.Pink(); break;
      }
      buf[i] += s * level;
      phase += inc;
      if (phase >= 1.0) phase -= 1.0;
    }
  }
  // Filters and tremolo run over the whole layer, so noise drums share one colour.
  double lp = 0, hpLow = 0;
  // The formants run side by side on the same input and their outputs are summed, so each needs
  // its own filter state.
  std::vector<BandPass> bands(L.formants.size());
  double layerStart = L.start, layerLength = std::max(L.length, dt);
  for (size_t i = 0; i < frames; ++i) {
    double t = double(i) * dt;
    // Runs from 0 to 1 over the layer's length; before and after it the filter ramps hold their
    // end values.
    double u = (t - layerStart) / layerLength;
    double x = buf[i];
    if (!L.formants.empty()) {
      double sum = 0;
      for (size_t f = 0; f < bands.size(); ++f) {
        sum += L.formants[f].gain * bands[f].Step(x, L.formants[f].freq.At(u), L.formants[f].q);
      }
      x = sum;
    }
    if (L.lowpass.set) {
      // The share of the remaining distance that `lp` covers in one sample; a higher cutoff brings
      // it closer to 1, so `lp` follows the input faster.
      double a = 1.0 - std::exp(-2 * std::numbers::pi * L.lowpass.At(u) * dt);
      lp += a * (x - lp);
      x = lp;
    }
    if (L.highpass.set) {
      double a = 1.0 - std::exp(-2 * std::numbers::pi * L.highpass.At(u) * dt);
      hpLow += a * (x - hpLow);
      // What is left after taking away the low-passed part is the high-pass output.
      x -= hpLow;
    }
    if (L.tremoloDepth > 0) {
      // Swings the level between 1 and 1 - depth, starting at 1: a depth of 0.4 dips to 0.6.
      x *= 1.0 - L.tremoloDepth * 0.5 * (1.0 - std::cos(2 * std::numbers::pi * L.tremoloRate * t));
    }
    mix[i] += x * L.gain;
  }
}

}  // namespace

std::vector<float> Synth::Render(const json& clip, const std::string& where) {
  if (!clip.is_object()) throw Error(fmt::format("{}: a clip must be an object", where));
  static const std::set<std::string> known = {"path", "seconds", "loop", "gain", "normalize", "recipe"};
  for (auto& [k, v] : clip.items()) {
    if (!known.count(k)) throw Error(fmt::format("{}: unknown key \"{}\"", where, k));
  }
  if (!clip.contains("seconds")) throw Error(fmt::format("{}: needs \"seconds\"", where));
  double seconds = Number(clip["seconds"], where, "seconds", 0.001, 600);
  bool loop = clip.value("loop", false);
  double gain = clip.contains("gain") ? Number(clip["gain"], where, "gain", 0, 1) : 0.8;
  bool normalize = clip.value("normalize", true);
  if (!clip.contains("recipe") || !clip["recipe"].is_object()) {
    throw Error(fmt::format("{}: needs a \"recipe\" object", where));
  }

  const size_t frames = static_cast<size_t>(std::llround(seconds * kRate));
  // Capped at a quarter of the clip for short loops: one of 0.1 s gets a seam of about 0.025 s
  // instead of 0.05.
  const size_t seam = loop ? std::min<size_t>(static_cast<size_t>(kLoopSeam * kRate), frames / 4) : 0;
  std::vector<double> mix(frames + seam, 0.0);
  double renderSeconds = double(mix.size()) / kRate;

  const json& recipe = clip["recipe"];
  std::vector<json> layers;
  if (recipe.contains("layers")) {
    // "layers" must stand alone, so a layer key written beside it is refused instead of being
    // ignored.
    if (!recipe["layers"].is_array() || recipe["layers"].empty() || recipe.size() != 1) {
      throw Error(fmt::format("{}: \"recipe\" is one layer or {{\"layers\": [...]}}", where));
    }
    for (const json& l : recipe["layers"]) layers.push_back(l);
  } else {
    layers.push_back(recipe);
  }
  for (size_t i = 0; i < layers.size(); ++i) {
    std::string lwhere = layers.size() > 1 ? fmt::format("{} layer {}", where, i) : where;
    RenderLayer(ParseLayer(layers[i], lwhere, seconds, renderSeconds, loop), mix);
  }

  std::vector<double> out(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(frames));
  if (loop) {
    // out[0] takes over from mix[frames], the sample that really follows the last one.
    for (size_t i = 0; i < seam; ++i) {
      // Both parts come from the same continuous render. With a seam of 4 samples the weights are
      // 0, 0.25, 0.5 and 0.75, and the sample after the seam is plain mix[4], so the blend joins
      // up at both ends.
      double w = double(i) / double(seam);
      out[i] = mix[i] * w + mix[frames + i] * (1.0 - w);
    }
  } else {
    // Short ramps at both ends: a clip may be cut off mid-wave otherwise.
    size_t in = std::min<size_t>(kRate / 1000, frames / 2), tail = std::min<size_t>(3 * kRate / 1000, frames / 2);
    // The first sample becomes exactly zero, as does the last in the loop below. A clip of one
    // frame has ramps of length 0, so neither loop runs and nothing is divided by zero.
    for (size_t i = 0; i < in; ++i) out[i] *= double(i) / double(in);
    for (size_t i = 0; i < tail; ++i) out[frames - 1 - i] *= double(i) / double(tail);
  }
  double peak = 0;
  for (double v : out) peak = std::max(peak, std::abs(v));
  // Measured after the seam and fades, so it is the peak the clip will really have. The test also
  // keeps the division below away from zero.
  if (peak < 1e-6) throw Error(fmt::format("{}: the recipe renders silence", where));
  // Normalized, `gain` is the final peak: a peak of 2.5 with gain 0.8 scales by 0.32. Otherwise it
  // is a plain factor, and the clamp below cuts off whatever exceeds 1.
  double scale = normalize ? gain / peak : gain;
  std::vector<float> result(frames);
  for (size_t i = 0; i < frames; ++i) result[i] = static_cast<float>(std::clamp(out[i] * scale, -1.0, 1.0));
  return result;
}

std::vector<std::int16_t> Synth::ToPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Scaling by 32767 keeps +1.0 within 16 bits; -1.0 becomes -32767, so -32768 does not occur.
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  }
  return pcm;
}

std::string Synth::EncodeWav(const std::vector<std::int16_t>& samples, int rate) {
  std::string out;
  // Numbers are written byte by byte, lowest first, so the file is little-endian as WAV requires
  // whatever the host's byte order.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out += "RIFF";
  // Counts the bytes after this field: 36 of header plus the data. 100 samples are 200 data bytes,
  // so it holds 236.
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame and bits per sample. All three follow from one 16-bit
  // channel and must change together with the channel count above.
  u32(static_cast<std::uint32_t>(rate * 2));
  u16(2);
  u16(16);
  out += "data";
  u32(dataBytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace assetgen
