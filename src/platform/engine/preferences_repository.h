#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace qd {

class Application;

/// Values by key that outlast the run. A key that holds nothing of that type gives the default.
class IPreferencesRepository {
public:
    virtual ~IPreferencesRepository() = default;
    virtual std::string GetStringPreference(const std::string& key, const std::string& defaultValue) const = 0;
    virtual int GetIntPreference(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloatPreference(const std::string& key, float defaultValue) const = 0;
    virtual void SetIntPreference(const std::string& key, int value) = 0;
    virtual void SetStringPreference(const std::string& key, const std::string& value) = 0;
    virtual void SetFloatPreference(const std::string& key, float value) = 0;
};

/// "preferences.json" in the profile, saved whole at every change and readable by its owner only. A damaged file is
/// reported and set aside.
class DeviceKeyValuePreferencesRepository final : public IPreferencesRepository {
public:
    explicit DeviceKeyValuePreferencesRepository(Application& application);
    ~DeviceKeyValuePreferencesRepository() override;

    std::string GetStringPreference(const std::string& key, const std::string& defaultValue) const override;
    int GetIntPreference(const std::string& key, int defaultValue) const override;
    float GetFloatPreference(const std::string& key, float defaultValue) const override;
    void SetIntPreference(const std::string& key, int value) override;
    void SetStringPreference(const std::string& key, const std::string& value) override;
    void SetFloatPreference(const std::string& key, float value) override;

private:
    void Store(const std::string& key, nlohmann::ordered_json value);

    const std::filesystem::path _path;
    const std::unique_ptr<nlohmann::ordered_json> _values;
};

} // namespace qd
