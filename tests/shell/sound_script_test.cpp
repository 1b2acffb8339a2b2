// The spoken calls and cards and the event sounds, as the lists of files they play.

#include "shell/sound_script.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace vexor::shell {
namespace {

// A step that must finish before the next one starts.
SoundStep W(std::string f) { return {std::move(f), true}; }
// A step that plays in the background and holds nothing back.
SoundStep B(std::string f) { return {std::move(f), false}; }

struct CallCase {
  Call call;
  unsigned draw;
  SoundScript expected;
};

TEST(SoundScript, CallsAreTheSpeakerThenTheWordsEndingInTheBackground) {
  // The draw picks the speaker by its remainder after division by three: 0 and 3 give vexor.wav, 1
  // and 4 vexor2.wav, 2 and 5 vexor3.wav. A suit bid at level one uses the singular recording,
  // such as club.wav, and higher levels the plural; notrump has one recording for all levels.
  const CallCase cases[] = {
      {Call::Bid(2, kSpades), 0, {W("vexor.wav"), W("two.wav"), B("spades.wav")}},
      {Call::Bid(1, kClubs), 1, {W("vexor2.wav"), W("one.wav"), B("club.wav")}},
      {Call::Bid(4, kHearts), 2, {W("vexor3.wav"), W("four.wav"), B("hearts.wav")}},
      {Call::Bid(3, kNotrump), 3, {W("vexor.wav"), W("three.wav"), B("notrump.wav")}},
      {Call::Bid(1, kNotrump), 0, {W("vexor.wav"), W("one.wav"), B("notrump.wav")}},
      {Call::Bid(7, kDiamonds), 0, {W("vexor.wav"), W("seven.wav"), B("diamonds.wav")}},
      {Call::Bid(1, kDiamonds), 0, {W("vexor.wav"), W("one.wav"), B("diamond.wav")}},
      {Call::Pass(), 0, {W("vexor.wav"), B("pass.wav")}},
      {Call::Double(), 4, {W("vexor2.wav"), B("double.wav")}},
      {Call::Redouble(), 5, {W("vexor3.wav"), B("redouble.wav")}},
  };
  for (const CallCase& c : cases) {
    EXPECT_EQ(CallSounds(c.call, c.draw), c.expected) << "call " << c.call.value;
  }
}

TEST(SoundScript, CardsAreTheSpeakerTheRankAndTheSuit) {
  struct Case {
    Card card;
    SoundScript expected;
  };
  // Ranks count from 0 for the two to 12 for the ace, so 8 is the ten. An empty card gives an
  // empty script, without even the speaker.
  const Case cases[] = {
      {MakeCard(kSpades, 12), {W("vexor.wav"), W("ace.wav"), B("ofspades.wav")}},
      {MakeCard(kClubs, 0), {W("vexor.wav"), W("two.wav"), B("ofclubs.wav")}},
      {MakeCard(kDiamonds, 8), {W("vexor.wav"), W("ten.wav"), B("ofdmnds.wav")}},
      {MakeCard(kHearts, 9), {W("vexor.wav"), W("jack.wav"), B("ofhrts.wav")}},
      {MakeCard(kHearts, 10), {W("vexor.wav"), W("queen.wav"), B("ofhrts.wav")}},
      {MakeCard(kHearts, 11), {W("vexor.wav"), W("king.wav"), B("ofhrts.wav")}},
      {Card{}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardSounds(c.card, 0), c.expected) << CardToCode(c.card);
  }
}

TEST(SoundScript, EventSoundsPickOneOfThreeByTheDraw) {
  EXPECT_EQ(WelcomeSounds(), (SoundScript{B("welcome.wav")}));
  // Any draw is accepted, since only its remainder by three counts: 5 leaves 2 and so picks
  // bye3.wav. The goodbye is a waiting step, unlike the welcome and the praise.
  const std::pair<unsigned, std::string> goodbyes[] = {
      {0, "bye1.wav"}, {1, "bye2.wav"}, {2, "bye3.wav"}, {5, "bye3.wav"}};
  for (const auto& [draw, file] : goodbyes) EXPECT_EQ(GoodbyeSounds(draw), (SoundScript{W(file)}));
  const std::pair<unsigned, std::string> praise[] = {
      {0, "welldone.wav"}, {1, "nclypld.wav"}, {2, "congrat.wav"}, {3, "welldone.wav"}};
  for (const auto& [draw, file] : praise) EXPECT_EQ(PraiseSounds(draw), (SoundScript{B(file)}));
}

// Compares the scripts' files with the build's list as two sets, so it fails both for a file
// without a recording and for a recording that no script uses. A new sound has to be added in both
// places.
TEST(SoundScript, EveryFileAScriptNamesHasARecordingInTheBuildList) {
  std::ifstream list(VEXOR_SOUND_LIST);
  ASSERT_TRUE(list) << VEXOR_SOUND_LIST;
  std::set<std::string> listed;
  std::string line;
  while (std::getline(list, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string file, kind;
    // Only the first two words of a line matter here, the file and the kind of recording; whatever
    // follows is left unread.
    words >> file >> kind;
    EXPECT_TRUE(kind == "say" || kind == "tone") << line;
    listed.insert(file);
  }
  const std::vector<std::string> files = AllSoundFiles();
  EXPECT_EQ(std::set<std::string>(files.begin(), files.end()), listed);
}

// Builds a wave file's bytes by hand, low byte first. The data size is what the header claims and
// the body is how many bytes really follow, so the two can be made to disagree.
std::vector<std::uint8_t> Wave(std::uint32_t byteRate, std::uint32_t dataSize, std::size_t body,
                               bool withList = false) {
  std::vector<std::uint8_t> b;
  auto tag = [&b](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
  };
  auto u32 = [&b](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  tag("RIFF");
  u32(0);
  tag("WAVE");
  if (withList) {
    tag("LIST");
    // The size counts three bytes but four are written, as chunks are padded to an even length. A
    // reader that skips only three would look for the next tag one byte too early.
    u32(3);
    for (int v : {1, 2, 3, 0})
      b.push_back(static_cast<std::uint8_t>(v));  // an odd chunk and its pad byte
  }
  tag("fmt ");
  u32(16);
  u32(0x00010001);  // PCM, mono
  u32(22050);
  u32(byteRate);
  // Two 16-bit fields in one: 2 bytes per sample frame in the low half and 16 bits per sample in
  // the high half.
  u32(0x00100002);
  tag("data");
  u32(dataSize);
  b.resize(b.size() + body);
  return b;
}

TEST(SoundScript, WaveDurationComesFromTheHeader) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::optional<int> ms;
  };
  // The duration is the data bytes actually present * 1000 / byte rate: 22050 * 1000 / 44100 =
  // 500, also when another chunk comes before the format. A byte rate of zero cannot be divided by
  // and gives no duration, just like a header that is cut short or absent.
  const Case cases[] = {
      {Wave(44100, 44100, 44100), 1000},
      {Wave(44100, 22050, 22050, true), 500},
      {Wave(44100, 0xFFFFFFFF, 4410), 100},  // a streamed file: only what is there counts
      {Wave(0, 100, 100), std::nullopt},
      {{'R', 'I', 'F', 'F'}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WaveDurationMs(c.bytes), c.ms);
  std::vector<std::uint8_t> notWave = Wave(44100, 100, 100);
  // Byte 8 is the first letter of "WAVE", after the "RIFF" tag and its four size bytes.
  notWave[8] = 'X';
  EXPECT_EQ(WaveDurationMs(notWave), std::nullopt);
}

}  // namespace
}  // namespace vexor::shell
