/*
 * Holds the sound effects as tables of phrases and hands them out as one flat list. Each entry
 * gives a name, a presence, the length of a step and the voices. A phrase has one word per step
 * and the voices of an entry run side by side, so the extra spaces only line the steps up. Local
 * functions build one group each, and Effects() joins the groups in a fixed order. The name is
 * more than a label: the recorder builds the file name from it, so a renamed entry ends up in a
 * differently named file.
 */
#include "scores/Effects.h"

namespace dishwave::synth {
namespace {

using namespace std::chrono_literals;
using enum Presence;

// The voices of an effect stand one above the other, as on a stave.
// clang-format off

// Buttons, popups and hints.
std::vector<Effect> Interface() {
    // Opening and closing a popup mirror each other: the bubble climbs G4 to C5 to G5 in one and
    // drops G5 to E5 to G4 in the other, and the whoosh swaps C5>C7 for C7>C5. Each bubble slide
    // starts on the pitch where the one before it ended, so change both ends of a joint together.
    return {
        {"general_tap", Subtle, 35ms, {
            {Woodblock, "G5"},
            {Bubble,    "C5>G5", 0.5}}},
        {"general_popup_open", Subtle, 55ms, {
            {Bubble,  "G4>C5 C5>G5 -"},
            {Marimba, ".     G5", 0.4},
            {Whoosh,  "C5>C7 -     -", 0.25}}},
        {"general_popup_close", Subtle, 50ms, {
            {Bubble,  "G5>E5 E5>G4 -"},
            {Marimba, ".     C5", 0.3},
            {Whoosh,  "C7>C5 -     -", 0.25}}},
        {"general_offer_open", Festive, 75ms, {
            {Marimba, "C5 G5 E5 C6"},
            {Bell,    ".  .  .  E6 . G6+C6", 0.6}}},
        {"tutorial_hint", Plain, 110ms, {
            {Bubble, "C5>G5", 0.6},
            {Bell,   "G5    D6"}}},
        {"client_hint", Plain, 75ms, {
            {Whistle, "E5>A5 . G5>C6 -", 0.7},
            {Marimba, "E5    . C6", 0.6}}},
        {"goal_hint", Plain, 100ms, {
            {Marimba, "G4    C5 E5 G5 . E5+C6"},
            {Pluck,   "C4+G4 -  .  .  . C4+G4 - -", 0.4},
            {Whoosh,  "C5>C7 -  -", 0.3}}},
    };
}

// Cards and recipes. A swipe is heard hundreds of times, so it is the plainest sound of all.
std::vector<Effect> Cards() {
    // Leading dots delay a voice. In jackpot_win the horn has six of them, so at 70 ms a step its
    // chord enters after 420 ms, together with the marimba's last note, E6. The coins and the horn
    // both fill twelve steps. In goal_hearts_fly the bell waits four steps, 240 ms, to strike E6
    // as the last bubble slides up to that note.
    return {
        {"swipe", Subtle, 40ms, {
            {Whoosh,    "G5>G7 - - -"},
            {Woodblock, "C5", 0.2}}},
        {"swipe_right", Plain, 45ms, {
            {Marimba, "G5    C6"},
            {Bubble,  "C5>C6", 0.3}}},
        {"wild_win", Plain, 45ms, {
            {Bell,    "C6    D6 E6 G6 A6 C7", 0.6},
            {Marimba, "C5    .  G5"},
            {Whoosh,  "C6>C8 -  -  -  -  -", 0.3}}},
        {"jackpot_win", Festive, 70ms, {
            {Marimba, "C5 E5 G5 C6 G5 C6 E6"},
            {Coin,    ".  .  G6 C7 E7 A6 C7       G7 E7 C7 G7 E7", 0.45},
            {Horn,    ".  .  .  .  .  .  C4+G4+E5 -  -  -  -  -", 0.4}}},
        {"recipe_complete", Plain, 70ms, {
            {Marimba, "C5 E5 G5"},
            {Bell,    ".  .  .  C6+G6", 0.7}}},
        {"recipe_fail", Plain, 120ms, {
            {Marimba, "A4 F4 D4"},
            {Horn,    ".  .  D4>C4 -", 0.4}}},
        {"goal_hearts_fly", Subtle, 60ms, {
            {Bubble, "C5>E5 E5>G5 G5>A5 A5>C6 C6>E6"},
            {Bell,   ".     .     .     .     E6", 0.25}}},
        {"goal_complete", Festive, 85ms, {
            {Marimba, "G4 C5 E5 G5 C6"},
            {Bell,    ".  .  .  .  C6+E6+G6", 0.45},
            {Bass,    ".  .  .  .  C3       - - -", 0.6}}},
    };
}

// Mistakes, and what guards against them.
std::vector<Effect> Mistakes() {
    // Losing and regaining a star are a pair over the same octave: the bell falls E6 C6 A5 E5 or
    // climbs E5 G5 C6 E6, with the whistle sliding the same way. In shield_appears one word holds
    // two slides at once, C4>C5 and G4>G5. It spans three steps, so the bell's chord on the fourth
    // begins 210 ms in, just as the whistle is done.
    return {
        {"mistake_appearing", Plain, 110ms, {
            {Horn,    "F4 D4>B3 -", 0.7},
            {Marimba, "F4 B3"}}},
        {"mistake_rollback", Plain, 55ms, {
            {Marimba, "D4    G4 B4 D5"},
            {Whoosh,  "C5>C7 -  -  -", 0.3}}},
        {"mistake_star_lost", Subtle, 90ms, {
            {Bell,    "E6    C6 A5 E5"},
            {Whistle, "E6>E5 -  -  -", 0.2}}},
        {"mistake_star_refresh", Subtle, 70ms, {
            {Bell,    "E5    G5 C6 E6"},
            {Whistle, "E5>E6 -  -  -", 0.2}}},
        {"shield_appears", Plain, 70ms, {
            {Whistle, "C4>C5+G4>G5 - -", 0.4},
            {Bell,    ".           . . C5+G5+D6", 0.6},
            {Whoosh,  "C5>C7       - - -", 0.4}}},
        {"shield_disappears", Plain, 60ms, {
            {Coin,    "G6+D7 E6 C6 G5", 0.8},
            {Whistle, "G5>G4 -  -  -  -", 0.4},
            {Blast,   "C7>C5 -  -  -", 0.5}}},
    };
}

// Boosters.
std::vector<Effect> Boosters() {
    // Undo goes down and comes back the same way: the woodblock reads alike in both directions,
    // and the whistle turns upward on the third step, 120 ms in, where the woodblock reaches its
    // lowest note, C5. In the wild booster the whoosh spans the eight steps of the plucked run,
    // 320 ms, and the bell's G6 joins the last note of that run.
    return {
        {"activation_booster_undo", Plain, 60ms, {
            {Whistle,   "G5>C5 -  C5>C6 -  -", 0.6},
            {Woodblock, "C6    G5 C5    G5 C6", 0.6}}},
        {"activation_booster_loyalty", Plain, 80ms, {
            {Pluck, "F4 A4 C5 E5 G5    - - -"},
            {Bell,  ".  .  .  A5 C6+E6", 0.45},
            {Drum,  "C3 .  C3", 0.5}}},
        {"activation_booster_wild", Plain, 40ms, {
            {Pluck,  "C5    D5 E5 G5 A5 C6 D6 E6 - -", 0.8},
            {Bell,   ".     .  .  .  .  .  .  G6 . C7", 0.5},
            {Whoosh, "C5>C8 -  -  -  -  -  -  -", 0.3}}},
    };
}

// Blockers sound like the stuff that they are made of.
std::vector<Effect> Blockers() {
    // Step length and word count together set how long a sound lasts. The first ice blast spans
    // three steps of 22 ms, 66 ms in all; the second spans seven of 35 ms, 245 ms. The zipper is a
    // single word, so its one step has to be as long as the whole sound, 400 ms. The bomb's blast
    // has the only gain above 1 in these tables.
    return {
        {"activation_blocker_card", Plain, 70ms, {
            {Drum,      "G2    . C2"},
            {Woodblock, "G4    . C4"},
            {Blast,     "C6>C5 -", 0.4}}},
        {"activation_blocker_chain", Plain, 35ms, {
            {Coin,   "A5+D6 G6 E6+B6 . A6 D6 . G6", 0.7},
            {Shaker, "C7    G7 C7    . G7", 0.5},
            {Drum,   "C3", 0.5}}},
        {"activation_blocker_ice1", Plain, 22ms, {
            {Coin,      "E7    B6", 0.5},
            {Woodblock, "E6"},
            {Blast,     "G7>C7 -  -", 0.8}}},
        {"activation_blocker_ice2", Plain, 35ms, {
            {Coin,      "E7+B6 G7 C7 A7 . D7 G7 . E7", 0.45},
            {Woodblock, "C6", 0.8},
            {Blast,     "C8>C6 -  -  -  - -  -"}}},
        {"activation_blocker_water", Subtle, 50ms, {
            {Bubble, "G4>E5 C5>A5 E5>D6", 0.8},
            {Whoosh, "C6>G6 -     -     -", 0.7}}},
        {"activation_blocker_zip", Subtle, 400ms, {
            {Zipper, "C6>G7"}}},
        {"recipes_blocker_cloud", Plain, 90ms, {
            {Whoosh,  "C6>C4 -  - -"},
            {Bubble,  "G4>C4 -", 0.5},
            {Marimba, ".     A3", 0.3}}},
        {"explosion_blocker_bomb", Plain, 100ms, {
            {Blast, "C6>C2 - - - - - -", 1.5},
            {Drum,  "A1+E2", 0.5},
            {Brush, "C7", 0.3}}},
        {"explosion_antiblocker_bomb", Subtle, 60ms, {
            {Bubble, "C4>C6", 0.8},
            {Blast,  "C7>C5 -  - - -", 0.8},
            {Bell,   ".     G6", 0.2}}},
    };
}

// The speed scale, whose save points climb one after another, and the gift scale.
std::vector<Effect> Scales() {
    // Each save point starts on the note where the one before it ended: G4 C5, C5 E5, E5 G5, G5
    // C6. The bell doubles the second note an octave higher. To change one point, change its
    // neighbours too, or the climb breaks. The capital in giftScale passes into the file name as
    // it stands.
    return {
        {"speedscale_fill", Subtle, 45ms, {
            {Bubble,    "G5>C6"},
            {Woodblock, "C6", 0.3}}},
        {"speedscale_savepoint_1", Subtle, 60ms, {
            {Marimba, "G4 C5"},
            {Bell,    ".  C6", 0.35}}},
        {"speedscale_savepoint_2", Subtle, 60ms, {
            {Marimba, "C5 E5"},
            {Bell,    ".  E6", 0.35}}},
        {"speedscale_savepoint_3", Subtle, 60ms, {
            {Marimba, "E5 G5"},
            {Bell,    ".  G6", 0.35}}},
        {"speedscale_savepoint_4", Subtle, 60ms, {
            {Marimba, "G5 C6"},
            {Bell,    ".  C7", 0.35}}},
        {"speedscale_gift", Plain, 60ms, {
            {Marimba, "E5 G5 C6"},
            {Coin,    ".  .  G6 C7 E7", 0.5}}},
        {"speedscale_star", Festive, 60ms, {
            {Bell,    "G5    C6 E6 G6 C7", 0.8},
            {Marimba, "C5+G5 .  .  .  C6", 0.7},
            {Whoosh,  "C6>C8 -  -  -  -  -", 0.3}}},
        {"giftScale_collect", Subtle, 55ms, {
            {Pluck,  "E5    A5 -"},
            {Bubble, "E5>A5", 0.4}}},
        {"giftScale_filled", Festive, 70ms, {
            {Pluck,  "C5    E5 G5 A5 C6 -  -  -"},
            {Bell,   ".     .  .  .  E6 G6 C7", 0.5},
            {Bubble, "C4>C6", 0.6}}},
    };
}

// The end of a level. The three stars land about 80 ms apart, and together spell a chord.
std::vector<Effect> Endings() {
    // The stars keep the same step and gains, and differ in pitch: C6, E6 and G6 on the bell, with
    // the marimba an octave below and the coin an octave above, one step later. They overlap when
    // played in turn, so all three must stay notes of one chord. In win_hint all five voices meet
    // on the seventh step, 720 ms in.
    return {
        {"win_hint", Festive, 120ms, {
            {Horn,    "G4 C5 E5 G5    - E5 G5+C6 -  -  - -", 0.7},
            {Marimba, "G4 C5 E5 C5+G5 . E5 E5+C6", 0.7},
            {Bass,    "C3 -  -  G2    - -  C3    -  -  - -", 0.8},
            {Bell,    ".  .  .  .     . .  E6    G6 C7", 0.3},
            {Brush,   ".  .  .  G7    . G7 C8", 0.3}}},
        {"win_popup_star_1", Plain, 60ms, {
            {Bell,    "C6"},
            {Marimba, "C5", 0.6},
            {Coin,    ".  C7", 0.2}}},
        {"win_popup_star_2", Plain, 60ms, {
            {Bell,    "E6"},
            {Marimba, "E5", 0.6},
            {Coin,    ".  E7", 0.2}}},
        {"win_popup_star_3", Plain, 60ms, {
            {Bell,    "G6"},
            {Marimba, "G5", 0.6},
            {Coin,    ".  G7 C8", 0.2}}},
        {"fail_popup_open", Plain, 190ms, {
            {Marimba, "E5 C5 A4 E4+B4"},
            {Horn,    "E4 C4 A3 B3    - -", 0.45}}},
        {"fail_2_popup_open", Plain, 260ms, {
            {Horn, "G4 F4 E4 D4>C#4 - -"},
            {Bass, "E3 D3 C3 A2     - -", 0.6}}},
        {"level_restart_popup_open", Plain, 110ms, {
            {Marimba, "E5    C5 . D5    G5"},
            {Pluck,   "A3+E4 -  . G3+D4 -  -", 0.4}}},
    };
}

// Rewards and the growing restaurant.
std::vector<Effect> Rewards() {
    // An instrument may appear twice in one entry: in upgrade_world_complete the first horn
    // carries the tune at 0.6 and the second fills in the chords at 0.25. The second horn and the
    // bass change together on steps 1, 7, 9 and 11, through C, F, G and back to C, so a shift in
    // one line must be made in the other.
    return {
        {"bonus_coins", Plain, 50ms, {
            {Coin, "G6 C7 A6 E7 C7 G7"}}},
        {"bonus_stuff_coin", Subtle, 55ms, {
            {Coin, "G6 C7"}}},
        {"bonus_stuff_hammer", Subtle, 70ms, {
            {Woodblock, "C5 G5"},
            {Coin,      ".  G6", 0.25}}},
        {"bonus_gift", Festive, 70ms, {
            {Woodblock, "C5 D5 E5 G5", 0.7},
            {Bubble,    ".  .  .  .  C4>C6", 0.8},
            {Bell,      ".  .  .  .  .     C6+G5    E6 G6 C7", 0.6},
            {Pluck,     ".  .  .  .  .     C4+G4+E5 -  -  -  - -", 0.5}}},
        {"upgrade_complete", Plain, 65ms, {
            {Woodblock, "G4 . G4 . C5"},
            {Drum,      "C3 . C3 . C3", 0.4},
            {Bell,      ".  . .  . .  G5 C6 E6", 0.5}}},
        {"upgrade_world_complete", Festive, 115ms, {
            {Horn,  "C5    . C5 E5 G5 - A5    - B5    -  C6       -  -  -  -", 0.6},
            {Horn,  "E4+G4 - -  -  -  - F4+C5 - G4+D5 -  E4+G4+E5 -  -  -  -", 0.25},
            {Bass,  "C3    - -  -  -  - F2    - G2    -  C3       -  -  -  -", 0.8},
            {Bell,  ".     . .  .  .  . .     . .     .  C6       E6 G6 C7", 0.4},
            {Brush, "G7    . .  .  G7 . G7    . G7    G7 C8", 0.3}}},
        {"world_opened", Festive, 80ms, {
            {Pluck,   "F3    C4 F4 A4 G4 B4 D5 G5 C4+G4+E5 - -  - -  - - -", 0.7},
            {Whistle, ".     .  .  .  G5 -  -  -  C6       - -  - -  - -", 0.5},
            {Bell,    ".     .  .  .  .  .  .  .  E6       . G6 . C7", 0.4},
            {Whoosh,  "C4>C8 -  -  -  -  -  -  -  -        -", 0.3}}},
    };
}

// clang-format on

} // namespace

// Builds the whole list anew on every call.
std::vector<Effect> Effects() {
    std::vector<Effect> effects;
    // A group is heard only if it is named here. The braced list keeps the groups alive until the
    // loop ends, and it needs them all to have the same type.
    for (const auto& group :
         {Interface(), Cards(), Mistakes(), Boosters(), Blockers(), Scales(), Endings(), Rewards()}) {
        // The list's elements are const, so the effects are copied, in the order of their tables.
        effects.insert(effects.end(), group.begin(), group.end());
    }
    return effects;
}

} // namespace dishwave::synth
