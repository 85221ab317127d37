/*
 * Parses phrases into notes with pitches in hertz. ReadPhrase splits the text into bars and the
 * bars into words, and ReadNote turns each name in a word into one note, with ReadPitch supplying
 * the frequencies. The step counter and the last sounding chord carry over bar lines, so a hold
 * can cross them.
 */
#include "Notation.h"

#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

namespace dishwave::synth {
namespace {

// Drops empty pieces, so repeated spaces or a bar line at either end add no steps.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

double ReadPitch(const std::string& name) {
    static const std::regex spelling("([A-G])([#b]?)([0-8])");
    std::smatch match;
    if (!std::regex_match(name, match, spelling)) {
        throw std::invalid_argument("\"" + name + "\" is not a note");
    }
    // A letter's index is its distance from C in semitones, with spaces for the black keys. Bb3
    // gives 36 + 11 - 1 = 46, eleven below A4's 57, hence 233 Hz.
    constexpr std::string_view keyboard = "C D EF G A B";
    constexpr int concertKey = 4 * 12 + static_cast<int>(keyboard.find('A'));
    constexpr double concertHertz = 440;
    const int accidental = (match[2] == "#") - (match[2] == "b");
    const int key = 12 * std::stoi(match[3]) + static_cast<int>(keyboard.find(match.str(1))) + accidental;
    return concertHertz * std::exp2((key - concertKey) / 12.0);
}

WrittenNote ReadNote(const std::string& name, int step) {
    const std::size_t slide = name.find('>');
    const double hertz = ReadPitch(name.substr(0, slide));
    return {.step = step, .hertz = hertz, .endHertz = slide == name.npos ? hertz : ReadPitch(name.substr(slide + 1))};
}

} // namespace

std::vector<WrittenNote> ReadPhrase(std::string_view phrase) {
    std::vector<WrittenNote> notes;
    // Index of the first note that a hold lengthens. A rest moves it past the last note, so in
    // "C4+E4 - . -" both notes last two steps and the final hold changes nothing.
    std::size_t firstSounding = 0;
    std::size_t barLength = 0;
    int step = 0;
    for (const std::string& bar : Split(phrase, '|')) {
        const std::vector<std::string> words = Split(bar, ' ');
        if (barLength != 0 && words.size() != barLength) {
            throw std::invalid_argument("the bar \"" + bar + "\" is not as long as the one before it");
        }
        barLength = words.size();

        for (const std::string& word : words) {
            if (word == "-") {
                for (std::size_t i = firstSounding; i < notes.size(); ++i) {
                    ++notes[i].steps;
                }
            } else if (word == ".") {
                firstSounding = notes.size();
            } else {
                firstSounding = notes.size();
                for (const std::string& name : Split(word, '+')) {
                    notes.push_back(ReadNote(name, step));
                }
            }
            ++step;
        }
    }
    return notes;
}

} // namespace dishwave::synth
