/*
 * Builds the lists of wave files that speak a call, a card or a greeting, and measures how long
 * such a file plays. The script functions pick names from fixed tables, using the caller's draw
 * where there are several recordings, and mark each step as waiting or background. AllSoundFiles
 * walks the same tables, so a name added to one of them is listed there too. WaveDurationMs stands
 * apart: it works on bytes already read and touches no file.
 */
#include "shell/sound_script.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace vexor::shell {
namespace {

constexpr std::array<std::string_view, kSoundChoices> kSpeakerFiles = {"vexor.wav", "vexor2.wav",
                                                                       "vexor3.wav"};
constexpr std::array<std::string_view, kSoundChoices> kGoodbyeFiles = {"bye1.wav", "bye2.wav",
                                                                       "bye3.wav"};
constexpr std::array<std::string_view, kSoundChoices> kPraiseFiles = {"welldone.wav", "nclypld.wav",
                                                                      "congrat.wav"};
// Index 1 to 7 by level; the same files name the ranks Two to Seven.
constexpr std::array<std::string_view, 8> kLevelFiles = {
    "", "one.wav", "two.wav", "three.wav", "four.wav", "five.wav", "six.wav", "seven.wav"};
// By rank index, Two first.
constexpr std::array<std::string_view, kRankCount> kRankFiles = {
    "two.wav",  "three.wav", "four.wav", "five.wav",  "six.wav",  "seven.wav", "eight.wav",
    "nine.wav", "ten.wav",   "jack.wav", "queen.wav", "king.wav", "ace.wav"};
// By suit, clubs first.
constexpr std::array<std::string_view, 4> kOfSuitFiles = {"ofclubs.wav", "ofdmnds.wav",
                                                          "ofhrts.wav", "ofspades.wav"};
// By strain, clubs first; "s" is added for a suit bid above the one level.
constexpr std::array<std::string_view, 5> kStrainStems = {"club", "diamond", "heart", "spade",
                                                          "notrump"};
constexpr std::string_view kPassFile = "pass.wav";
constexpr std::string_view kDoubleFile = "double.wav";
constexpr std::string_view kRedoubleFile = "redouble.wav";
constexpr std::string_view kWelcomeFile = "welcome.wav";

// Wraps any draw into the array: with three files, a draw of 7 gives 7 % 3 = 1, the second name.
template <std::size_t N>
std::string Pick(const std::array<std::string_view, N>& files, unsigned draw) {
  return std::string(files[draw % N]);
}

SoundStep Waiting(std::string file) { return {std::move(file), true}; }
SoundStep Background(std::string file) { return {std::move(file), false}; }

// Level 1 in hearts gives "heart.wav" and level 2 "hearts.wav"; notrump is "notrump.wav" at every
// level.
std::string StrainFile(int level, Strain strain) {
  std::string file(kStrainStems[static_cast<std::size_t>(strain)]);
  if (level > 1 && strain != kNotrump) file += 's';
  return file + ".wav";
}

}  // namespace

// A bid of one notrump with draw 0 gives vexor.wav and one.wav, both waiting, then notrump.wav in
// the background. The last word is a background step in every branch, so it does not hold back a
// script queued after it.
SoundScript CallSounds(Call call, unsigned draw) {
  SoundScript script{Waiting(Pick(kSpeakerFiles, draw))};
  if (call.isDouble()) {
    script.push_back(Background(std::string(kDoubleFile)));
  } else if (call.isRedouble()) {
    script.push_back(Background(std::string(kRedoubleFile)));
  } else if (call.isBid() && IsValidCallValue(call.value)) {
    script.push_back(Waiting(std::string(kLevelFiles[static_cast<std::size_t>(call.level())])));
    script.push_back(Background(StrainFile(call.level(), call.strain())));
  } else {
    // Also reached by a bid whose value fails IsValidCallValue; that test keeps a bad level from
    // being used as an index into kLevelFiles.
    script.push_back(Background(std::string(kPassFile)));
  }
  return script;
}

