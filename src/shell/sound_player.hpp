#pragma once
// Plays the program's sound scripts with QSoundEffect, fire and forget: a waiting step holds
// the next one back by a timer of the file's own length (never by blocking the window thread,
// and never by waiting on the device, which may not exist and then never reports an end).

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <map>
#include <memory>
#include <random>

#include "shell/sound_script.hpp"

class QSoundEffect;

namespace vexor::shell {

class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  // `folder` holds the wave files; a missing folder or file plays nothing and reports nothing.
  explicit SoundPlayer(QString folder, QObject* parent = nullptr);
  ~SoundPlayer() override;

  // The folder the build recorded the sounds into, or the installed one beside the program.
  static QString DefaultFolder();

  void SetEnabled(bool on);
  bool enabled() const { return enabled_; }

  // Drops what is queued and stops what plays.
  void StopAll();
  // Queued behind what is still to play.
  void Play(const SoundScript& script);
  // A fresh draw of the sounds' own generator, for the random choice of a recording.
  unsigned Draw() { return static_cast<unsigned>(random_()); }

  // The time left until everything queued has started, for the goodbye at exit.
  int QueuedMs() const;
  bool idle() const { return queue_.empty() && !hold_.isActive(); }

 private:
  void PlayNext();
  int DurationMs(const QString& file);
  void Start(const QString& file);

  QString folder_;
  bool enabled_ = true;
  std::deque<SoundStep> queue_;
  QTimer hold_;
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
  std::map<QString, int> durations_;  // -1: not a wave file here
  std::minstd_rand random_;
};

}  // namespace vexor::shell
