/*
 * Holds the preferences as one JSON object in memory, read from disk once at construction and
 * written back whole after each set. The getters share one template that checks the stored type,
 * and the setters all go through `Store`. Reads never touch the disk, so an edit made to the file
 * during the run goes unseen and is overwritten by the next set.
 */
#include "platform/engine/preferences_repository.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/application.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json.h"
#include "platform/runtime/private_file.h"

namespace qd {
namespace {

Json Load(const std::filesystem::path& path) {
    std::ifstream file(path);
    // A file that cannot be opened, as on a first run, gives an empty object without a warning.
    if (!file) return Json::object();
    // With exceptions turned off, broken text gives a discarded value, which is no object. Valid
    // JSON of another shape, such as `[1]`, therefore takes the same path below.
    Json values = Json::parse(file, nullptr, false);
    if (values.is_object()) return values;

    const auto aside = std::filesystem::path(path).concat(".damaged");
    Console::Write(LogType::Warning, "The preferences are damaged and were set aside as " + aside.string());
    // The error code keeps a failed rename from throwing; the run starts with empty values either
    // way.
    std::error_code ignored;
    std::filesystem::rename(path, aside, ignored);
    return Json::object();
}

template <class T>
T Get(const Json& values, const std::string& key, const T& defaultValue) {
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    // An int takes whole numbers only, so a stored 1.5 gives the default, while a float also
    // accepts a stored 3.
    const bool fits = std::same_as<T, std::string> ? found->is_string()
                      : std::same_as<T, int>       ? found->is_number_integer()
                                                   : found->is_number();
    return fits ? found->get<T>() : defaultValue;
}

} // namespace

DeviceKeyValuePreferencesRepository::DeviceKeyValuePreferencesRepository(Application& application)
    : _path(application.ProfileFolder() / "preferences.json"), _values(std::make_unique<Json>(Load(_path))) {}

// Defined here because the header only forward-declares the JSON type, and the unique_ptr needs
// the complete type to delete it.
DeviceKeyValuePreferencesRepository::~DeviceKeyValuePreferencesRepository() = default;

std::string DeviceKeyValuePreferencesRepository::GetStringPreference(const std::string& key,
                                                                     const std::string& defaultValue) const {
    return Get(*_values, key, defaultValue);
}

int DeviceKeyValuePreferencesRepository::GetIntPreference(const std::string& key, int defaultValue) const {
    return Get(*_values, key, defaultValue);
}

float DeviceKeyValuePreferencesRepository::GetFloatPreference(const std::string& key, float defaultValue) const {
    return Get(*_values, key, defaultValue);
}

void DeviceKeyValuePreferencesRepository::SetIntPreference(const std::string& key, int value) {
    Store(key, value);
}

void DeviceKeyValuePreferencesRepository::SetStringPreference(const std::string& key, const std::string& value) {
    Store(key, value);
}

void DeviceKeyValuePreferencesRepository::SetFloatPreference(const std::string& key, float value) {
    Store(key, value);
}

// Memory changes before the disk does, so a value whose save fails still holds for the rest of the
// run.
void DeviceKeyValuePreferencesRepository::Store(const std::string& key, Json value) {
    (*_values)[key] = std::move(value);
    try {
        // `replace` swaps invalid UTF-8 for a replacement character. The strict default would
        // throw a JSON exception, which is not a `std::runtime_error` and would pass the catch
        // below.
        PrivateFile(_path).Write(_values->dump(2, ' ', false, Json::error_handler_t::replace));
    } catch (const std::runtime_error& error) {
        Console::Write(LogType::Error, std::string("The preferences could not be saved. ") + error.what());
    }
}

} // namespace qd
