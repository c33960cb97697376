/*
 * Sets the language of the game's texts from the device, from the saved preference, or by stepping
 * through a fixed list. A code is looked up in that list before it reaches the translations, so an
 * unlisted one is never applied. The controller updates translations and model together, and saves
 * the code when the player asks for a change.
 */
#include "app/languages/languages_controller.h"

#include <QLocale>

#include "foundation/preferences/game_preferences_repository.h"
#include "platform/engine/translations.h"

namespace qd {
namespace {

struct Language {
    std::string_view Code;
    std::string_view Name;
};

// The order is that of stepping, and the first entry is the fallback.
constexpr std::array<Language, 2> AllLanguages{{{"en", "English"}, {"es", "Español"}}};

const Language& LanguageOf(std::string_view code) {
    const auto found = std::ranges::find(AllLanguages, code, &Language::Code);
    return found == AllLanguages.end() ? AllLanguages.front() : *found;
}

const Language& CalculateNextLanguage(std::string_view currentName) {
    const auto current = std::ranges::find(AllLanguages, currentName, &Language::Name);
    // "Español" is last, at distance 1 from the end, so "English" follows. An unknown or empty
    // name has distance 0 and also gives the first entry, without stepping past the end.
    return AllLanguages.end() - current > 1 ? *std::next(current) : AllLanguages.front();
}

void Apply(const Language& language, LanguagesModel& model) {
    Translations::SetLanguage(std::string(language.Code));
    model.CurrentAppLanguage.Set(std::string(language.Name));
}

} // namespace

void UseDeviceLanguage() {
    // "es-MX" becomes "es"; an empty list gives an empty code, for which LanguageOf falls back to
    // English.
    const std::string code = QLocale::system().uiLanguages().value(0).section('-', 0, 0).toStdString();
    Translations::SetLanguage(std::string(LanguageOf(code).Code));
}

LanguagesController::LanguagesController(GamePreferencesRepository& preferences, LanguagesModel& model)
    : _preferences(preferences), _model(model) {}

void LanguagesController::Initialize() {
    SetupDefaultAppLanguage();
    _model.RequestLanguageChange.Subscribe(*this, &LanguagesController::SetNextLanguage);
}

void LanguagesController::SetupDefaultAppLanguage() {
    if (_preferences.LanguageCode.Value().empty()) _preferences.LanguageCode.Set(Translations::Language().Value());
    const Language& language = LanguageOf(_preferences.LanguageCode.Value());
    // The reference is still valid ten frames later, because LanguageOf returns an element of a
    // constant array.
    AfterFrames(*this, 10, [this, &language] { Apply(language, _model); });
}

void LanguagesController::SetNextLanguage() {
    const Language& next = CalculateNextLanguage(_model.CurrentAppLanguage.Value());
    Apply(next, _model);
    _preferences.LanguageCode.Set(std::string(next.Code));
}

} // namespace qd