SoundScript CardSounds(Card card, unsigned draw) {
  // Tested before rank and suit are used as array indexes; an empty script plays nothing.
  if (!card.isValid()) return {};
  return {Waiting(Pick(kSpeakerFiles, draw)),
          Waiting(std::string(kRankFiles[static_cast<std::size_t>(card.rankIndex())])),
          Background(std::string(kOfSuitFiles[static_cast<std::size_t>(card.suit)]))};
}

SoundScript WelcomeSounds() { return {Background(std::string(kWelcomeFile))}; }
// Waiting, unlike the welcome and the praise, so that the player's timer runs for its length and
// QueuedMs can report it at exit.
SoundScript GoodbyeSounds(unsigned draw) { return {Waiting(Pick(kGoodbyeFiles, draw))}; }
SoundScript PraiseSounds(unsigned draw) { return {Background(Pick(kPraiseFiles, draw))}; }

std::vector<std::string> AllSoundFiles() {
  std::vector<std::string> files;
  auto add = [&files](std::string_view f) {
    if (!f.empty()) files.emplace_back(f);
  };
  for (auto f : kSpeakerFiles) add(f);
  for (auto f : kLevelFiles) add(f);
  for (auto f : kRankFiles) add(f);
  for (auto f : kOfSuitFiles) add(f);
  // Level 1 yields the singular names and level 2 the plural ones; higher levels reuse the
  // plurals.
  for (int level : {1, 2}) {
    for (Strain s = kClubs; s <= kNotrump; ++s) files.push_back(StrainFile(level, s));
  }
  for (auto f : {kPassFile, kDoubleFile, kRedoubleFile, kWelcomeFile}) add(f);
  for (auto f : kGoodbyeFiles) add(f);
  for (auto f : kPraiseFiles) add(f);
  // unique drops only neighbouring duplicates, so the sort must come first. "two" to "seven" come
  // from both levels and ranks and notrump.wav from both bid levels, so 47 names shrink to 40.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

namespace {

// Lowest byte first: 44 AC 00 00 in hex reads as 0xAC44, or 44100. Each byte is widened to
// unsigned before shifting, so a high top byte cannot overflow a signed int. The caller guarantees
// four bytes from `at`.
std::uint32_t Little32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

bool TagAt(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
  return std::equal(tag.begin(), tag.end(), b.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char c, std::uint8_t u) { return static_cast<std::uint8_t>(c) == u; });
}

constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kByteRateOffset = 8;  // inside the fmt chunk's body
constexpr std::uint32_t kMsPerSecond = 1000;

}  // namespace

// Walks the chunks after the RIFF header, each a four-byte tag and a four-byte size before its
// body. The fmt chunk supplies the byte rate, the data chunk ends the search, and others are
// stepped over. Running out of bytes before a data chunk gives nothing.
std::optional<int> WaveDurationMs(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kRiffHeader || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
    return std::nullopt;
  }
  std::optional<std::uint32_t> byteRate;
  std::size_t at = kRiffHeader;
  while (at + kChunkHeader <= bytes.size()) {
    const std::uint32_t size = Little32(bytes, at + 4);
    const std::size_t body = at + kChunkHeader;
    if (TagAt(bytes, at, "fmt ") && size >= kByteRateOffset + 4 &&
        body + kByteRateOffset + 4 <= bytes.size()) {
      byteRate = Little32(bytes, body + kByteRateOffset);
    } else if (TagAt(bytes, at, "data")) {
      // The rate must come from a fmt chunk ahead of the data; a zero rate would divide by zero
      // below.
      if (!byteRate || *byteRate == 0) return std::nullopt;
      // A streamed file may leave the size unset: count only what is really there.
      const std::uint64_t length = std::min<std::uint64_t>(size, bytes.size() - body);
      // 22050 bytes at 44100 bytes per second give 500 ms, rounded down. The product needs 64
      // bits, since 8 MB times 1000 exceeds 32.
      return static_cast<int>(length * kMsPerSecond / *byteRate);
    }
    at = body + size + (size & 1U);  // chunks are padded to an even length
  }
  return std::nullopt;
}

}  // namespace vexor::shell
