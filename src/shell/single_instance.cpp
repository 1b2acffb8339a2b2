#include "shell/single_instance.hpp"

#include <QDir>
#include <QStandardPaths>

namespace vexor::shell {

bool SingleInstance::Acquire(const QString& folder) {
  QDir().mkpath(folder);
  auto lock = std::make_unique<QLockFile>(folder + "/bridge-vexor.lock");
  // A lock left by a copy that crashed is stale and taken over (QLockFile checks the process).
  if (!lock->tryLock(0)) return false;
  lock_ = std::move(lock);
  return true;
}

QString LockFolder() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace vexor::shell
