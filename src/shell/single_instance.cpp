#include "shell/single_instance.hpp"

#include <QDir>
#include <QStandardPaths>

namespace vexor::shell {

namespace {
QString CannotLock(const QString& path, const char* why) {
  return QString("Bridge Vexor cannot start: the lock file %1 cannot be created (%2).")
      .arg(QDir::toNativeSeparators(path), why);
}
}  // namespace

bool SingleInstance::Acquire(const QString& folder) {
  const QString path = folder + "/bridge-vexor.lock";
  if (!QDir().mkpath(folder)) {
    refusal_ = CannotLock(path, "the folder cannot be made");
    return false;
  }
  auto lock = std::make_unique<QLockFile>(path);
  // A lock left by a copy that crashed is stale and taken over (QLockFile checks the process).
  if (!lock->tryLock(0)) {
    // Only a lock held by a running copy means one is running; any other failure is the
    // folder's, and saying "already running" would send the user looking for a copy that
    // is not there.
    switch (lock->error()) {
      case QLockFile::LockFailedError:
        refusal_ = kAlreadyRunningText;
        break;
      case QLockFile::PermissionError:
        refusal_ = CannotLock(path, "permission denied");
        break;
      default:
        refusal_ = CannotLock(path, "unknown error");
        break;
    }
    return false;
  }
  lock_ = std::move(lock);
  refusal_.clear();
  return true;
}

QString LockFolder() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace vexor::shell
