#pragma once
// A small synthesiser for the game's sounds: oscillators, noise, filters and envelopes written
// into one mono buffer, and the WAV file it becomes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

class Synth {
public:
    static constexpr int kRate = 22050;
    enum class Wave { Sine, Square, Saw, Triangle };

    explicit Synth(double seconds);

    // Starts the noise source from the given seed. Sounds that share a seed share their noise,
    // and played together its peaks add up instead of averaging out.
    void seedNoise(const std::string& seed);

    size_t size() const { return buf_.size(); }
    double seconds() const { return double(buf_.size()) / kRate; }

    // A note from `start` for `dur` seconds; the frequency may glide from f0 to f1. attack and
    // release shape its ends; `duty` is the square wave's.
    void tone(double start, double dur, double f0, double f1, double amp, Wave wave = Wave::Sine, double attack = 0.005,
              double release = 0.05, double vibrato = 0, double duty = 0.5);
    // White noise through a band-pass whose centre glides from c0 to c1 (Hz); q around 0.5 to 8.
    void noise(double start, double dur, double amp, double c0, double c1, double q = 1, double attack = 0.002,
               double decayPower = 1.5);
    // A plucked string (Karplus-Strong).
    void pluck(double start, double dur, double freq, double amp, double damping = 0.996);
    // A drum: a sine falling in pitch, with a click.
    void kick(double start, double amp);
    void snare(double start, double amp);
    void hat(double start, double amp, double len = 0.04);

    // Repeats what is there `count` times, each `delay` later and `feedback` quieter.
    void echo(double delay, double feedback, int count);
    // Folds what lies beyond the end into the start, so that a loop has no seam.
    void wrapTail(std::vector<float>& tail);
    // Scales the whole sound to the given peak.
    void normalize(double peak = 0.9);

    void writeWav(const std::string& path) const;

    std::vector<float>& samples() { return buf_; }

private:
    float& at(size_t i);
    std::vector<float> buf_;
    uint32_t noiseState_ = 0x1234567u;
    double nextNoise();
};

}  // namespace assetgen
