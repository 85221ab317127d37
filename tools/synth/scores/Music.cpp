/*
 * Writes out the two songs from melodies, chords and one-bar band patterns. A song function
 * defines its strains and bands and passes them to Arrange as sections. Arrange lays the sections
 * end to end, and Accompany repeats each band pattern over the section's chords, with Spell
 * swapping the placeholder words for notes. Steps are counted from the chords alone, so each
 * melody must have as many bars as its strain has chords, and eight words in each bar.
 */
#include "scores/Music.h"

#include <sstream>
#include <string_view>

namespace dishwave::synth {
namespace {

using namespace std::chrono_literals;

// A step is an eighth note.
constexpr int stepsPerBar = 8;

// Seconds counts in floating point, so nothing is rounded: 100 beats a minute give 60 / 100 / 2 =
// 0.3 s, and 135 give about 0.222 s.
constexpr Seconds StepAt(int beatsPerMinute) {
    return Seconds(1min) / beatsPerMinute / 2;
}

struct Chord {
    std::string_view root;
    std::string_view fifth;
    std::string_view voicing;
};

// The voicings stay between G3 and G4, so the harmony moves little from chord to chord. Only c, f
// and g contain their own root; the others leave it to the bass, and a band without a "root" would
// blur them.
constexpr Chord c = {"C3", "G2", "G3+C4+E4"};
constexpr Chord c6 = {"C3", "G2", "A3+E4+G4"};
constexpr Chord c7 = {"C3", "G2", "Bb3+E4+G4"};
constexpr Chord cMaj7 = {"C3", "G2", "B3+E4+G4"};
constexpr Chord d7 = {"D3", "A2", "A3+C4+F#4"};
constexpr Chord dMin7 = {"D3", "A2", "A3+C4+F4"};
constexpr Chord eMin7 = {"E2", "B2", "B3+D4+G4"};
constexpr Chord f = {"F2", "C3", "A3+C4+F4"};
constexpr Chord fMaj7 = {"F2", "C3", "A3+C4+E4"};
constexpr Chord fMin6 = {"F2", "C3", "Ab3+C4+D4"};
constexpr Chord g = {"G2", "D3", "B3+D4+G4"};
constexpr Chord g7 = {"G2", "D3", "B3+D4+F4"};
constexpr Chord gSus = {"G2", "D3", "C4+D4+F4"};
constexpr Chord a7 = {"A2", "E2", "C#4+E4+G4"};
constexpr Chord aMin7 = {"A2", "E2", "C4+E4+G4"};

// A tune and its chords, one to a bar.
struct Strain {
    std::string melody;
    std::vector<Chord> chords;
};

// One turn of a strain: who has the tune, and the band behind. Each voice of the band gives a single bar,
// played over every chord, in which "root", "fifth" and "chord" stand for that chord's notes.
struct Section {
    Strain strain;
    Instrument lead;
    double leadGain;
    std::vector<Voice> band;
};

// Only a whole word is replaced; notes, "-" and "." pass through. The result may point into the
// word given, so use it while that word lives.
std::string_view Spell(std::string_view word, const Chord& chord) {
    if (word == "root") {
        return chord.root;
    }
    if (word == "fifth") {
        return chord.fifth;
    }
    return word == "chord" ? chord.voicing : word;
}

// Over c, "root . chord" becomes "C3 . G3+C4+E4 |". The next bar follows the bar line without a
// space, as it does in the melodies where two literals meet.
std::string Accompany(const std::string& bar, const std::vector<Chord>& chords) {
    std::string phrase;
    for (const Chord& chord : chords) {
        std::istringstream words(bar);
        for (std::string word; words >> word;) {
            phrase.append(Spell(word, chord)).append(" ");
        }
        phrase += '|';
    }
    return phrase;
}

// Each section adds one voice for the lead and one for each member of the band, so an instrument
// that returns later is a new voice with a later first step.
Song Arrange(std::string name, Seconds step, double swing, const std::vector<Section>& sections) {
    Song song = {.name = std::move(name), .step = step, .swing = swing, .steps = 0, .voices = {}};
    for (const auto& [strain, lead, leadGain, band] : sections) {
        song.voices.push_back({.instrument = lead, .phrase = strain.melody, .gain = leadGain, .firstStep = song.steps});
        // Taken by value, because the pattern is overwritten with the full phrase while the
        // section keeps its own.
        for (Voice voice : band) {
            voice.phrase = Accompany(voice.phrase, strain.chords);
            voice.firstStep = song.steps;
            song.voices.push_back(std::move(voice));
        }
        // Advances only after the lead and the band have taken their start. Eight chords add 64
        // steps, so the next section begins at step 64.
        song.steps += stepsPerBar * static_cast<int>(strain.chords.size());
    }
    return song;
}

// clang-format off

// A lazy café swing: the marimba asks, the bells answer, and somebody whistles the bridge.
Song LobbyMusic() {
    const Strain question = {
        "E5 - G5 - B5 - A5 G5 | E5 - -  -  . C5 D5  E5 | F5 - A5 -  C6 - B5 A5 | D5 - - - . . E5 F5 |"
        "G5 - B5 - D6 - C6 B5 | A5 - G5 E5 - -  C#5 E5 | F5 - E5 D5 -  - A5 -  | G5 - - - . . .  .",
        {cMaj7, aMin7, dMin7, g7, eMin7, a7, dMin7, g7}};
    const Strain answer = {
        "E5 - G5 -  B5 - A5 G5 | E5 - -  -  .  G5 A5 Bb5 | A5 - C6 - E6 - D6 C6 | D6 - - C6 -  -  Ab5 - |"
        "G5 - E5 G5 B5 - G5 -  | F5 - A5 F5 D5 -  B4 -   | C5 - -  - -  - .  .  | .  . . G4 C5 D5 E5  G5",
        {cMaj7, c7, fMaj7, fMin6, eMin7, g7, c6, c7}};
    const Strain bridge = {
        "A5 - - -  -  - G5 A5 | B5  - - -  G5  - D5 - | G5 - - - -  - E5 G5 | C6 - - - A5 - E5 - |"
        "F5 - - E5 F5 - A5 -  | F#5 - - E5 F#5 - A5 - | C6 - - - A5 - G5 -  | F5 - - - D5 - .  .",
        {fMaj7, g7, eMin7, aMin7, dMin7, d7, gSus, g7}};

    const std::vector<Voice> lounging = {
        {Bass,   "root  - -  .     fifth - -     .",  0.7},
        {Pluck,  "chord - .  chord -     . chord .",  0.22, -0.45},
        {Drum,   "C2    . .  .     C2    . .     .",  0.25},
        {Brush,  ".     . G7 .     .     . G7    .",  0.22, 0.25},
        {Shaker, "G8    . G8 G8    G8    . G8    G8", 0.1, 0.55}};
    const std::vector<Voice> strolling = {
        {Bass,    "root  - -     root fifth - root  .",  0.7},
        {Marimba, ".     . chord .    .     . chord .",  0.2, 0.4},
        {Pluck,   "chord - -     -    -     - .     .",  0.2, -0.45},
        {Drum,    "C2    . .     .    C2    . .     .",  0.25},
        {Brush,   ".     . G7    .    .     . G7    C7", 0.22, 0.25},
        {Shaker,  "G8    . G8    G8   G8    . G8    G8", 0.1, 0.55}};

    // Three strains of eight bars make 192 steps, about 57.6 s at 0.3 s each. The last chord is
    // g7, which leads back to the opening cMaj7.
    return Arrange("lobby_music", StepAt(100), 0.28, {
        {question, Marimba, 0.8,  lounging},
        {answer,   Bell,    0.65, lounging},
        {bridge,   Whistle, 0.5,  strolling}});
}

// The lunch rush: a skipping tune over an off-beat strum, and a broader bridge to catch one's breath.
Song LevelMusic() {
    // The first four bars of both question and answer. It ends in a bar line, so the other four
    // can be appended directly; a change here must still fit the chords c, c, f, g in both.
    const std::string hook =
        "G5 - E5 G5 - C6 - G5 | A5 G5 E5 C5 . D5 E5 . | F5 - A5 F5 - C6 -  A5 | B5 A5 G5 D5 .  E5 F5 . |";
    const Strain question = {hook +
        "G5 - E5 G5 - C6 - D6 | E6 D6 C6 A5 . E5 A5 . | F5 - A5 D6 - C6 A5 .  | B5 .  G5 .  D5 -  .  .",
        {c, c, f, g, c, aMin7, dMin7, g}};
    const Strain answer = {hook +
        "G5 - E5 G5 - C6 - E6 | F6 E6 D6 C6 . A5 C6 . | B5 - D6 B5 - G5 A5 B5 | C6 .  G5 .  C5 -  .  .",
        {c, c, f, g, c, f, g7, c}};
    const Strain bridge = {
        "E5 - -  A5 -  - C6 -  | B5 - - G5 - - E5 - | F5  - -  A5 -  - C6 D6 | E6 - -  C6 -  - G5 - |"
        "F5 - A5 -  D6 - C6 B5 | C6 - - A5 - - E5 - | F#5 - A5 -  C6 - D6 -  | B5 - A5 -  G5 - F5 -",
        {aMin7, eMin7, f, c, dMin7, aMin7, d7, g7}};

    const std::vector<Voice> bustling = {
        {Bass,   "root .     fifth .     root .     fifth .",     0.7},
        {Pluck,  ".    chord .     chord .    chord .     chord", 0.2, -0.45},
        {Drum,   "C2   .     .     .     C2   .     .     .",     0.45},
        {Brush,  ".    .     G7    .     .    .     G7    .",     0.35, 0.2},
        {Shaker, "C8   G8    C8    G8    C8   G8    C8    G8",    0.12, 0.55}};
    // Bass, drum and woodblock stress steps 1, 4 and 7, splitting the bar into 3 + 3 + 2, where
    // the other band's drum keeps to 1 and 5.
    const std::vector<Voice> gliding = {
        {Bass,      "root -  .     root .  fifth root .",     0.7},
        {Marimba,   ".    .  chord .    .  chord .    chord", 0.2, -0.45},
        {Drum,      "C2   .  .     C2   .  .     C2   .",     0.4},
        {Woodblock, "G5   .  .     G5   .  .     C6   .",     0.14, -0.2},
        {Shaker,    "C8   G8 C8    G8   C8 G8    C8   G8",    0.12, 0.55}};

    // Four sections make 256 steps, about 57 s. The answer returns after the bridge with another
    // lead, and closes the song on c.
    return Arrange("level_music", StepAt(135), 0, {
        {question, Marimba, 0.75, bustling},
        {answer,   Pluck,   0.75, bustling},
        {bridge,   Whistle, 0.5,  gliding},
        {answer,   Marimba, 0.75, bustling}});
}

// clang-format on

} // namespace

std::vector<Song> Songs() {
    return {LobbyMusic(), LevelMusic()};
}

} // namespace dishwave::synth
