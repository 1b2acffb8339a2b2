#pragma once
// What the program says aloud: the wave files of a spoken call or card and of the greeting,
// goodbye and praise, in the order they play and whether each plays to its end before the next
// (waiting) or lets the program go on at once. No Qt, so the sequences are tested as lists.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/auction.hpp"
#include "model/cards.hpp"

namespace vexor::shell {

struct SoundStep {
  std::string file;   // a name in the sound folder, "two.wav"
  bool wait = false;  // plays to its end before the next step starts
  friend bool operator==(const SoundStep&, const SoundStep&) = default;
};
using SoundScript = std::vector<SoundStep>;

// Three recordings of each random sound; a draw picks one by its value modulo this.
inline constexpr int kSoundChoices = 3;

// `draw` is any value of the sound's own generator (never the dealing and play generator, so
// whether sound is on never changes a deal or a computer card).
SoundScript CallSounds(Call call, unsigned draw);
SoundScript CardSounds(Card card, unsigned draw);
SoundScript WelcomeSounds();
SoundScript GoodbyeSounds(unsigned draw);
SoundScript PraiseSounds(unsigned draw);

// Every file a script can name, each once: what the build must record.
std::vector<std::string> AllSoundFiles();

// The playing time of a wave file in milliseconds, read from its header (the data chunk's size
// over the format's bytes per second); nothing when the bytes are not a wave file.
std::optional<int> WaveDurationMs(std::span<const std::uint8_t> bytes);

}  // namespace vexor::shell
