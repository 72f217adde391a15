#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// The clip synthesizer. A clip is {"path", "seconds", "loop", "gain", "recipe"}; the recipe is one
// layer or {"layers": [...]}, and the layers are mixed. A layer:
//   "wave":   "sine" | "square" | "triangle" | "saw" | "noise" | "pink"
//   "freq":   Hz, or [from, to] for an exponential sweep over "sweep_time" (default: the layer);
//             [a, b, c, ...] glides through every point, evenly spaced over that time
//   "notes":  [[midi, beats], [midi, beats, velocity], [[60,64,67], 2], [null, 1] (a rest)...]
//             with "bpm", "gate" (held part of each note), "transpose", "repeat"
//   "env":    {"a", "d", "s", "r"}: attack, decay, sustain level, release (per note)
//   "lowpass", "highpass": one-pole cutoffs in Hz, or [from, to] (or more points) across the layer
//   "formants": [{"freq", "q", "gain"}...]: resonant band-passes in parallel, replacing the layer's
//             sound by their sum (a voice's vowels); "freq" may glide like a cutoff
//   "start", "length", "gain", "duty", "seed", "vibrato" {"rate","depth" semitones},
//   "tremolo" {"rate","depth"}
// The clip has exactly round(seconds * 44100) frames. A loop is rendered a little past its end and
// that tail is crossfaded into its start, so the last sample runs on into the first.
class Synth {
 public:
  static constexpr int kRate = 44100;

  static std::vector<float> Render(const nlohmann::json& clip, const std::string& where);
  static std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);
  // A 16-bit PCM mono RIFF file.
  static std::string EncodeWav(const std::vector<std::int16_t>& samples, int rate = kRate);
};

}  // namespace assetgen
