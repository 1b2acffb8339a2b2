#pragma once
// The settings store of the windows: QSettings under "Tarvento" / "Bridge Vexor". QSettings keys
// are case-sensitive on Linux, so every read and write looks the name up without regard to case
// ("NS reverseDrury" and "NS ReverseDrury" are one value) and a write removes other spellings.

#include <QSettings>
#include <QString>

#include "settings/settings.hpp"

namespace vexor::shell {

inline constexpr const char* kOrganization = "Tarvento";
inline constexpr const char* kApplication = "Bridge Vexor";

class QtSettingsBackend : public settings::SettingsBackend {
 public:
  explicit QtSettingsBackend(QSettings& settings) : settings_(settings) {}
  std::optional<std::string> Read(std::string_view section, std::string_view name) const override;
  void Write(std::string_view section, std::string_view name, std::string_view value) override;

 private:
  QSettings& settings_;
};

// After a sync: what to tell the user when the store could not be written (a read-only
// folder, a full disk), or an empty text when it was saved.
QString SettingsSaveFailure(const QSettings& settings);

// The user's data folder: files the play writes, and the "Program Directory" setting.
QString UserDataFolder();

}  // namespace vexor::shell
