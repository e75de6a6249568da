/*
 * Mixes simple generators into one buffer of mono samples and saves it as a 16-bit WAV. Tones,
 * filtered noise and plucked strings add to what the buffer holds, so they can overlap; the drums
 * are built from tones and noise. Echo, tail folding and normalising work on the mix so far and
 * belong after the generators, with normalising last. Noise comes from one running state, so the
 * seed and the order of the calls that draw on it decide the result.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kTau = 6.283185307179586;

double envelope(double t, double dur, double attack, double release) {
    if (t < 0 || t > dur) return 0;
    double e = 1;
    if (attack > 0 && t < attack) e = t / attack;
    // The lower ramp wins where attack and release overlap. With dur 0.25 and release 0.15 the
    // fade starts at 0.1 s and is at half by 0.175 s.
    if (release > 0 && t > dur - release) e = std::min(e, (dur - t) / release);
    return std::max(0.0, e);
}

double wave(Synth::Wave w, double phase, double duty) {
    // Phase counts cycles, not radians; only its fraction matters.
    double p = phase - std::floor(phase);
    switch (w) {
        case Synth::Wave::Sine: return std::sin(kTau * p);
        case Synth::Wave::Square: return p < duty ? 0.8 : -0.8;
        case Synth::Wave::Saw: return 2 * p - 1;
        case Synth::Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    }
    return 0;
}

}  // namespace

// The extra sample keeps the buffer from being empty even for 0 seconds.
Synth::Synth(double seconds) : buf_(size_t(std::max(0.0, seconds) * kRate) + 1, 0.0f) {}

float& Synth::at(size_t i) {
    static float sink = 0;
    // Samples past the end land in a throwaway value, so generators may overrun the buffer.
    if (i >= buf_.size()) return sink = 0;
    return buf_[i];
}

void Synth::seedNoise(const std::string& seed) {
    // FNV-1a
    uint32_t h = 2166136261u;
    for (unsigned char c : seed) h = (h ^ c) * 16777619u;
    noiseState_ = h;
}

double Synth::nextNoise() {
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    // Drops the low 8 bits, the least random ones of such a generator, and maps the rest to -1 up
    // to just below 1.
    return double(noiseState_ >> 8) / double(1u << 24) * 2 - 1;
}

void Synth::tone(double start, double dur, double f0, double f1, double amp, Wave w, double attack, double release,
                 double vibrato, double duty) {
    size_t s0 = size_t(std::max(0.0, start) * kRate), n = size_t(dur * kRate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        double f = f0 + (f1 - f0) * (t / dur);
        if (vibrato > 0) f *= 1 + vibrato * std::sin(kTau * 5.5 * t);
        // Summed step by step because f changes: using f * t, a glide from 140 to 45 Hz would end
        // at -50 Hz.
        phase += f / kRate;
        at(s0 + i) += float(amp * envelope(t, dur, attack, release) * wave(w, phase, duty));
    }
}

void Synth::noise(double start, double dur, double amp, double c0, double c1, double q, double attack,
                  double decayPower) {
    size_t s0 = size_t(std::max(0.0, start) * kRate), n = size_t(dur * kRate);
    // A state-variable filter in trapezoidal form: stable at every centre below half the rate.
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate, k = t / dur;
        // Held below half the sample rate, where the tangent below would blow up.
        double fc = std::min(c0 + (c1 - c0) * k, kRate * 0.45);
        double g = std::tan(M_PI * fc / kRate), r = 1 / q;
        double x = nextNoise();
        double hp = (x - (r + g) * s1 - s2) / (1 + g * (g + r));
        double band = g * hp + s1;
        s1 = g * hp + band;
        double low = g * band + s2;
        s2 = g * band + low;
        double e = (t < attack ? t / attack : 1) * std::pow(std::max(0.0, 1 - k), decayPower);
        // The band output grows with q, reaching q times the input at its centre, so a narrow band
        // needs less amp.
        at(s0 + i) += float(amp * e * band);
    }
}

void Synth::pluck(double start, double dur, double freq, double amp, double damping) {
    size_t period = std::max<size_t>(2, size_t(kRate / freq));
    std::vector<double> line(period);
    for (auto& v : line) v = nextNoise();
    size_t s0 = size_t(start * kRate), n = size_t(dur * kRate);
    for (size_t i = 0; i < n; ++i) {
        size_t j = i % period, k = (i + 1) % period;
        double v = line[j];
        // Averaging neighbours on every pass dulls and fades the string, high partials first.
        line[j] = damping * 0.5 * (line[j] + line[k]);
        at(s0 + i) += float(amp * v * envelope(double(i) / kRate, dur, 0.001, 0.02));
    }
}

void Synth::kick(double start, double amp) {
    tone(start, 0.22, 140, 45, amp, Wave::Sine, 0.001, 0.08);
    noise(start, 0.01, amp * 0.5, 3000, 2000, 0.7);
}

void Synth::snare(double start, double amp) {
    noise(start, 0.16, amp, 3500, 2500, 0.6, 0.001, 2.5);
    tone(start, 0.08, 220, 160, amp * 0.5, Wave::Triangle, 0.001, 0.05);
}

void Synth::hat(double start, double amp, double len) { noise(start, len, amp, 9000, 9000, 2, 0.001, 3); }

void Synth::echo(double delay, double feedback, int count) {
    size_t d = size_t(delay * kRate);
    // Repeats are taken from this copy, so that echoes are not echoed again.
    std::vector<float> dry = buf_;
    double g = feedback;
    for (int c = 1; c <= count; ++c, g *= feedback)
        for (size_t i = 0; i + d * size_t(c) < buf_.size(); ++i) buf_[i + d * size_t(c)] += float(dry[i] * g);
}

void Synth::wrapTail(std::vector<float>& tail) {
    for (size_t i = 0; i < tail.size(); ++i) buf_[i % buf_.size()] += tail[i];
}

void Synth::normalize(double peak) {
    float m = 0;
    for (float v : buf_) {
        if (!std::isfinite(v)) throw std::runtime_error("a sound went out of range while it was made");
        m = std::max(m, std::fabs(v));
    }
    // Silence stays silent instead of dividing by zero.
    if (m <= 0) return;
    float g = float(peak / m);
    for (float& v : buf_) v *= g;
}

void Synth::writeWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = uint32_t(buf_.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float v : buf_) {
        double c = std::clamp(double(v), -1.0, 1.0);
        u16(uint16_t(int16_t(std::lround(c * 32767))));
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
