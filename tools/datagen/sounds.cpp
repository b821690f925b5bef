// Sound synthesis: notes with harmonics and envelopes, noise for drums and applause, a
// 16-bit wav writer, a standard MIDI file writer and the mp3 encoding through lame.
#include "sounds.h"

#include <QProcess>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "records.h"

namespace velmora::datagen {
namespace {

namespace fs = std::filesystem;

// Synthesises the game's sounds from note tables and seeded noise and writes them as wav, mp3 and
// MIDI files. MakeSounds drives the work on Mix buffers: Tone and Noise add samples to a buffer,
// Voice, Applause and Roll split a longer sound into such calls, and Wav scales the finished sum
// to 16-bit PCM. Sounds meant as mp3 are first written as wav to a scratch folder, which must stay
// until the lame processes have finished. The themes bypass the mix, since MidiFile turns their
// notes straight into events. Noise seeds are fixed numbers, so no run depends on the clock.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// One voice of a tune: (MIDI note, length in beats); note 0 is a rest.
struct Note {
    int key;
    double beats;
};

// A timbre: relative strengths of harmonics 1-6, attack and release in seconds.
struct Timbre {
    // Index 0 is the fundamental. A timbre may list fewer than six, as Tone loops over what is
    // there.
    std::vector<double> harmonics;
    double attack;
    double release;
};

const Timbre kBrass{{1.0, 0.75, 0.55, 0.35, 0.2, 0.1}, 0.03, 0.08};
const Timbre kFlute{{1.0, 0.15, 0.05}, 0.05, 0.12};
// Tone recognises this object by its address and gives it an extra decay. A copy with the same
// values would sound without it.
const Timbre kBell{{1.0, 0.0, 0.45, 0.0, 0.25, 0.0}, 0.003, 0.6};
const Timbre kStrings{{1.0, 0.5, 0.33, 0.25, 0.2, 0.16}, 0.12, 0.25};

double KeyFrequency(int key) {
    // Twelve keys double the frequency: key 69 is 440 Hz, 57 is 220 Hz and 81 is 880 Hz.
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

// A float mix buffer of the given length in seconds.
struct Mix {
    std::vector<double> samples;
    // The length is fixed here, 3 seconds being 66150 samples. Sounds that run past the end are
    // cut off and do not extend the buffer.
    explicit Mix(double seconds) : samples(static_cast<std::size_t>(seconds * kRate), 0.0) {}

    // Adds one note starting at a time (seconds).
    void Tone(double start, double length, int key, const Timbre& timbre, double volume,
              double vibrato = 0.0) {
        // A rest adds nothing; Voice still moves its clock on by the length of the rest.
        if (key <= 0) return;
        double f = KeyFrequency(key);
        std::size_t from = static_cast<std::size_t>(start * kRate);
        // The release comes on top of the length, so a tail can overlap the next note.
        std::size_t count = static_cast<std::size_t>((length + timbre.release) * kRate);
        double phase = 0.0;
        for (std::size_t i = 0; i < count && from + i < samples.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            // The level climbs from 0 to 1 over the attack, which avoids a click at the start of
            // the note.
            double env = t < timbre.attack ? t / timbre.attack : 1.0;
            // Falls in a straight line to 0 after the length: with a release of 0.08, a note of
            // 0.5 seconds is at half level at 0.54.
            if (t > length) env *= std::max(0.0, 1.0 - (t - length) / timbre.release);
            // The decay runs from the start of the note, leaving about 22 percent after half a
            // second.
            if (&timbre == &kBell) env *= std::exp(-3.0 * t);
            // Bends the pitch 5.5 times a second. The 0.004 passed by Voice moves a 440 Hz note by
            // at most 1.76 Hz either way.
            double freq = f * (1.0 + vibrato * std::sin(2 * kPi * 5.5 * t));
            // The phase is summed step by step because the frequency changes from sample to
            // sample; working it out from t alone would distort the vibrato.
            phase += 2 * kPi * freq / kRate;
            double v = 0.0;
            for (std::size_t h = 0; h < timbre.harmonics.size(); ++h) {
                v += timbre.harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
            }
            // Adds to what is there, so voices and chords can be laid over each other. The sum may
            // exceed 1, as Wav scales it later.
            samples[from + i] += volume * env * v;
        }
    }

    // Plays a voice from a start time at a tempo (beats per minute).
    double Voice(double start, double bpm, const std::vector<Note>& notes, const Timbre& timbre,
                 double volume) {
        double t = start;
        for (const Note& n : notes) {
            // At 120 beats per minute half a beat lasts 0.25 seconds.
            double length = n.beats * 60.0 / bpm;
            // The note is held for 92 percent of its time, which sets repeated keys apart. The
            // clock below still advances by the full length, so the tempo is not affected.
            Tone(t, length * 0.92, n.key, timbre, volume, 0.004);
            t += length;
        }
        // The time at which the last note's full length is over, which Fanfare uses to place its
        // closing chord.
        return t;
    }

    // A burst of filtered noise: a drum hit or one clap.
    void Noise(double start, double length, double volume, double smooth, std::uint32_t& seed) {
        std::size_t from = static_cast<std::size_t>(start * kRate);
        std::size_t count = static_cast<std::size_t>(length * kRate);
        double last = 0.0;
        for (std::size_t i = 0; i < count && from + i < samples.size(); ++i) {
            // Steps a 32-bit generator that relies on unsigned wrap-around. The seed is a
            // reference, so a later call with the same variable continues the sequence and does
            // not repeat the burst.
            seed = seed * 1664525u + 1013904223u;
            // The upper 24 bits give 0 to 16777215, which is mapped to the range from -1 to just
            // under 1.
            double white = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
            // Blends each value with the one before: a smooth of 0 leaves white noise, and values
            // nearer 1 give a duller, quieter sound.
            last = last * smooth + white * (1.0 - smooth);
            // Fades from 1 to about 0.0025 by the end of the burst, whatever its length.
            double env = std::exp(-6.0 * static_cast<double>(i) / count);
            samples[from + i] += volume * env * last;
        }
    }

    // Applause: many short claps scattered over a stretch, swelling and fading.
    void Applause(double start, double length, double volume, std::uint32_t seed) {
        // 90 claps per second, so 3 seconds make 270.
        int claps = static_cast<int>(length * 90);
        for (int c = 0; c < claps; ++c) {
            seed = seed * 1664525u + 1013904223u;
            // Start times come in no order, which does no harm because claps are only added to the
            // buffer. The last one can begin just before the end of the stretch and run past it.
            double at = start + length * static_cast<double>(seed % 10000) / 10000.0;
            // Half a sine wave: 0 at both ends and 1 in the middle, so claps go from 40 percent of
            // the volume to full and back.
            double shape = std::sin(kPi * (at - start) / length);
            Noise(at, 0.03, volume * (0.4 + 0.6 * shape), 0.35, seed);
        }
    }

    // A drum roll of quick hits that grows louder.
    void Roll(double start, double length, double volume, std::uint32_t seed) {
        // Hits start every 0.035 seconds but last 0.05, so they overlap into one roll. The seed is
        // this method's own copy; the caller's variable does not move.
        for (double t = 0; t < length; t += 0.035) {
            Noise(start + t, 0.05, volume * (0.3 + 0.7 * t / length), 0.6, seed);
        }
    }

    // 16-bit mono PCM wav, normalised to a comfortable peak.
    std::string Wav() const {
        // Starts just above zero so that a silent buffer does not divide by zero.
        double peak = 1e-9;
        for (double s : samples) peak = std::max(peak, std::fabs(s));
        // The loudest sample ends up near 26214, inside the 16-bit range. The volumes given to the
        // methods therefore set only the balance within one mix, not how loud the file is.
        double gain = 0.8 * 32767.0 / peak;
        std::string pcm;
        pcm.reserve(samples.size() * 2);
        for (double s : samples) {
            auto v = static_cast<std::int16_t>(std::lround(s * gain));
            pcm.push_back(static_cast<char>(v & 0xFF));
            pcm.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
        std::string wav;
        auto u32 = [&](std::uint32_t v) {
            // Wav numbers are stored low byte first, the reverse of the MIDI file below.
            for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        auto u16 = [&](std::uint16_t v) {
            wav.push_back(static_cast<char>(v & 0xFF));
            wav.push_back(static_cast<char>(v >> 8));
        };
        wav += "RIFF";
        // RIFF counts what follows its first 8 bytes: the 44-byte header less 8, plus the samples.
        u32(static_cast<std::uint32_t>(36 + pcm.size()));
        wav += "WAVEfmt ";
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(kRate);
        // Bytes per second, at 2 bytes per sample; the next two fields are the bytes per sample
        // frame and the bits per sample.
        u32(kRate * 2);
        u16(2);
        u16(16);
        wav += "data";
        u32(static_cast<std::uint32_t>(pcm.size()));
        return wav + pcm;
    }
};

// A studio fanfare: a rising brass call over a held chord and a timpani roll, varied by
// studio through the key, the tempo and the shape of the call.
Mix Fanfare(int studio) {
    static const int kKeys[10] = {60, 62, 58, 65, 63, 57, 60, 64, 55, 67};
    static const std::vector<std::vector<int>> kCalls = {
        {0, 4, 7, 12}, {0, 7, 12, 16}, {0, 5, 9, 12}, {7, 0, 4, 7},  {0, 4, 7, 11},
        {0, 2, 4, 7},  {12, 7, 4, 12}, {0, 7, 5, 12}, {0, 3, 7, 12}, {0, 4, 9, 16}};
    // Studios count from 1, and a lower number would index before the table. The calls are
    // semitone steps above this root.
    int root = kKeys[(studio - 1) % 10];
    const std::vector<int>& call = kCalls[(studio - 1) % 10];
    // Gives 100 to 132 in steps of 8: studio 1 has 7 % 5 = 2 and so 116, studio 5 has 0 and so
    // 100.
    double bpm = 100 + 8 * ((studio * 7) % 5);
    // Even at 100 beats per minute the 5.25 beats of the melody, begun at 0.8, are over by 3.95
    // seconds, which leaves room for the tails.
    Mix m(4.6);
    std::uint32_t seed = 1000u + static_cast<std::uint32_t>(studio);
    m.Roll(0.0, 0.9, 0.25, seed);
    std::vector<Note> melody;
    for (std::size_t i = 0; i < call.size(); ++i)
        melody.push_back({root + call[i], i == 0 ? 0.5 : 0.75});
    // The last key of the call sounds again, now held for 2.5 beats.
    melody.push_back({root + call.back(), 2.5});
    double end = m.Voice(0.8, bpm, melody, kBrass, 0.5);
    // A major triad an octave below the root. It enters a little before the held note, which lasts
    // 1.5 seconds at the slowest tempo.
    for (int interval : {0, 4, 7}) m.Tone(end - 1.6, 1.5, root - 12 + interval, kStrings, 0.25);
    // Roll worked on a copy, so without this step the burst would begin with the same noise as the
    // roll.
    seed += 17;
    m.Noise(end - 1.6, 0.6, 0.5, 0.85, seed);  // cymbal-like swell
    return m;
}

struct Tune {
    std::vector<Note> melody;
    std::vector<Note> bass;
    double bpm;
};

Mix Render(const Tune& tune, double seconds, const Timbre& lead, const Timbre& low) {
    // The length must cover the longer voice with its tail, since the buffer drops the rest.
    Mix m(seconds);
    m.Voice(0.05, tune.bpm, tune.melody, lead, 0.45);
    m.Voice(0.05, tune.bpm, tune.bass, low, 0.3);
    return m;
}

// A standard MIDI file (format 0) of a melody and a bass line on two channels.
std::string MidiFile(const Tune& tune, int leadProgram, int bassProgram) {
    constexpr int kTicks = 480;
    struct Event {
        long tick;
        // Decides between events on the same tick: program change first, then note off, then note
        // on, so that a note ending there cannot silence one that starts.
        int order;
        std::string bytes;
    };
    std::vector<Event> events;
    auto addVoice = [&](const std::vector<Note>& notes, int channel, int program, int velocity) {
        events.push_back({0, 0, {static_cast<char>(0xC0 | channel), static_cast<char>(program)}});
        long tick = 0;
        for (const Note& n : notes) {
            long length = std::lround(n.beats * kTicks);
            if (n.key > 0) {
                events.push_back({tick,
                                  2,
                                  {static_cast<char>(0x90 | channel), static_cast<char>(n.key),
                                   static_cast<char>(velocity)}});
                // Ends the note 10 ticks early so that a repeated key is struck anew: half a beat
                // is 240 ticks and is released at 230. A note must be longer than 10 ticks for
                // this to hold.
                events.push_back({tick + length - 10,
                                  1,
                                  {static_cast<char>(0x80 | channel), static_cast<char>(n.key),
                                   static_cast<char>(0)}});
            }
            tick += length;
        }
    };
    addVoice(tune.melody, 0, leadProgram, 96);
    addVoice(tune.bass, 1, bassProgram, 80);
    // The voices were appended one after the other, but the track stores the time since the
    // previous event, so ticks must not go backwards.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string track;
    // Writes a number in groups of 7 bits, highest first, with the top bit set on all bytes but
    // the last: 480 becomes 83 60. Zero still takes one byte.
    auto vlq = [&](long value) {
        std::string bytes(1, static_cast<char>(value & 0x7F));
        while ((value >>= 7) > 0)
            bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
        track += bytes;
    };
    // Tempo is stored as microseconds per beat in three bytes: 96 beats per minute give 625000, or
    // 09 89 68.
    long usPerBeat = std::lround(60000000.0 / tune.bpm);
    vlq(0);
    track += std::string("\xFF\x51\x03", 3);
    track.push_back(static_cast<char>((usPerBeat >> 16) & 0xFF));
    track.push_back(static_cast<char>((usPerBeat >> 8) & 0xFF));
    track.push_back(static_cast<char>(usPerBeat & 0xFF));
    long last = 0;
    for (const Event& e : events) {
        vlq(e.tick - last);
        track += e.bytes;
        last = e.tick;
    }
    vlq(0);
    // The length is passed because the text contains a zero byte, where a plain conversion from a
    // literal would stop. The same goes for the header below.
    track += std::string("\xFF\x2F\x00", 3);
    auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
                           static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
    };
    // The header holds 6 bytes: format 0, one track, and the ticks per beat.
    std::string file = "MThd" + be32(6) + std::string("\x00\x00\x00\x01", 4);
    file.push_back(static_cast<char>(kTicks >> 8));
    file.push_back(static_cast<char>(kTicks & 0xFF));
    return file + "MTrk" + be32(static_cast<std::uint32_t>(track.size())) + track;
}

// The game's tunes. Rests are key 0.
const Tune kIntro{{{67, 1},
                   {72, 1},
                   {74, 0.5},
                   {76, 1.5},
                   {74, 0.5},
                   {72, 0.5},
                   {71, 1},
                   {67, 1},
                   {69, 1},
                   {71, 0.5},
                   {72, 2.5},
                   {0, 0.5},
                   {79, 1},
                   {77, 0.5},
                   {76, 0.5},
                   {74, 3}},
                  {{48, 2}, {45, 2}, {41, 2}, {43, 2}, {48, 2}, {43, 2}, {48, 4}},
                  112};
const Tune kBreakingNews{{{76, 0.25},
                          {76, 0.25},
                          {76, 0.25},
                          {72, 0.75},
                          {0, 0.25},
                          {79, 0.25},
                          {79, 0.25},
                          {79, 0.25},
                          {84, 1.5}},
                         {{40, 1}, {40, 1}, {43, 1}, {48, 1}},
                         140};
const Tune kRetirement{
    {{72, 1.5}, {71, 0.5}, {69, 1}, {67, 1}, {65, 1.5}, {64, 0.5}, {62, 1}, {60, 3}},
    {{48, 4}, {41, 2}, {43, 2}, {36, 4}},
    76};
// The bass follows the melody exactly two octaves (24 keys) below, with the same lengths.
const Tune kYouLose{{{67, 0.75}, {66, 0.75}, {65, 0.75}, {64, 2.5}},
                    {{43, 0.75}, {42, 0.75}, {41, 0.75}, {40, 2.5}},
                    84};
// 0.33 + 0.33 + 0.34 make one whole beat, which keeps the triplet in step with the bass.
const Tune kYouWin{{{72, 0.33},
                    {72, 0.33},
                    {72, 0.34},
                    {72, 1},
                    {68, 1},
                    {70, 1},
                    {72, 0.67},
                    {70, 0.33},
                    {72, 3}},
                   {{48, 1}, {44, 2}, {46, 1}, {48, 4}},
                   120};
const Tune kThemeAdventure{{{62, 1},
                            {69, 1.5},
                            {67, 0.5},
                            {69, 1},
                            {74, 2},
                            {72, 1},
                            {69, 1},
                            {67, 1},
                            {65, 1},
                            {67, 1},
                            {69, 4}},
                           {{38, 2}, {38, 2}, {46, 2}, {43, 2}, {41, 2}, {45, 4}},
                           104};
const Tune kThemeRomance{
    {{64, 2}, {67, 1}, {72, 3}, {71, 1}, {69, 1}, {67, 2}, {65, 1}, {64, 1}, {62, 4}},
    {{48, 4}, {45, 4}, {41, 4}, {43, 4}},
    72};
const Tune kThemeSuspense{{{57, 0.5},
                           {58, 0.5},
                           {57, 0.5},
                           {58, 0.5},
                           {0, 1},
                           {60, 0.5},
                           {61, 0.5},
                           {60, 0.5},
                           {61, 0.5},
                           {0, 1},
                           {64, 2},
                           {63, 2}},
                          {{33, 2}, {33, 2}, {34, 2}, {34, 2}},
                          96};

// Encodes wav files to mp3 with lame, all at once.
void EncodeMp3(const std::string& lame, const std::vector<std::pair<fs::path, fs::path>>& jobs) {
    // QProcess can be neither copied nor moved, hence the pointers. The order matches jobs, so
    // index i below names the right file in the error.
    std::vector<std::unique_ptr<QProcess>> running;
    for (const auto& [wav, mp3] : jobs) {
        auto process = std::make_unique<QProcess>();
        // Returns without waiting, so the encoders run side by side. Arguments are passed as a
        // list and need no shell quoting.
        process->start(QString::fromStdString(lame),
                       {"--quiet", "-b", "96", "-m", "m", QString::fromStdString(wav.string()),
                        QString::fromStdString(mp3.string())});
        running.push_back(std::move(process));
    }
    for (std::size_t i = 0; i < running.size(); ++i) {
        QProcess& p = *running[i];
        // Waits up to 60 seconds for this process while the others carry on. A lame that could not
        // be started fails here as well.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            throw std::runtime_error("lame failed on " + jobs[i].first.string() + ": " +
                                     p.readAllStandardError().toStdString());
        }
    }
}

}  // namespace

void MakeSounds(const fs::path& out, const std::string& lame) {
    const fs::path mst = out / "MstFiles";
    // Noise needs a variable for its seed because it takes a reference; Roll copies it, so the hit
    // after the roll starts from 77 again.
    std::uint32_t seed = 77;

    // Ceremony sounds: a polite round of applause, a drum roll, and a win with a chord.
    Mix award2(3.0);
    award2.Applause(0.0, 2.8, 0.5, 11);
    WriteOutput(mst / "award2.wav", award2.Wav());
    Mix award3(2.6);
    award3.Roll(0.0, 2.0, 0.5, seed);
    award3.Noise(2.0, 0.5, 0.9, 0.8, seed);
    WriteOutput(mst / "award3.wav", award3.Wav());
    Mix award4(4.0);
    for (int k : {60, 64, 67, 72}) award4.Tone(0.0, 1.6, k, kBrass, 0.25);
    award4.Applause(0.6, 3.3, 0.45, 23);
    WriteOutput(mst / "award4.wav", award4.Wav());

    // The mp3 sounds are rendered to wav in a scratch folder and encoded from there.
    fs::path scratch = out.parent_path() / (out.filename().string() + ".wav-scratch");
    fs::create_directories(scratch);
    std::vector<std::pair<fs::path, fs::path>> jobs;
    // Writes the wav and queues the job; the mp3 itself appears only when EncodeMp3 runs.
    auto mp3 = [&](const Mix& mix, const fs::path& target) {
        // All scratch files share one folder, so two targets must not have the same stem, even if
        // their own folders differ.
        fs::path wav = scratch / (target.stem().string() + ".wav");
        WriteOutput(wav, mix.Wav());
        // The folder must exist before lame runs, since WriteOutput has made only the scratch
        // folder.
        fs::create_directories(target.parent_path());
        jobs.emplace_back(wav, target);
    };
    mp3(Render(kIntro, 10.0, kBrass, kStrings), mst / "intro.mp3");
    mp3(Render(kBreakingNews, 3.0, kBell, kBrass), mst / "breakingnews.mp3");
    mp3(Render(kRetirement, 9.0, kFlute, kStrings), mst / "retirement.mp3");
    mp3(Render(kYouLose, 4.0, kBrass, kBrass), mst / "you_lose.mp3");
    mp3(Render(kYouWin, 5.0, kBrass, kStrings), mst / "you_win.mp3");
    for (int studio = 1; studio <= 10; ++studio) {
        char name[32];
        std::snprintf(name, sizeof name, "qvr_fanfare%02d.mp3", studio);
        mp3(Fanfare(studio), out / "StudioFanfare" / name);
    }
    // Must return before the scratch folder is removed, as the encoders read their input from it.
    EncodeMp3(lame, jobs);
    fs::remove_all(scratch);

    // Film music for the theme chooser, as MIDI files.
    WriteOutput(out / "Music" / "theme_adventure.mid", MidiFile(kThemeAdventure, 61, 48));
    WriteOutput(out / "Music" / "theme_romance.mid", MidiFile(kThemeRomance, 73, 48));
    WriteOutput(out / "Music" / "theme_suspense.mid", MidiFile(kThemeSuspense, 49, 43));
    // Second sounds for the premiere.
    Mix crowd(3.0);
    // The applause fills the whole buffer, so claps that start in the last moments are cut at its
    // end.
    crowd.Applause(0.0, 3.0, 0.5, 99);
    WriteOutput(out / "SoundFiles" / "applause.wav", crowd.Wav());
}

}  // namespace velmora::datagen
