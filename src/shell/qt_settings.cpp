/*
 * Stores named values in sections of a QSettings, matching section and key names without regard to
 * case. Each read or write opens its section through a SectionScope, looks for the spelling
 * already stored, and closes the section on return. Two helpers word a failed save for the user
 * and provide the data folder.
 */
#include "shell/qt_settings.hpp"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include "shell/qt_text.hpp"

namespace vexor::shell {

namespace {

// The stored spelling of `name` among `keys`, or an empty string.
QString StoredSpelling(const QStringList& keys, const QString& name) {
  for (const QString& key : keys) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return key;
  }
  return {};
}

// Opens the section under the spelling already stored, so a differently spelt section name
// finds the same values.
class SectionScope {
 public:
  SectionScope(QSettings& settings, std::string_view section) : settings_(settings) {
    const QString wanted = Q(section);
    // childGroups() lists the groups below the current one, so the lookup must come before
    // beginGroup(). A section not stored yet is opened under the spelling asked for.
    const QString stored = StoredSpelling(settings.childGroups(), wanted);
    settings_.beginGroup(stored.isEmpty() ? wanted : stored);
  }
  // Closes the group on every return path; left open, the next section would be nested inside it.
  ~SectionScope() { settings_.endGroup(); }
  SectionScope(const SectionScope&) = delete;
  SectionScope& operator=(const SectionScope&) = delete;

 private:
  QSettings& settings_;
};

}  // namespace

std::optional<std::string> QtSettingsBackend::Read(std::string_view section,
                                                   std::string_view name) const {
  SectionScope scope(settings_, section);
  const QString key = StoredSpelling(settings_.childKeys(), Q(name));
  if (key.isEmpty()) return std::nullopt;
  return settings_.value(key).toString().toStdString();
}

void QtSettingsBackend::Write(std::string_view section, std::string_view name,
                              std::string_view value) {
  SectionScope scope(settings_, section);
  const QString wanted = Q(name);
  for (const QString& key : settings_.childKeys()) {
    // Other spellings are removed so that one entry remains; otherwise Read(), which takes the
    // first match, could return an old value. Writing "Volume" drops a stored "volume". Removal
    // precedes setValue() because a store that ignores case would otherwise lose the new value.
    if (key != wanted && key.compare(wanted, Qt::CaseInsensitive) == 0) settings_.remove(key);
  }
  settings_.setValue(wanted, Q(value));
}

QString SettingsSaveFailure(const QSettings& settings) {
  // An empty string means no error has been recorded.
  if (settings.status() == QSettings::NoError) return {};
  return QString(
             "Your settings could not be saved to %1 (the folder may be read-only or the disk "
             "full). Your changes will not be there the next time Bridge Vexor starts.")
      .arg(QDir::toNativeSeparators(settings.fileName()));
}

QString UserDataFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // The location may not exist yet; mkpath() creates it with any missing parents and leaves an
  // existing folder alone.
  QDir().mkpath(folder);
  return folder;
}

}  // namespace vexor::shell
