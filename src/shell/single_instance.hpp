#pragma once
// One running copy of the program: a lock file in the user's runtime folder, held while the
// program runs. A second start finds it taken.

#include <QLockFile>
#include <QString>
#include <memory>

namespace vexor::shell {

class SingleInstance {
 public:
  // Takes the lock in `folder`; false when another running copy holds it or the lock file
  // cannot be made, with the reason to show the user in Refusal().
  bool Acquire(const QString& folder);
  const QString& Refusal() const { return refusal_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  QString refusal_;
};

// The folder for the lock: the runtime folder, or the temporary folder where there is none.
QString LockFolder();

inline constexpr const char* kAlreadyRunningText = "Bridge Vexor is already running.";

}  // namespace vexor::shell
