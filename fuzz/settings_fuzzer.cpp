// Stored settings values: whatever another program or a damaged profile left under the program's
// names. Line k of the input is the value of the settings table's row k (rows past the last line
// stay unset); every other line in turn is stored under an upper-case spelling of the name, as the
// registry's case-blind lookup allows. Loading must never crash, a sanitized set must stay as it
// is when sanitized again, and what is saved must load back the same.
#include <cctype>
#include <cstdlib>
#include <string>

#include "fuzz_input.hpp"
#include "settings/settings.hpp"

namespace {

std::string UpperCase(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vexor::settings;
  std::string_view text = vexor::fuzz::AsText(data, size);
  MemorySettingsBackend store;
  const auto table = SettingsTable();
  for (std::size_t row = 0; row < table.size() && !text.empty(); ++row) {
    const auto end = text.find('\n');
    const std::string_view value = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const SettingSpec& setting = table[row];
    if (row % 2 == 1) {
      store.WriteRaw(setting.section, UpperCase(setting.name), value);
    } else {
      store.WriteRaw(setting.section, setting.name, value);
    }
  }
  const Settings loaded = Sanitized(LoadSettings(store));
  if (!(Sanitized(loaded) == loaded)) std::abort();
  (void)BuildEngineOptions(loaded);
  (void)FaceUpFromPlayerTypes(loaded);
  (void)HasStoredPlacement(loaded);

  Settings saved = loaded;
  saved.saveOnExit = 1;
  MemorySettingsBackend copy;
  SaveSettings(copy, saved);
  if (!(Sanitized(LoadSettings(copy)) == saved)) std::abort();
  return 0;
}
