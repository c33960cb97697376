#pragma once

#include "app/languages/languages_model.h"

namespace qd {

struct GamePreferencesRepository;

/// English, when the device's language is not shipped.
void UseDeviceLanguage();

/// Applies the saved language at start-up, and steps through the languages on request.
class LanguagesController : public Owner {
public:
    LanguagesController(GamePreferencesRepository& preferences, LanguagesModel& model);

    void Initialize();

private:
    void SetupDefaultAppLanguage();
    void SetNextLanguage();

    GamePreferencesRepository& _preferences;
    LanguagesModel& _model;
};

} // namespace qd
