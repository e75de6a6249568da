/*
 * Builds the game's sounds from two static tables, one of effects and one of songs, and saves each
 * as a WAV file. An effect is a recipe that layers tones and noise in a fresh Synth; a song is
 * note data that renderSong plays as drums, bass, pad and lead. Both take the same path: size the
 * buffer, seed its noise with the sound's name, mix the layers, scale the peak to the table's
 * level, write the file. Because of that scaling, amplitudes inside a recipe only set the balance
 * between its layers; loudness is changed through the level.
 */
#include "SoundBank.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "Synth.h"

namespace assetgen {

namespace {

using W = Synth::Wave;

// Equal temperament around note 69 at 440 Hz: 12 steps double the pitch, so 81 gives 880 Hz and 57
// gives 220 Hz.
double midi(int n) { return 440.0 * std::pow(2.0, (n - 69) / 12.0); }

// The body and the thump fade from the start, so that in a chain each blast is heard over the
// tails of the ones before instead of piling onto them.
void explosion(Synth& s, double pitch, double length, double amp = 1) {
    s.noise(0, length, amp, 1800 * pitch, 120 * pitch, 0.7, 0.002, 2.5);
    // The release covers almost the whole tone: with length 0.9 the thump lasts 0.54 s and is
    // already fading after 0.018 s.
    s.tone(0, length * 0.6, 90 * pitch, 35 * pitch, amp * 0.8, W::Sine, 0.002, length * 0.58);
    // This short crack ignores pitch and length, so every blast starts with the same bright
    // attack.
    s.noise(0, 0.05, amp * 0.6, 5000, 3000, 0.6);
}

void splash(Synth& s, double pitch) {
    s.noise(0, 0.22, 0.9, 1400 * pitch, 300 * pitch, 2.5, 0.003, 1.4);
    s.tone(0, 0.12, 420 * pitch, 160 * pitch, 0.35, W::Sine, 0.002, 0.06);
    s.noise(0.05, 0.15, 0.4, 2600 * pitch, 900 * pitch, 4, 0.01, 2);
}

// Notes start step seconds apart and each lasts len, so they overlap when len is longer than step.
// The last one ends at (count - 1) * step + len, which has to fit the effect's seconds: five notes
// at 0.07 with len 0.25 end at 0.53 s.
void arpeggio(Synth& s, const std::vector<int>& notes, double step, double len, double amp, W wave) {
    for (size_t i = 0; i < notes.size(); ++i)
        s.tone(i * step, len, midi(notes[i]), midi(notes[i]), amp, wave, 0.005, len * 0.6);
}

// Every sound plays at full volume and the mixer adds up whatever plays, clipping the sum: the
// levels are the mix. The cues that come in crowds in a battle (shots, hits, splashes, landings,
// the blasts of a chain, a dozen of them within a third of a second) stay low, the music lower
// still under them, and the lone big moments (the start banner, the village blast, which two bombs
// can set off in one frame, the screen-clearing blast) stand out. The loudest stays within ten
// times the quietest, so that no cue is lost.
struct Effect {
    const char* name;
    // Length of the buffer and so of the file; whatever a recipe plays beyond it is dropped
    // without an error.
    double seconds;
    double level;  // the peak, as a share of full scale
    // Receives a silent Synth whose noise is already seeded, and must leave scaling and writing to
    // SoundBank::write.
    std::function<void(Synth&)> make;
};

const std::vector<Effect>& effects() {
    // Built once, on the first call. The position in the list has no effect on how a sound comes
    // out, since each one gets its own Synth and seed.
    static const std::vector<Effect> list = {
        {"Arrow01Se", 0.45, 0.12,
         [](Synth& s) {
             s.pluck(0, 0.35, 196, 0.9, 0.993);
             s.noise(0.02, 0.25, 0.35, 3000, 1200, 1.5);
         }},
        {"Arrow02Se", 0.3, 0.12,
         [](Synth& s) {
             s.tone(0, 0.12, 180, 90, 0.8, W::Triangle, 0.001, 0.08);
             s.noise(0, 0.04, 0.7, 2500, 1500, 1);
         }},
        {"Explosion01Se", 1.0, 0.2, [](Synth& s) { explosion(s, 1.0, 0.9); }},
        {"Explosion02Se", 1.1, 0.2, [](Synth& s) { explosion(s, 0.8, 1.0); }},
        {"Explosion03Se", 0.9, 0.2, [](Synth& s) { explosion(s, 1.25, 0.8); }},
        {"Explosion04Se", 2.0, 0.25,
         [](Synth& s) {
             explosion(s, 0.6, 1.9, 1.0);
             // A low rumble that enters 0.25 s after the blast and ends at 1.75 s, inside the 2 s
             // buffer.
             s.noise(0.25, 1.5, 0.5, 500, 60, 0.8);
         }},
        {"Grenade01Se", 0.6, 0.25,
         [](Synth& s) {
             s.kick(0, 1.0);
             s.noise(0, 0.4, 0.6, 900, 150, 0.8);
         }},
        {"Hit01Se", 0.4, 0.2,
         [](Synth& s) {
             s.tone(0, 0.35, 1760, 1700, 0.6, W::Sine, 0.001, 0.3);
             // 2640 Hz is one and a half times 1760 Hz, a fifth above, which makes the hit ring
             // like metal.
             s.tone(0, 0.3, 2640, 2600, 0.3, W::Sine, 0.001, 0.25);
             s.noise(0, 0.02, 0.5, 6000, 6000, 1);
         }},
        {"Hit02Se", 0.25, 0.2,
         [](Synth& s) {
             s.noise(0, 0.12, 0.9, 1200, 500, 1.2);
             s.tone(0, 0.08, 300, 150, 0.5, W::Square, 0.001, 0.05);
         }},
        {"Land01Se", 0.35, 0.08,
         [](Synth& s) {
             s.tone(0, 0.25, 120, 60, 0.9, W::Sine, 0.002, 0.15);
             s.noise(0, 0.15, 0.4, 600, 200, 0.8);
         }},
        {"Land02Se", 0.5, 0.1,
         [](Synth& s) {
             s.tone(0, 0.4, 80, 35, 1.0, W::Sine, 0.002, 0.25);
             s.noise(0, 0.3, 0.6, 400, 100, 0.7);
         }},
        {"LineOfFire01Se", 2.5, 0.12,
         [](Synth& s) {
             s.tone(0, 2.5, 300, 900, 0.35, W::Triangle, 0.05, 0.2, 0.01);
             // Stays 2 Hz above twice the first tone's base pitch for the whole sweep (602 against
             // 600, 1802 against 1800), so the two keep drifting against each other.
             s.tone(0, 2.5, 602, 1802, 0.12, W::Sine, 0.05, 0.2);
         }},
        {"Rifle01Se", 0.6, 0.25,
         [](Synth& s) {
             s.noise(0, 0.08, 1.0, 5000, 2500, 0.6, 0.0005, 2);
             s.tone(0, 0.3, 160, 50, 0.8, W::Sine, 0.001, 0.2);
             s.noise(0.03, 0.5, 0.3, 800, 200, 0.7);
         }},
        {"Rifle02Se", 0.12, 0.15,
         [](Synth& s) {
             s.noise(0, 0.03, 0.8, 4000, 3000, 1.5);
             s.tone(0, 0.05, 1200, 900, 0.4, W::Sine, 0.001, 0.03);
         }},
        {"Rifle03Se", 0.45, 0.15,
         [](Synth& s) {
             s.noise(0, 0.05, 0.9, 2500, 1800, 3);
             s.tone(0, 0.04, 700, 600, 0.4, W::Square, 0.001, 0.02);
             // The second half of a double click, 0.2 s after the first and pitched higher.
             s.noise(0.2, 0.06, 0.9, 3200, 2200, 3);
             s.tone(0.2, 0.05, 900, 800, 0.4, W::Square, 0.001, 0.02);
         }},
        {"Splash01Se", 0.45, 0.1, [](Synth& s) { splash(s, 1.0); }},
        {"Splash02Se", 0.45, 0.1, [](Synth& s) { splash(s, 0.8); }},
        {"Splash03Se", 0.45, 0.1, [](Synth& s) { splash(s, 1.25); }},
        {"Button01Se", 0.15, 0.12, [](Synth& s) { s.tone(0, 0.08, 1320, 1320, 0.6, W::Square, 0.001, 0.05, 0, 0.25); }},
        {"Button02Se", 0.18, 0.15, [](Synth& s) { s.tone(0, 0.12, 880, 990, 0.5, W::Triangle, 0.002, 0.08); }},
        {"Button03Se", 0.35, 0.15,
         [](Synth& s) {
             s.tone(0, 0.12, midi(76), midi(76), 0.5, W::Sine, 0.002, 0.08);
             // Seven semitones above the first note, and started 0.02 s before that one ends so
             // that no gap is heard.
             s.tone(0.1, 0.2, midi(83), midi(83), 0.5, W::Sine, 0.002, 0.15);
         }},
        {"Equip01Se", 0.7, 0.25,
         [](Synth& s) {
             arpeggio(s, {72, 76, 79, 84, 88}, 0.07, 0.25, 0.45, W::Triangle);
             s.noise(0.3, 0.35, 0.15, 8000, 9000, 3);
         }},
        {"ExplosionLightSweepSe", 1.6, 0.3,
         [](Synth& s) {
             s.noise(0, 1.5, 0.8, 300, 6000, 1.2, 0.3, 0.8);
             s.tone(0, 1.5, 400, 1600, 0.25, W::Sine, 0.2, 0.4, 0.02);
         }},
        {"ExplosionLooseSe", 2.2, 0.36,
         [](Synth& s) {
             explosion(s, 0.5, 2.0, 1.0);
             s.tone(0.2, 1.6, 220, 55, 0.4, W::Saw, 0.05, 0.8);
         }},
        {"ExplosionWinSe", 1.8, 0.45,
         [](Synth& s) {
             explosion(s, 0.9, 1.2, 0.9);
             arpeggio(s, {72, 79, 84}, 0.12, 0.8, 0.3, W::Triangle);
         }},
        {"HitBambooSe", 0.35, 0.15,
         [](Synth& s) {
             s.tone(0, 0.25, 820, 760, 0.7, W::Triangle, 0.001, 0.2);
             s.noise(0, 0.15, 0.5, 900, 800, 6);
         }},
        {"HitBossVoiceSe", 0.8, 0.18,
         [](Synth& s) {
             s.tone(0, 0.7, 110, 80, 0.7, W::Saw, 0.03, 0.3, 0.04);
             // Keeps a fifth above the saw while both fall (165 to 110, 120 to 80). The slightly
             // different vibrato depths stop the two from moving as one.
             s.tone(0, 0.7, 165, 120, 0.35, W::Square, 0.03, 0.3, 0.05);
             s.noise(0, 0.6, 0.25, 700, 400, 2);
         }},
        {"LooseLogoSe", 1.8, 0.22,
         [](Synth& s) {
             arpeggio(s, {67, 63, 60, 55}, 0.3, 0.5, 0.5, W::Square);
         }},
        {"SetSightSe", 0.35, 0.1,
         [](Synth& s) {
             s.tone(0, 0.08, 1800, 1800, 0.45, W::Square, 0.001, 0.02, 0, 0.5);
             s.tone(0.14, 0.08, 1800, 1800, 0.45, W::Square, 0.001, 0.02, 0, 0.5);
         }},
        {"ShootFireballSe", 0.7, 0.2,
         [](Synth& s) {
             s.noise(0, 0.6, 0.9, 400, 2500, 1.5, 0.05, 1);
             s.tone(0, 0.5, 200, 500, 0.3, W::Saw, 0.02, 0.2);
         }},
        {"WinLogoSe", 1.6, 0.25,
         [](Synth& s) {
             arpeggio(s, {60, 64, 67, 72}, 0.14, 0.4, 0.45, W::Square);
             // Starts at 4 * 0.14 s, the next step of the arpeggio, so it sounds as its fifth and
             // held note.
             s.tone(0.56, 0.9, midi(76), midi(76), 0.45, W::Square, 0.01, 0.5, 0.008);
         }},
        {"LancerHitNormalSe", 0.5, 0.25,
         [](Synth& s) {
             s.noise(0, 0.18, 0.8, 1500, 7000, 2, 0.02, 0.6);
             // The impact begins at 0.16 s, just before the rising swish ends at 0.18 s, so the
             // two join.
             s.noise(0.16, 0.1, 0.9, 2000, 800, 1);
             s.tone(0.16, 0.15, 200, 90, 0.6, W::Sine, 0.001, 0.1);
         }},
        {"LancerHitSkillEchoSe", 1.4, 0.25,
         [](Synth& s) {
             s.noise(0, 0.12, 0.9, 3000, 900, 1);
             s.tone(0, 0.3, 300, 80, 0.8, W::Saw, 0.001, 0.2);
             // Has to come last, because it repeats only what is already in the buffer. The fifth
             // copy starts at 0.8 s with gain 0.5^5, about 0.03, and ends at 1.1 s, within the 1.4
             // s.
             s.echo(0.16, 0.5, 5);
         }},
        {"FirebreathHitSe", 1.2, 0.35,
         [](Synth& s) {
             s.noise(0, 1.1, 1.0, 600, 200, 0.6, 0.03, 0.7);
             s.kick(0, 0.9);
             s.noise(0, 0.8, 0.4, 2500, 1200, 0.8);
         }},
        {"FishFishSmallSe", 0.6, 0.25, [](Synth& s) { s.noise(0, 0.5, 0.8, 700, 4000, 2.5, 0.15, 0.9); }},
        {"ShootHitHarpoonSe", 0.7, 0.2,
         [](Synth& s) {
             s.tone(0, 0.4, 520, 480, 0.5, W::Square, 0.001, 0.35, 0, 0.3);
             s.tone(0, 0.45, 70, 40, 0.9, W::Sine, 0.002, 0.3);
             s.noise(0, 0.06, 0.7, 4000, 2000, 1);
         }},
        {"SysCancelSe", 0.25, 0.12,
         [](Synth& s) {
             s.tone(0, 0.08, 990, 990, 0.5, W::Square, 0.001, 0.04, 0, 0.3);
             s.tone(0.09, 0.12, 660, 660, 0.5, W::Square, 0.001, 0.08, 0, 0.3);
         }},
        {"ResultScoreCountupSe", 0.08, 0.1,
         [](Synth& s) { s.tone(0, 0.04, 2400, 2400, 0.4, W::Square, 0.0005, 0.02, 0, 0.5); }},
        {"EndCardSe", 3.4, 0.4,
         [](Synth& s) {
             int melody[] = {72, 74, 76, 79, 77, 76, 74, 72};
             for (int i = 0; i < 8; ++i)
                 s.tone(i * 0.36, 0.5, midi(melody[i]), midi(melody[i]), 0.35, W::Triangle, 0.01, 0.3);
             // Two held notes a fifth apart lie under the melody and fade from 2.2 s to 3.2 s.
             s.tone(0, 3.2, midi(48), midi(48), 0.2, W::Sine, 0.2, 1.0);
             s.tone(0, 3.2, midi(55), midi(55), 0.15, W::Sine, 0.2, 1.0);
         }},
    };
    return list;
}

// A loop of `bars` bars of four beats: drums, bass and a lead, its tail folded into its start.
struct Song {
    const char* name;
    double level;  // the peak, as a share of full scale
    double bpm;
    int bars;
    // Must not be empty, since the bar number is taken modulo its size; a list shorter than bars
    // repeats.
    std::vector<int> chords;  // root note per bar
    // Sets the third of every chord in the song: 3 semitones above the root if true, 4 if false.
    bool minor;
    std::vector<int> lead;  // one note per eighth, 0 rests
    W leadWave;
    bool busyDrums;
};

// Renders one pass of the song and replaces whatever out held, its length included.
void renderSong(const Song& song, Synth& out) {
    // At 150 bpm a beat is 0.4 s and a bar 1.6 s, so 8 bars loop after 12.8 s.
    double beat = 60.0 / song.bpm, bar = beat * 4;
    double loop = bar * song.bars;
    // The two extra seconds catch notes that ring past the end of the loop; they are folded back
    // below.
    Synth s(loop + 2.0);
    s.seedNoise(song.name);
    for (int b = 0; b < song.bars; ++b) {
        double t0 = b * bar;
        int root = song.chords[size_t(b) % song.chords.size()];
        int third = song.minor ? 3 : 4;
        for (int k = 0; k < 4; ++k) {
            double t = t0 + k * beat;
            // Without busyDrums the kick falls on the first and third beat only, between the
            // snares on the second and fourth.
            if (song.busyDrums || k % 2 == 0) s.kick(t, 0.7);
            if (k % 2 == 1) s.snare(t, 0.45);
            s.hat(t, 0.12);
            s.hat(t + beat / 2, song.busyDrums ? 0.16 : 0.08);
            // Bass on every beat, octave jumps on the off-beats.
            s.tone(t, beat * 0.45, midi(root - 24), midi(root - 24), 0.35, W::Saw, 0.005, 0.05);
            s.tone(t + beat / 2, beat * 0.4, midi(root - 12), midi(root - 12), 0.25, W::Saw, 0.005, 0.05);
        }
        // A pad holding the chord.
        for (int n : {root, root + third, root + 7})
            s.tone(t0, bar * 0.98, midi(n - 12), midi(n - 12), 0.07, W::Triangle, 0.1, 0.3);
    }
    // The lead runs on its own clock, independent of the bars: 8 bars hold 64 eighths, and a
    // shorter list leaves the rest of the loop without a lead.
    for (size_t i = 0; i < song.lead.size(); ++i) {
        int n = song.lead[i];
        if (!n) continue;
        double t = double(i) * beat / 2;
        // Entries beyond the last bar are ignored, so that the lead cannot start notes in the
        // spare seconds.
        if (t >= loop) break;
        s.tone(t, beat * 0.48, midi(n), midi(n), 0.22, song.leadWave, 0.005, 0.08, 0.004, 0.3);
    }
    size_t loopSamples = size_t(loop * Synth::kRate);
    std::vector<float>& all = s.samples();
    // Copied before the resize below, which discards these samples.
    std::vector<float> tail(all.begin() + long(loopSamples), all.end());
    all.resize(loopSamples);
    s.wrapTail(tail);
    // Comes after the folding, which can raise the peak at the start of the loop.
    s.normalize(song.level);
    out = s;
}

// The chords give one root per bar, and each lead here has 64 entries, trailing rests included, to
// fill its 8 bars.
const std::vector<Song>& songs() {
    // Leads in eighth notes over the bars.
    static const std::vector<Song> list = {
        {"BattleBgm",
         0.16,
         132,
         8,
         {57, 57, 53, 55, 57, 57, 53, 52},
         true,
         {69, 0,  72, 69, 76, 0,  74, 72, 69, 0,  72, 69, 67, 0,  64, 0,  65, 0,  69, 65, 72, 0,
          71, 69, 67, 0,  71, 67, 74, 0,  72, 71, 69, 0,  72, 69, 76, 0,  74, 72, 81, 0,  79, 76,
          74, 0,  72, 0,  65, 0,  69, 72, 77, 0,  76, 74, 64, 0,  68, 71, 76, 0,  0,  0},
         W::Square,
         false},
        {"BossBgm",
         0.16,
         150,
         8,
         {50, 50, 51, 51, 50, 50, 48, 49},
         true,
         {62, 62, 65, 62, 69, 62, 68, 62, 62, 62, 65, 62, 70, 69, 68, 65, 63, 63, 67, 63, 70, 63,
          69, 63, 63, 63, 67, 63, 72, 70, 69, 67, 62, 62, 65, 62, 69, 62, 68, 62, 74, 0,  72, 0,
          70, 0,  69, 0,  60, 60, 64, 60, 67, 60, 66, 60, 61, 61, 65, 61, 68, 67, 65, 64},
         W::Saw,
         true},
        {"MenuBgm",
         0.2,
         100,
         8,
         {60, 57, 53, 55, 60, 57, 53, 55},
         false,
         {72, 0, 76, 0, 79, 0, 76, 0, 72, 0, 76, 0, 81, 0, 79, 0, 77, 0, 76, 0, 74, 0,
          72, 0, 74, 0, 76, 0, 74, 0, 71, 0, 72, 0, 76, 0, 79, 0, 84, 0, 81, 0, 79, 0,
          76, 0, 72, 0, 77, 0, 76, 0, 74, 0, 72, 0, 71, 0, 72, 0, 74, 0, 0,  0},
         W::Triangle,
         false},
    };
    return list;
}

}  // namespace

// Lists songs before effects and without the "sound." prefix, while write returns effects first,
// so the two results must not be matched by index.
std::vector<std::string> SoundBank::names() {
    std::vector<std::string> out;
    for (const auto& s : songs()) out.push_back(s.name);
    for (const auto& e : effects()) out.push_back(e.name);
    return out;
}

std::vector<std::pair<std::string, std::string>> SoundBank::write(const std::string& dir) {
    std::filesystem::create_directories(dir);
    std::vector<std::pair<std::string, std::string>> items;
    for (const auto& e : effects()) {
        Synth s(e.seconds);
        // Seeding by name gives a sound the same noise on every run and whatever else is built;
        // renaming it changes its noise.
        s.seedNoise(e.name);
        e.make(s);
        s.normalize(e.level);
        std::string path = dir + "/" + e.name + ".wav";
        s.writeWav(path);
        items.push_back({std::string("sound.") + e.name, path});
    }
    for (const auto& song : songs()) {
        // Only a placeholder: renderSong works out the length and replaces this Synth.
        Synth s(0);
        renderSong(song, s);
        std::string path = dir + "/" + song.name + ".wav";
        s.writeWav(path);
        items.push_back({std::string("sound.") + song.name, path});
    }
    // Adding or removing a table entry means changing this number as well. The check runs after
    // the WAV files are written, so they stay on disk when it throws.
    if (items.size() != 42)
        throw std::runtime_error("the game has 42 sounds, the bank makes " + std::to_string(items.size()));
    return items;
}

}  // namespace assetgen
