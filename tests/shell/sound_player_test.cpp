// The sound queue: a waiting sound holds the next one back without blocking, a missing file is
// passed over silently, and sound switched off plays and queues nothing.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "shell/sound_player.hpp"

using namespace vexor;
using namespace vexor::shell;

namespace {

// A silent mono 8-bit wave of the given length.
void WriteWave(const QString& path, int ms) {
  constexpr int kRate = 8000;
  const int samples = kRate * ms / 1000;
  QByteArray b;
  auto u32 = [&b](int v) {
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&b](int v) {
    for (int i = 0; i < 2; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  b.append("RIFF");
  u32(36 + samples);
  b.append("WAVEfmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate);
  u16(1);
  u16(8);
  b.append("data");
  u32(samples);
  b.append(QByteArray(samples, '\x80'));
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(b);
}

}  // namespace

class SoundPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  void aWaitingSoundHoldsTheRestInTheQueue() {
    QTemporaryDir dir;
    WriteWave(dir.filePath("two.wav"), 500);
    WriteWave(dir.filePath("spades.wav"), 400);
    SoundPlayer player(dir.path());
    // The speaker sound is missing: passed over; "two" plays and holds "spades" back.
    player.Play(CallSounds(Call::Bid(2, kSpades), 0));
    QVERIFY(!player.idle());
    QVERIFY(player.QueuedMs() > 0);
    QVERIFY(player.QueuedMs() <= 500);
    player.StopAll();
    QVERIFY(player.idle());
  }

  void missingFilesPlayNothingAndHoldNothing() {
    QTemporaryDir dir;
    SoundPlayer player(dir.filePath("no such folder"));
    player.Play(CardSounds(MakeCard(kHearts, 12), 1));
    QVERIFY(player.idle());
    QCOMPARE(player.QueuedMs(), 0);
  }

  void soundOffQueuesNothing() {
    QTemporaryDir dir;
    WriteWave(dir.filePath("vexor.wav"), 300);
    SoundPlayer player(dir.path());
    player.SetEnabled(false);
    player.Play(CallSounds(Call::Pass(), 0));
    QVERIFY(player.idle());
    player.SetEnabled(true);
    player.Play(CallSounds(Call::Pass(), 0));
    QVERIFY(!player.idle());
  }
};

QTEST_MAIN(SoundPlayerTest)
#include "sound_player_test.moc"
