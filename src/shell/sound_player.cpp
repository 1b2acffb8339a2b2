/*
 * Turns queued sound steps into playback without blocking. Play appends a script, PlayNext starts
 * steps until it meets one that must be waited for, and the single-shot timer hold_ calls PlayNext
 * again once that file's length has passed. Between calls, steps stay queued only while hold_
 * runs, so an inactive timer means nothing is pending.
 */
#include "shell/sound_player.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <vector>

namespace vexor::shell {
namespace {

// The recordings are words of a second or two; anything far larger is not one of ours.
constexpr qint64 kLargestWaveBytes = 8 * 1024 * 1024;

}  // namespace

SoundPlayer::SoundPlayer(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), random_(std::random_device{}()) {
  hold_.setSingleShot(true);
  hold_.setTimerType(Qt::PreciseTimer);  // the next word follows the last one closely
  connect(&hold_, &QTimer::timeout, this, &SoundPlayer::PlayNext);
}

// Defined here because the header only forward-declares QSoundEffect, and destroying the map of
// unique_ptrs needs the complete type.
SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::DefaultFolder() {
  // Set (even empty) by the window tests, which must not wait on sounds.
  if (qEnvironmentVariableIsSet("VEXOR_SOUNDS")) return qEnvironmentVariable("VEXOR_SOUNDS");
  const QString installed =
      QCoreApplication::applicationDirPath() + QStringLiteral("/../share/bridge-vexor/sounds");
  // canonicalPath resolves the ".." but returns an empty string for a folder that does not exist,
  // hence the test first.
  if (QDir(installed).exists()) return QDir(installed).canonicalPath();
#ifdef VEXOR_SOUND_DIR
  return QStringLiteral(VEXOR_SOUND_DIR);
#else
  return installed;
#endif
}

void SoundPlayer::SetEnabled(bool on) {
  enabled_ = on;
  if (!on) StopAll();
}

void SoundPlayer::StopAll() {
  queue_.clear();
  hold_.stop();
  for (auto& [name, effect] : effects_) effect->stop();
}

void SoundPlayer::Play(const SoundScript& script) {
  if (!enabled_) return;
  queue_.insert(queue_.end(), script.begin(), script.end());
  // A running timer reaches the new steps by itself; calling PlayNext now would start the next
  // word over the one still playing.
  if (!hold_.isActive()) PlayNext();
}

int SoundPlayer::QueuedMs() const {
  // With 300 ms left on the timer, then a waiting file measured at 500 ms and a background file,
  // the sum is 800: a background step delays nothing after it.
  int ms = hold_.isActive() ? hold_.remainingTime() : 0;
  for (const SoundStep& step : queue_) {
    auto known = durations_.find(QString::fromStdString(step.file));
    if (step.wait && known != durations_.end() && known->second > 0) ms += known->second;
  }
  return ms;
}

void SoundPlayer::PlayNext() {
  while (!queue_.empty()) {
    const SoundStep step = queue_.front();
    queue_.pop_front();
    const QString file = QString::fromStdString(step.file);
    const int ms = DurationMs(file);
    if (ms < 0) continue;  // missing or not a wave file: silently skipped
    Start(file);
    if (step.wait && ms > 0) {
      hold_.start(ms);
      return;
    }
  }
}

int SoundPlayer::DurationMs(const QString& file) {
  auto known = durations_.find(file);
  if (known != durations_.end()) return known->second;
  int ms = -1;
  QFile wave(QDir(folder_).filePath(file));
  if (wave.size() <= kLargestWaveBytes && wave.open(QIODevice::ReadOnly)) {
    const QByteArray all = wave.readAll();
    const std::vector<std::uint8_t> bytes(all.begin(), all.end());
    ms = WaveDurationMs(bytes).value_or(-1);
  }
  // Failures are cached as -1 too, so a missing file is looked for once and stays skipped for this
  // player's lifetime.
  durations_[file] = ms;
  return ms;
}

void SoundPlayer::Start(const QString& file) {
  auto& effect = effects_[file];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(file)));
  }
  effect->play();
}

}  // namespace vexor::shell
